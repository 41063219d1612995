// Vector2: the helpers that need square roots and arc cosines.
#include "platform/math/Vector2.h"

#include "platform/math/VectorOps.h"

namespace engine {

float Vector2::magnitude() const { return detail::Magnitude(*this); }
Vector2 Vector2::normalized() const { return detail::Normalized(*this); }
float Vector2::Distance(Vector2 a, Vector2 b) { return detail::Magnitude(a - b); }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}
float Vector2::Angle(Vector2 from, Vector2 to) { return detail::Angle(from, to); }
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) { return detail::ClampMagnitude(vector, maxLength); }

}  // namespace engine
