// BezierKnot: one knot of a spline: its position, its incoming and outgoing tangents and its rotation.
#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace spline {

/// The tangents are offsets from the position in the knot's own frame: the curve leaving the knot heads for
/// Position + Rotation * TangentOut, the one arriving comes from Position + Rotation * TangentIn. Zero tangents on
/// both ends of a curve make it a straight line.
struct BezierKnot {
  engine::Vector3 Position = engine::Vector3::zero();
  engine::Vector3 TangentIn = engine::Vector3::zero();
  engine::Vector3 TangentOut = engine::Vector3::zero();
  engine::Quaternion Rotation = engine::Quaternion::identity();

  constexpr BezierKnot() = default;
  constexpr explicit BezierKnot(engine::Vector3 position) : Position(position) {}
  constexpr BezierKnot(engine::Vector3 position, engine::Vector3 tangentIn, engine::Vector3 tangentOut,
                       engine::Quaternion rotation = engine::Quaternion::identity())
      : Position(position), TangentIn(tangentIn), TangentOut(tangentOut), Rotation(rotation) {}

  /// The knot carried by `matrix` (translation, rotation and scale; scale stretches the tangents).
  BezierKnot Transform(const engine::Matrix4x4& matrix) const;

  friend bool operator==(const BezierKnot&, const BezierKnot&) = default;
};

}  // namespace spline
