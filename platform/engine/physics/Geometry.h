// Geometry: the world-space shapes of colliders and the exact tests the physics queries run on them.
#pragma once

#include <optional>
#include <variant>

#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Ray.h"
#include "platform/math/Vector3.h"

namespace engine::geometry {

/// A box turned in space: `axes` are orthonormal, `halfExtents` are measured along them.
struct OrientedBox {
  Vector3 center;
  Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 halfExtents;
};

struct Sphere {
  Vector3 center;
  float radius = 0.0f;
};

using Shape = std::variant<OrientedBox, Sphere>;

/// Shapes must overlap by more than this to count: objects laid edge to edge on a grid are not in each other's way,
/// whatever rounding a 90-degree turn leaves in their axes.
inline constexpr float kTouchTolerance = 1e-4f;

struct ContactHit {
  float distance = 0.0f;
  /// The hit surface's outward normal.
  Vector3 normal;
  /// A point of the hit shape's surface where it was met.
  Vector3 point;
};

Bounds BoundsOf(const Shape& shape);
Vector3 ClosestPoint(const Shape& shape, Vector3 point);

/// The first entry of the ray into the shape within `maxDistance`. A ray that starts inside a shape does not hit it.
std::optional<ContactHit> CastRay(const Ray& ray, float maxDistance, const Shape& shape);

/// The first distance along `direction` (unit, or zero for none) within `maxDistance` at which the moving box's
/// inside meets the shape's. A box that already overlaps the shape hits it at distance 0, with the normal against
/// the direction and the shape's point nearest the box's centre.
std::optional<ContactHit> SweepBox(const OrientedBox& box, Vector3 direction, float maxDistance, const Shape& shape);

bool Overlaps(const Shape& a, const Shape& b);

}  // namespace engine::geometry
