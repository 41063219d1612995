// BezierCurve: one cubic segment of a spline, from P0 (leaving toward P1) to P3 (arriving from P2).
#pragma once

#include "platform/math/Vector3.h"
#include "platform/spline/BezierKnot.h"

namespace spline {

struct BezierCurve {
  engine::Vector3 P0;
  engine::Vector3 P1;
  engine::Vector3 P2;
  engine::Vector3 P3;

  /// The curve from knot `a` to knot `b`.
  static BezierCurve FromKnots(const BezierKnot& a, const BezierKnot& b);

  /// The point at the curve's own parameter t (0..1; not proportional to distance).
  engine::Vector3 EvaluatePosition(float t) const;
  /// The derivative by t: along the curve, its length the speed at t.
  engine::Vector3 EvaluateTangent(float t) const;
  /// Arc length between two parameters, by quadrature over that stretch alone (keep it short for accuracy).
  float LengthBetween(float from, float to) const;
};

}  // namespace spline
