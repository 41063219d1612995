// Vector2Int: conversions from float vectors, lengths and the checked division.
#include "platform/math/Vector2Int.h"

#include "platform/core/Log.h"

namespace engine {

// Both in float from the start: the squared length of a large vector overflows int.
float Vector2Int::magnitude() const { return Vector2(*this).magnitude(); }
float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return Vector2::Distance(Vector2(a), Vector2(b)); }

Vector2Int Vector2Int::FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

Vector2Int operator/(Vector2Int v, int divisor) {
  if (divisor == 0) {
    Debug::LogError("MATH: Vector2Int divided by 0; check the divisor first. The result is zero.");
    return Vector2Int::zero();
  }
  return {detail::WrapDiv(v.x, divisor), detail::WrapDiv(v.y, divisor)};
}

}  // namespace engine
