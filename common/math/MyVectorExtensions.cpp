/*
 * Stateless vector helpers; the three length functions share one template that sums the distances
 * between neighbouring points.
 */
#include "common/math/MyVectorExtensions.h"

#include "platform/math/Mathf.h"

namespace tovan::MyVectorExtensions {

namespace {

template <class V>
float PolylineLength(std::span<const V> list) {
  // The loop starts at the second point, so an empty or one-point list gives 0. The points (0, 0),
  // (3, 4), (3, 10) give 5 + 6 = 11.
  float total = 0.0f;
  for (std::size_t i = 1; i < list.size(); ++i) total += V::Distance(list[i - 1], list[i]);
  return total;
}

}  // namespace

engine::Vector3 Angle(engine::Vector2 vec) {
  // Negating both components turns the direction by half a turn: (0, 1) gives -90, not 90.
  return {0.0f, 0.0f, engine::Mathf::Atan2(-vec.y, -vec.x) * engine::Mathf::Rad2Deg};
}

engine::Vector3 Angle(engine::Vector3 vec) { return Angle(engine::Vector2(vec.x, vec.y)); }

engine::Vector3 CenterOfVectors(std::span<const engine::Vector3> vectors) {
  // Without this check an empty list would be divided by a count of 0.
  if (vectors.empty()) return engine::Vector3::zero();
  engine::Vector3 sum;
  for (const engine::Vector3& v : vectors) sum += v;
  return sum / static_cast<float>(vectors.size());
}

engine::Vector3 ToXz(engine::Vector2 vector) { return {vector.x, 0.0f, vector.y}; }

float GetLength(std::span<const engine::Vector2> list) { return PolylineLength(list); }

float GetLength(std::span<const engine::Vector3> list) { return PolylineLength(list); }

float GetLength2(std::span<const engine::Vector2> list) { return PolylineLength(list); }

engine::Vector3 FlipX(engine::Vector3 v) { return {-v.x, v.y, v.z}; }

engine::Vector3 FlipY(engine::Vector3 v) { return {v.x, -v.y, v.z}; }

engine::Vector3 FlipZ(engine::Vector3 v) { return {v.x, v.y, -v.z}; }

engine::Vector3 FlipXy(engine::Vector3 v) { return {-v.x, -v.y, v.z}; }

}  // namespace tovan::MyVectorExtensions
