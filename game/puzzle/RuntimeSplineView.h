// RuntimeSplineView: a lane's two splines (the main lane through the vehicle and the backward exit curve), and
// their fitting to a vehicle and the board's bounds.
#pragma once

#include <array>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/spline/SplineContainer.h"

namespace Mobrix {

/// Board bounds: the z of the top, the x of the right, the z of the bottom, the x of the left boundary.
using BoardBounds = std::array<float, 4>;

class RuntimeSplineView : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(RuntimeSplineView, tovan::BaseFrameworkView)

  /// The main lane, in the lane's local space (origin at the vehicle, +z along its facing), rear end first.
  engine::Ref<spline::SplineContainer> spline;
  /// The backward exit curve; each fit moves its first knot onto the main lane's first knot.
  engine::Ref<spline::SplineContainer> spline2;
  /// The knot that stays at the vehicle; knots before it form the rear group, knots after it the front group.
  int centerPointIndex = 3;
  /// x: added to the rear end's position along the lane; y: added to the front end's.
  engine::Vector2 adjust;

  /// Places this object on `target`, turned to `direction` * 90 degrees, and stretches the lane so that its rear
  /// end lies on the rear boundary and its front end on the front one. A direction outside -1..3 is a
  /// std::out_of_range.
  void Apply(const engine::Transform& target, const BoardBounds& clampBoundaries, int direction);
  /// Moves the centre knot back to 0 and re-anchors the exit curve.
  void Clear();

  spline::SplineContainer* Spline() const { return spline.Get(); }
  spline::SplineContainer* Spline2() const { return spline2.Get(); }

 private:
  void AnchorExitCurve();
};

}  // namespace Mobrix
