// Vector3: the helpers that need square roots and arc cosines.
#include "platform/math/Vector3.h"

#include <cstdio>

#include "platform/math/VectorOps.h"

namespace engine {

float Vector3::magnitude() const { return detail::Magnitude(*this); }
std::string Vector3::ToString() const {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                static_cast<double>(z));
  return text;
}
Vector3 Vector3::normalized() const { return detail::Normalized(*this); }
float Vector3::Distance(Vector3 a, Vector3 b) { return detail::Magnitude(a - b); }
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}
float Vector3::Angle(Vector3 from, Vector3 to) { return detail::Angle(from, to); }
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Angle gives the size and the cross product the sign: Cross(from, to) points to one side of the
  // turn, and axis picks which side counts as positive, so its length does not matter. From
  // forward to right about up, the cross product is (0, 1, 0) and the result +90; swapped, -90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) { return detail::ClampMagnitude(vector, maxLength); }

}  // namespace engine
