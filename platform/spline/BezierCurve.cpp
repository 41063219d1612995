// BezierCurve: evaluation and arc length (Gauss-Legendre quadrature).
#include "platform/spline/BezierCurve.h"

namespace spline {
namespace {

using engine::Vector3;

// Five-point Gauss-Legendre on [-1, 1]: exact for polynomials up to degree 9.
constexpr float kNodes[5] = {0.0f, -0.5384693101f, 0.5384693101f, -0.9061798459f, 0.9061798459f};
// Paired with kNodes by index. The weights add up to 2, the width of [-1, 1], hence the scaling by
// half the stretch in LengthBetween.
constexpr float kWeights[5] = {0.5688888889f, 0.4786286705f, 0.4786286705f, 0.2369268851f, 0.2369268851f};

}  // namespace

BezierCurve BezierCurve::FromKnots(const BezierKnot& a, const BezierKnot& b) {
  // Each tangent is turned from its knot's own frame before it is added to the position.
  return {a.Position, a.Position + a.Rotation * a.TangentOut, b.Position + b.Rotation * b.TangentIn, b.Position};
}

Vector3 BezierCurve::EvaluatePosition(float t) const {
  float u = 1.0f - t;
  return P0 * (u * u * u) + P1 * (3.0f * u * u * t) + P2 * (3.0f * u * t * t) + P3 * (t * t * t);
}

Vector3 BezierCurve::EvaluateTangent(float t) const {
  float u = 1.0f - t;
  return (P1 - P0) * (3.0f * u * u) + (P2 - P1) * (6.0f * u * t) + (P3 - P2) * (3.0f * t * t);
}

// Maps the nodes onto the stretch: 0 to 0.5 gives half 0.25 and mid 0.25. Swapped ends give a
// negative length.
float BezierCurve::LengthBetween(float from, float to) const {
  float half = (to - from) * 0.5f;
  float mid = (to + from) * 0.5f;
  float sum = 0.0f;
  for (int i = 0; i < 5; ++i) sum += kWeights[i] * EvaluateTangent(mid + half * kNodes[i]).magnitude();
  return sum * half;
}

}  // namespace spline
