// RotateExtensions: rotations toward targets, the isometric view rotation and nearest-target aiming, in the engine's
// conventions (left-handed, Y up; Euler z, then x, then y; a * b applies b first; angles in degrees).
#pragma once

#include <iterator>
#include <optional>
#include <type_traits>

#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tovan::RotateExtensions {

/// 45 degrees about the vertical axis, the turn of the isometric view.
const engine::Matrix4x4& IsoMatrix();

/// `input` turned 45 degrees about Y.
engine::Vector3 ToIso(engine::Vector3 input);
/// The rotation looking along ToIso(vec), up toward +Y.
engine::Quaternion GetRotationIso(engine::Vector3 vec);
/// An input in x-y as a direction on the ground plane: GetRotationIso((x, 0, y)).
engine::Quaternion GetRotationIsoFromXy(engine::Vector3 vec);
engine::Quaternion GetRotationIsoFromVec2Input(engine::Vector2 vec);

/// `pos` in the transform's local space lies in front: a positive z, or a positive dot product with `forward`.
bool IsFrontOf(const engine::Transform& transform, engine::Vector3 pos);
bool IsFrontOf(const engine::Transform& transform, engine::Vector3 pos, engine::Vector3 forward);

/// The x-y angle from `current` to `target` (or of `relativeVector`), in degrees, plus `addDegree`.
float GetRotateEulerZ(engine::Vector2 current, engine::Vector2 target, float addDegree);
float GetRotateEulerZ(engine::Vector2 relativeVector, float addDegree);
/// That angle as a turn about Z.
engine::Quaternion GetRotateQuaternion(engine::Vector2 current, engine::Vector2 target, float addDegree);
/// The x-y angle used as a turn about Y.
engine::Quaternion GetRotateQuaternionY(engine::Vector2 current, engine::Vector2 target, float addDegree);
/// How far, in degrees within [0, 180], an aimer whose up axis is at `currentZ` must turn about Z to point at
/// `target`.
float GetDistanceRotateEulerZ(engine::Vector2 current, engine::Vector2 target, float currentZ);
/// The z Euler angle of quaternion2 * quaternion1, folded into [0, 180].
float GetDistanceZ(engine::Quaternion quaternion1, engine::Quaternion quaternion2);
/// `current` turned toward the Z part of `target` (its x and y taken as 0) by at most `maxDeltaDegree`.
engine::Quaternion GetRotateTo(engine::Quaternion current, engine::Quaternion target, float maxDeltaDegree);
/// Turns the transform about Z so that its up axis points toward `targetPosition`, by at most `maxDegree` per call.
void RotateTo(engine::Transform& rotateTransform, engine::Vector3 targetPosition, float maxDegree);
/// (x, -y, -z, w): the rotation mirrored across the plane x = 0.
engine::Quaternion MirrorOnXAxis(engine::Quaternion q);
/// The unit vector at the angle of `vec` plus `angle` degrees (the length of `vec` is not kept).
engine::Vector2 RotateVector2(engine::Vector2 vec, float angle);
/// The rotation looking from `directionFrom` toward `directionTo`; the identity when they (nearly) coincide.
engine::Quaternion GetRotate(engine::Vector3 directionFrom, engine::Vector3 directionTo);
engine::Quaternion GetRotate(engine::Vector3 vector);
/// The unit vector from `directionFrom` toward `directionTo`, or +Z when they coincide.
engine::Vector3 RotatePointByVector(engine::Vector3 directionFrom, engine::Vector3 directionTo);

/// The outcome of nearest-target aiming.
template <class Item>
struct NearestTarget {
  /// The nearest qualifying item, or none.
  std::optional<Item> found;
  /// Its x-y position, or the root when none qualified.
  engine::Vector2 nearestPosition;
  /// The turn about Z toward nearestPosition plus the added degrees (toward the root itself when none qualified).
  engine::Quaternion quaternion;
};

/// Of the scene components (anything with ->transform()), in order, the one nearest to `root` in x-y; with
/// `limitAngle` inside (0, 360) only those within half of it from the aimer's current facing qualify.
template <class Items>
auto GetNearestPositions2(engine::Vector2 root, const Items& positions, engine::Quaternion current, float limitAngle,
                          float addDegree) {
  using Item = std::decay_t<decltype(*std::begin(positions))>;
  NearestTarget<Item> result{std::nullopt, root, engine::Quaternion::identity()};
  const float currentZ = current.eulerAngles().z;
  const bool limited = limitAngle > 0.0f && limitAngle < 360.0f;
  float best = 2147483648.0f;
  for (const Item& item : positions) {
    const engine::Vector3 p = item->transform()->position();
    const float distance = engine::Vector2::Distance(root, p);
    if (distance < best && (!limited || GetDistanceRotateEulerZ(root, p, currentZ) < limitAngle * 0.5f)) {
      result.found = item;
      result.nearestPosition = p;
      best = distance;
    }
  }
  result.quaternion = GetRotateQuaternion(root, result.nearestPosition, addDegree);
  return result;
}

/// The aiming rotation toward the nearest qualifying component, or `current` when none qualifies.
template <class Items>
engine::Quaternion GetQuaternionToNearest(engine::Vector2 root, const Items& positions, engine::Quaternion current,
                                          float limitAngle, float addDegree) {
  auto nearest = GetNearestPositions2(root, positions, current, limitAngle, addDegree);
  return nearest.found ? nearest.quaternion : current;
}

}  // namespace tovan::RotateExtensions
