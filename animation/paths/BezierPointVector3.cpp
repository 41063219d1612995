/*
 * Writes a knot as text and estimates a segment's length from its four control points, without
 * sampling the curve.
 */
#include "animation/paths/BezierPointVector3.h"

namespace tovan {

std::string BezierPointVector3::ToStr() const {
  return point.ToString() + " " + preAnchor.ToString() + " " + nextAnchor.ToString();
}

float BezierPointVector3::EstimateArcLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                            engine::Vector3 p3) {
  // The curve is never shorter than the chord nor longer than the polygon, so the mean lies
  // between both limits: 4 and 10 give 7.
  const float chord = (p3 - p0).magnitude();
  const float polygon = (p1 - p0).magnitude() + (p2 - p1).magnitude() + (p3 - p2).magnitude();
  return (chord + polygon) / 2.0f;
}

float BezierPointVector3::EstimateArcLength(const BezierPointVector3& a, const BezierPointVector3& b) {
  return EstimateArcLength(a.point, a.point + a.nextAnchor, b.point + b.preAnchor, b.point);
}

}  // namespace tovan
