// MathematicsExtensions: planar lengths and moves, curves, volley angles and nearest positions. "Planar" means
// measured in the x-y plane with z ignored.
#pragma once

#include <iterator>
#include <optional>
#include <span>

#include "platform/core/Log.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tovan::MathematicsExtensions {

/// The turn about Z that points the x axis along `forward`.
engine::Quaternion LookAt2D(engine::Vector2 forward);
/// The angle of shot i of nShots: a full circle when |angle| <= 0.1, else a fan `angle` wide centred on 0.
float GetProjectileAngle(int i, float angle, int nShots);
/// The cubic Bezier point with t clamped to [0, 1].
engine::Vector3 GetBezierPosition(float t, engine::Vector3 point1, engine::Vector3 followingControl1,
                                  engine::Vector3 preceedControl2, engine::Vector3 point2);
/// Up from 0 to 1 over the first half, back down to 0 over the second (0 past the end).
float GetPingPong(float t);
/// Moves toward `target` by `maxDistanceDelta` measured in the plane (all three components move); `target` itself
/// once it is within reach or within 0.001.
engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDistanceDelta);
/// The same move, stopping `minPosition` short of the target (planar); already that near, `current` stays. A
/// `minPosition` of 0 or less is the plain move.
engine::Vector3 MoveTowards(engine::Vector3 current, engine::Vector3 target, float maxDistanceDelta, float minPosition);

float Magnitude2(engine::Vector2 v);
/// The planar length.
float Magnitude2(engine::Vector3 v);
float Magnitude2(engine::Vector2 a, engine::Vector2 b);
/// The planar distance.
float Magnitude2(engine::Vector3 a, engine::Vector3 b);
/// The planar length of the polyline; 0 for fewer than two points.
float Magnitude2(std::span<const engine::Vector3> points);
/// Calls action(point, s, s / total) for every point in order, s being the planar length travelled from the first
/// point and total that of the whole list (the fraction is 0 when the total is); returns the total.
template <class Action>
float GetInterval(std::span<const engine::Vector3> points, Action&& action) {
  const float total = Magnitude2(points);
  float travelled = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) travelled += Magnitude2(points[i - 1], points[i]);
    action(points[i], travelled, total > 0.0f ? travelled / total : 0.0f);
  }
  return total;
}
/// The cubic Hermite value between two keys for t in [0, 1].
float Evaluate(float t, const engine::Keyframe& keyframe0, const engine::Keyframe& keyframe1);
/// The turn about Z alone of the rotation looking from `from` to `to` (up hint +Z, or `upward`).
engine::Quaternion GetQuaternion(engine::Vector3 from, engine::Vector3 to);
engine::Quaternion GetQuaternion(engine::Vector3 from, engine::Vector3 to, engine::Vector3 upward);

/// Of scene components (anything with ->transform()), the world position of the one planar-nearest to `root`;
/// the first wins ties. No components logs an error and gives none.
template <class Items>
requires requires(const Items& items) { (*std::begin(items))->transform()->position(); }
std::optional<engine::Vector3> GetNearestPosition(engine::Vector3 root, const Items& enemyPositions) {
  std::optional<engine::Vector3> nearest;
  float best = 0.0f;
  for (const auto& item : enemyPositions) {
    const engine::Vector3 p = item->transform()->position();
    const float distance = Magnitude2(root, p);
    if (!nearest || distance < best) {
      nearest = p;
      best = distance;
    }
  }
  if (!nearest) engine::Debug::LogError("GetNearestPosition: no positions to choose from");
  return nearest;
}
/// The nearest of the positions, the first winning ties; `root` itself when there are none.
engine::Vector2 GetNearestPosition(engine::Vector2 root, std::span<const engine::Vector2> positions);

}  // namespace tovan::MathematicsExtensions
