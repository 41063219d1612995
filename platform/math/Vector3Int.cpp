// Vector3Int: conversions from float vectors, lengths and the checked division.
#include "platform/math/Vector3Int.h"

#include "platform/core/Log.h"

namespace engine {

// Both in float from the start: the squared length of a large vector overflows int.
float Vector3Int::magnitude() const { return Vector3(*this).magnitude(); }
float Vector3Int::Distance(Vector3Int a, Vector3Int b) { return Vector3::Distance(Vector3(a), Vector3(b)); }

Vector3Int Vector3Int::FloorToInt(Vector3 v) {
  return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(Vector3 v) {
  return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(Vector3 v) {
  return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

Vector3Int operator/(Vector3Int v, int divisor) {
  if (divisor == 0) {
    Debug::LogError("MATH: Vector3Int divided by 0; check the divisor first. The result is zero.");
    return Vector3Int::zero();
  }
  using namespace detail;
  return {WrapDiv(v.x, divisor), WrapDiv(v.y, divisor), WrapDiv(v.z, divisor)};
}

}  // namespace engine
