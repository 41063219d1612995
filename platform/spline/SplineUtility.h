// SplineUtility: searches and measures over a spline or a path: the nearest point, a spline carried into another
// space, and lengths in that space.
#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplinePath.h"

namespace spline {

struct NearestPoint {
  engine::Vector3 position = engine::Vector3::zero();
  /// The normalised position of `position` on the spline or path.
  float t = 0.0f;
  /// From the query point to `position`.
  float distance = 0.0f;
};

/// The point of the spline nearest to `point`, in the spline's own space. The first pass cuts the whole spline into
/// `resolution` straight pieces per curve and keeps the piece nearest to the point; each further iteration cuts the
/// stretch around it as finely again. Resolution and iterations below 1 count as 1.
NearestPoint GetNearestPoint(const Spline& spline, engine::Vector3 point, int resolution = 4, int iterations = 2);
NearestPoint GetNearestPoint(const SplinePath& path, engine::Vector3 point, int resolution = 4, int iterations = 2);

/// A copy of the spline with every knot carried by `matrix` (for instance an object's local-to-world matrix).
Spline Transformed(const Spline& spline, const engine::Matrix4x4& matrix);
SplinePath Transformed(const SplinePath& path, const engine::Matrix4x4& matrix);
/// The length of the spline, or of the path, carried by `matrix`: the length of its transformed copy, measured
/// without making one.
float CalculateLength(const Spline& spline, const engine::Matrix4x4& matrix);
float CalculateLength(const SplinePath& path, const engine::Matrix4x4& matrix);

}  // namespace spline
