// SplinePath: several splines run one after the other as one path, with t proportional to the distance over all.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/spline/Spline.h"

namespace spline {

class SplinePath {
 public:
  SplinePath() = default;
  /// The path keeps copies: build a new one after the splines change.
  explicit SplinePath(std::vector<Spline> splines) : _splines(std::move(splines)) {}

  const std::vector<Spline>& Splines() const { return _splines; }
  /// A path of a single closed spline is closed (t wraps); any other path is open (t is clamped).
  bool Closed() const { return _splines.size() == 1 && _splines.front().Closed(); }
  int CurveCount() const;
  float GetLength() const;

  engine::Vector3 EvaluatePosition(float t) const;
  engine::Vector3 EvaluateTangent(float t) const;
  engine::Vector3 EvaluateUpVector(float t) const;

 private:
  struct Place {
    const Spline* spline;
    float t;
  };
  /// The spline that path position `t` falls on, and that spline's own t there.
  Place Locate(float t) const;

  std::vector<Spline> _splines;
};

}  // namespace spline
