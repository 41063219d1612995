// SplinePath: locating a path position on its splines.
#include "platform/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace spline {

// Runs spline copies end to end by turning a path position into one spline and that spline's own
// t. Each evaluation asks Locate for the place and forwards to the spline found, or gives a zero
// vector when the path has none.
int SplinePath::CurveCount() const {
  int curves = 0;
  for (const Spline& s : _splines) curves += s.CurveCount();
  return curves;
}

float SplinePath::GetLength() const {
  float length = 0.0f;
  for (const Spline& s : _splines) length += s.GetLength();
  return length;
}

SplinePath::Place SplinePath::Locate(float t) const {
  if (_splines.empty()) return {nullptr, 0.0f};
  // Passed on untouched, so the spline itself wraps or clamps t.
  if (_splines.size() == 1) return {&_splines.front(), t};
  t = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 0.0f;
  float total = GetLength();
  if (total <= 0.0f) return {&_splines.front(), 0.0f};
  float distance = t * total;
  for (std::size_t i = 0; i < _splines.size(); ++i) {
    float length = _splines[i].GetLength();
    // With lengths 10 and 30, t = 0.5 is distance 20: past the first, leaving 10 of 30, so t = 1/3
    // on the second. The last spline takes whatever rounding leaves over.
    if (distance <= length || i + 1 == _splines.size()) {
      return {&_splines[i], length > 0.0f ? std::min(distance / length, 1.0f) : 0.0f};
    }
    distance -= length;
  }
  return {&_splines.back(), 1.0f};
}

engine::Vector3 SplinePath::EvaluatePosition(float t) const {
  Place at = Locate(t);
  return at.spline ? at.spline->EvaluatePosition(at.t) : engine::Vector3::zero();
}

engine::Vector3 SplinePath::EvaluateTangent(float t) const {
  Place at = Locate(t);
  return at.spline ? at.spline->EvaluateTangent(at.t) : engine::Vector3::zero();
}

engine::Vector3 SplinePath::EvaluateUpVector(float t) const {
  Place at = Locate(t);
  return at.spline ? at.spline->EvaluateUpVector(at.t) : engine::Vector3::zero();
}

}  // namespace spline
