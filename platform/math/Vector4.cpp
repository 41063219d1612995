// Vector4: the helpers that need square roots.
#include "platform/math/Vector4.h"

#include "platform/math/VectorOps.h"

namespace engine {

float Vector4::magnitude() const { return detail::Magnitude(*this); }
Vector4 Vector4::normalized() const { return detail::Normalized(*this); }
// w counts like the other components: two values with equal x, y and z but w of 1 and 0 are 1
// apart.
float Vector4::Distance(Vector4 a, Vector4 b) { return detail::Magnitude(a - b); }
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  return detail::MoveTowards(current, target, maxDistanceDelta);
}

}  // namespace engine
