// BezierKnot: carrying a knot through a matrix.
#include "platform/spline/BezierKnot.h"

namespace spline {

BezierKnot BezierKnot::Transform(const engine::Matrix4x4& matrix) const {
  engine::Quaternion rotation = (matrix.rotation() * Rotation).normalized();
  engine::Quaternion back = engine::Quaternion::Inverse(rotation);
  // The world-space handles go through the whole matrix, then back into the new knot frame.
  return {matrix.MultiplyPoint3x4(Position), back * matrix.MultiplyVector(Rotation * TangentIn),
          back * matrix.MultiplyVector(Rotation * TangentOut), rotation};
}

}  // namespace spline
