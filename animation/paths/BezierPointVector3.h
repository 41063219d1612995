// BezierPointVector3: one knot of a curve path with its incoming and outgoing handles, both relative to the knot.
#pragma once

#include <string>

#include "platform/math/Vector3.h"

namespace tovan {

struct BezierPointVector3 {
  engine::Vector3 point;
  /// The incoming handle, relative to `point`.
  engine::Vector3 preAnchor;
  /// The outgoing handle, relative to `point`.
  engine::Vector3 nextAnchor;

  /// "point preAnchor nextAnchor", each in the engine's vector text form.
  std::string ToStr() const;
  /// A copy moved by `localPoint`, with the same handles.
  BezierPointVector3 AddPos(engine::Vector3 localPoint) const { return {point + localPoint, preAnchor, nextAnchor}; }

  /// The mean of the chord and of the control polygon's length: a cheap estimate of the cubic's arc length.
  static float EstimateArcLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
  /// The estimate for the segment from `a` to `b`.
  static float EstimateArcLength(const BezierPointVector3& a, const BezierPointVector3& b);
};

}  // namespace tovan
