#include "game/puzzle/MoveView.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/spline/SplineUtility.h"

namespace Mobrix {

float MoveView::AdjustTo(const engine::Transform& rootTarget, int direction) {
  return AdjustTo(rootTarget, Host()->Bounds(), direction);
}

float MoveView::AdjustTo(const engine::Transform& rootTarget, const BoardBounds& bounds, int direction) {
  RuntimeSplineView& view = *runtimeSplineView;
  view.Apply(rootTarget, bounds, direction);
  const spline::SplineContainer& lane = *view.Spline();
  const spline::Spline world = spline::Transformed(lane.Spline(), lane.transform()->localToWorldMatrix());
  engine::Vector3 at = rootTarget.position();
  at.y = 0.0f;
  const float t = spline::GetNearestPoint(world, at, 30, 2).t;
  Length = lane.CalculateLength();
  Recalculate(0.0f);
  // Both paths are made now, with the board, so that driving along them later allocates nothing.
  static_cast<void>(lane.Path());
  static_cast<void>(view.Spline2()->Path());
  return t;
}

void MoveView::Recalculate(float add) {
  // A lane of no length is all end zone, so its vehicle goes straight to the road instead of dividing by zero.
  _deltaLength = Length > 0.0f ? (escapeLength + add) / Length : 1.0f;
}

engine::Vector3 MoveView::WorldKnot(const spline::SplineContainer* container) const {
  const spline::Spline& knots = container->Spline();
  const engine::Vector3 last = knots.Count() > 0 ? knots[knots.Count() - 1].Position : engine::Vector3::zero();
  return transform()->position() + transform()->rotation() * last;
}

engine::Vector3 MoveView::StartPoint() const { return WorldKnot(runtimeSplineView->Spline2()); }

engine::Vector3 MoveView::EndPoint() const { return WorldKnot(runtimeSplineView->Spline()); }

void MoveView::LogCustom() {
  engine::Debug::LogDebug(std::to_string(Length));
  engine::Debug::LogDebug("_deltaLength" + std::to_string(_deltaLength));
}

}  // namespace Mobrix
