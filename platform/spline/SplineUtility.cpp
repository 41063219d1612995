// SplineUtility: nearest point by sampling and refinement, and splines in another space.
#include "platform/spline/SplineUtility.h"

#include <algorithm>
#include <limits>

namespace spline {
namespace {

using engine::Vector3;

/// Where on the piece from `a` to `b` the point comes closest, as a fraction of the piece.
float ClosestOnPiece(Vector3 a, Vector3 b, Vector3 point) {
  Vector3 piece = b - a;
  float lengthSquared = Vector3::Dot(piece, piece);
  // Coinciding ends give no direction to project on and would divide by zero; the start stands for
  // the whole piece.
  if (lengthSquared <= 0.0f) return 0.0f;
  return std::clamp(Vector3::Dot(point - a, piece) / lengthSquared, 0.0f, 1.0f);
}

template <class Curves>
NearestPoint Nearest(const Curves& curves, Vector3 point, int resolution, int iterations) {
  // Both factors are at least 1, so there is a piece to measure even without curves. Resolution 4
  // over 3 curves gives 12 pieces, and every pass uses that same number.
  const int pieces = std::max(1, resolution) * std::max(1, curves.CurveCount());
  float from = 0.0f;
  float to = 1.0f;
  float best = 0.0f;
  for (int pass = 0; pass < std::max(1, iterations); ++pass) {
    const float step = (to - from) / static_cast<float>(pieces);
    float bestDistance = std::numeric_limits<float>::infinity();
    Vector3 a = curves.EvaluatePosition(from);
    for (int i = 0; i < pieces; ++i) {
      float start = from + step * static_cast<float>(i);
      Vector3 b = curves.EvaluatePosition(start + step);
      float along = ClosestOnPiece(a, b, point);
      // Measured to the straight piece, not to the curve, so it only ranks the pieces within this
      // pass.
      float distance = (Vector3::LerpUnclamped(a, b, along) - point).sqrMagnitude();
      // Strictly less, so the earliest of equally near pieces wins.
      if (distance < bestDistance) {
        bestDistance = distance;
        best = start + step * along;
      }
      // The end of one piece is the start of the next, which saves evaluating each inner point
      // twice.
      a = b;
    }
    // The next pass searches one step to either side of the best t. With 12 pieces and best = 0.5,
    // the range becomes about 0.417 to 0.583 and the step shrinks from 1/12 to 1/72. The limits
    // keep it within 0..1.
    from = std::max(0.0f, best - step);
    to = std::min(1.0f, best + step);
  }
  // Evaluated again on the curve, so the returned position and distance belong to the returned t
  // and not to a point on a straight piece.
  Vector3 position = curves.EvaluatePosition(best);
  return {position, best, Vector3::Distance(position, point)};
}

}  // namespace

NearestPoint GetNearestPoint(const Spline& spline, Vector3 point, int resolution, int iterations) {
  return Nearest(spline, point, resolution, iterations);
}

NearestPoint GetNearestPoint(const SplinePath& path, Vector3 point, int resolution, int iterations) {
  return Nearest(path, point, resolution, iterations);
}

Spline Transformed(const Spline& spline, const engine::Matrix4x4& matrix) {
  std::vector<BezierKnot> knots;
  knots.reserve(spline.Knots().size());
  for (const BezierKnot& knot : spline.Knots()) knots.push_back(knot.Transform(matrix));
  return Spline(std::move(knots), spline.Closed());
}

SplinePath Transformed(const SplinePath& path, const engine::Matrix4x4& matrix) {
  std::vector<Spline> splines;
  splines.reserve(path.Splines().size());
  for (const Spline& s : path.Splines()) splines.push_back(Transformed(s, matrix));
  return SplinePath(std::move(splines));
}

float CalculateLength(const Spline& spline, const engine::Matrix4x4& matrix) {
  // The same sums, in the same order, as a transformed copy's own measure.
  const std::vector<BezierKnot>& knots = spline.Knots();
  float length = 0.0f;
  for (int c = 0; c < spline.CurveCount(); ++c) {
    const auto from = static_cast<std::size_t>(c);
    const BezierCurve curve =
        BezierCurve::FromKnots(knots[from].Transform(matrix), knots[(from + 1) % knots.size()].Transform(matrix));
    // Each curve is summed on its own before joining the total; adding the stretches straight to
    // length could round differently.
    float along = 0.0f;
    for (int k = 0; k < Spline::kLengthSamples; ++k) {
      along = along + curve.LengthBetween(static_cast<float>(k) / Spline::kLengthSamples,
                                          static_cast<float>(k + 1) / Spline::kLengthSamples);
    }
    length += along;
  }
  return length;
}

float CalculateLength(const SplinePath& path, const engine::Matrix4x4& matrix) {
  float length = 0.0f;
  // Each spline is measured separately, so gaps between consecutive splines add nothing.
  for (const Spline& s : path.Splines()) length += CalculateLength(s, matrix);
  return length;
}

}  // namespace spline
