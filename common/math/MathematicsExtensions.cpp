/*
 * Computes planar lengths, moves, curve values and Z turns as pure functions that keep no state.
 * The Magnitude2 overloads are the shared measure: both MoveTowards forms and the polyline length
 * take their distances from them, so z never counts towards how far something is. Rotations from a
 * 3D direction pass through ZTurnOf, which leaves a turn about Z alone.
 */
#include "common/math/MathematicsExtensions.h"

#include "common/extensions/ValueExtensions.h"
#include "platform/math/Mathf.h"

namespace tovan::MathematicsExtensions {

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Clearing x and y generally leaves a quaternion shorter than 1, so the result is rebuilt from its
// Euler angles.
Quaternion ZTurnOf(Quaternion look) {
  look.x = 0.0f;
  look.y = 0.0f;
  return Quaternion::Euler(look.eulerAngles());
}

}  // namespace

Quaternion LookAt2D(Vector2 forward) {
  return Quaternion::Euler(0.0f, 0.0f, Mathf::Atan2(forward.y, forward.x) * Mathf::Rad2Deg);
}

float GetProjectileAngle(int i, float angle, int nShots) {
  if (angle >= -0.1f && angle <= 0.1f) return static_cast<float>(i) * 360.0f / static_cast<float>(nShots);
  // A lone shot goes straight ahead; without this exit, gaps would be 0 and the division below
  // would fail.
  if (nShots < 2) return 0.0f;
  const float gaps = static_cast<float>(nShots - 1);
  // With angle 90 and 4 shots there are 3 gaps of 30 degrees, giving -45, -15, 15 and 45.
  return angle / gaps * (static_cast<float>(i) - gaps * 0.5f);
}

Vector3 GetBezierPosition(float t, Vector3 point1, Vector3 followingControl1, Vector3 preceedControl2, Vector3 point2) {
  return TovanExtensions::CalculateCubicBezierPoint(Mathf::Clamp01(t), point1, followingControl1, preceedControl2,
                                                    point2);
}

float GetPingPong(float t) { return t <= 0.5f ? 2.0f * t : Mathf::Max(1.0f - (t - 0.5f) * 2.0f, 0.0f); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const float distance = Magnitude2(current, target);
  // The second test also keeps the division below away from 0: points that differ only in z have
  // planar distance 0 and jump straight to the target.
  if (maxDistanceDelta >= distance || distance <= 0.001f) return target;
  return current + (target - current) / distance * maxDistanceDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta, float minPosition) {
  if (minPosition <= 0.0f) return MoveTowards(current, target, maxDistanceDelta);
  const float distance = Magnitude2(current, target);
  if (distance <= minPosition) return current;
  // Measured back from the target: distance 10, step 4 and minimum 7 leave 7, not 6.
  const float remaining = Mathf::Max(distance - maxDistanceDelta, minPosition);
  return target + (current - target) / distance * remaining;
}

float Magnitude2(Vector2 v) { return v.magnitude(); }

float Magnitude2(Vector3 v) { return Vector2(v.x, v.y).magnitude(); }

float Magnitude2(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }

float Magnitude2(Vector3 a, Vector3 b) { return Vector2::Distance(a, b); }

float Magnitude2(std::span<const Vector3> points) {
  float total = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) total += Magnitude2(points[i - 1], points[i]);
  return total;
}

float Evaluate(float t, const engine::Keyframe& keyframe0, const engine::Keyframe& keyframe1) {
  const float dt = keyframe1.time - keyframe0.time;
  // Key tangents are slopes per unit of time, while t runs from 0 to 1 between the keys, hence the
  // scaling by dt.
  const float m0 = keyframe0.outTangent * dt;
  const float m1 = keyframe1.inTangent * dt;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2.0f * t3 - 3.0f * t2 + 1.0f) * keyframe0.value + (t3 - 2.0f * t2 + t) * m0 + (t3 - t2) * m1 +
         (3.0f * t2 - 2.0f * t3) * keyframe1.value;
}

Quaternion GetQuaternion(Vector3 from, Vector3 to) { return GetQuaternion(from, to, Vector3::forward()); }

Quaternion GetQuaternion(Vector3 from, Vector3 to, Vector3 upward) {
  return ZTurnOf(Quaternion::LookRotation(to - from, upward));
}

Vector2 GetNearestPosition(Vector2 root, std::span<const Vector2> positions) {
  Vector2 nearest = root;
  // Positions this far away or farther are never chosen, so root can come back even from a
  // non-empty list.
  float best = 2147483648.0f;
  for (const Vector2& position : positions) {
    const float distance = Vector2::Distance(root, position);
    if (distance < best) {
      best = distance;
      nearest = position;
    }
  }
  return nearest;
}

}  // namespace tovan::MathematicsExtensions
