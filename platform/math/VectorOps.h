// VectorOps: the float-vector algorithms shared by Vector2, Vector3 and Vector4, written once.
// Included only by their .cpp files.
#pragma once

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine::detail {

template <class V>
float Magnitude(V v) {
  return std::sqrt(V::Dot(v, v));
}

template <class V>
V Normalized(V v) {
  float length = Magnitude(v);
  return length > 1e-5f ? v / length : V::zero();
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
  V toTarget = target - current;
  float sqrDistance = V::Dot(toTarget, toTarget);
  // A negative maxDistanceDelta steps away from the target; squared, -5 would become 25 and snap
  // across a distance of 3, hence the sign test. The zero check prevents 0 / 0 below.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
float Angle(V from, V to) {
  float denominator = std::sqrt(V::Dot(from, from) * V::Dot(to, to));
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors past 1, where acos returns NaN.
  return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <class V>
V ClampMagnitude(V v, float maxLength) {
  // Comparing squares spares vectors within the limit a square root.
  return V::Dot(v, v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

}  // namespace engine::detail
