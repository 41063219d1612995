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
  /// Kept with the lane's data; nothing reads it.
  float adjustZ = 1.0f;
  /// The target of the editor form Apply(direction).
  engine::Ref<engine::Transform> rootTarget;
  /// Board bounds of the editor forms of Apply, filled by Load.
  BoardBounds bounds{};
  /// The boundary markers Load reads: top, right, bottom, left.
  std::array<engine::Ref<engine::Transform>, 4> boundaries;
  /// Kept with the lane's data; nothing reads it.
  int loadApply = 0;
  /// x: added to the rear end's position along the lane; y: added to the front end's.
  engine::Vector2 adjust;

  /// Places this object on `target`, turned to `direction` * 90 degrees, and stretches the lane so that its rear
  /// end lies on the rear boundary and its front end on the front one. A direction outside -1..3 is a
  /// std::out_of_range.
  void Apply(const engine::Transform& target, const BoardBounds& clampBoundaries, int direction);
  /// Editor forms: fitted within this view's own `bounds`, to `target` or to `rootTarget` (logged when unset).
  void Apply(const engine::Transform& target, int direction) { Apply(target, bounds, direction); }
  void Apply(int direction);
  /// Editor aid: `bounds` from the boundary markers (the z of the top and bottom ones, the x of the right and left
  /// ones); a missing marker is logged and leaves its bound. The index is not used.
  void Load(int index);
  /// Moves the centre knot back to 0 and re-anchors the exit curve.
  void Clear();

  spline::SplineContainer* Spline() const { return spline.Get(); }
  spline::SplineContainer* Spline2() const { return spline2.Get(); }

 private:
  void AnchorExitCurve();
};

}  // namespace Mobrix
