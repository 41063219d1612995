/*
 * Stretches a lane to the board around a vehicle by shifting the knots on either side of a fixed
 * centre knot. Load reads the bounds from scene markers, Apply moves the view to the vehicle and
 * fits the knots, and Clear recentres them. Both edits end by attaching the exit curve to the
 * lane's first knot.
 */
#include "game/puzzle/RuntimeSplineView.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"

namespace Mobrix {

void RuntimeSplineView::Apply(const engine::Transform& target, const BoardBounds& clampBoundaries, int direction) {
  const engine::Vector3 position = target.position();
  const float top = clampBoundaries[0];
  const float right = clampBoundaries[1];
  const float bottom = clampBoundaries[2];
  const float left = clampBoundaries[3];
  float rear = 0.0f;
  float front = 0.0f;
  // Distances from the vehicle to the board's edges behind and ahead of it. Facing 0 at z = 2 with
  // top 10 and bottom -4 gives rear 6 and front 8. Direction -1 leaves both at 0, and any other
  // value throws before the view or lane is touched.
  switch (direction) {
    case 0:
      rear = position.z - bottom;
      front = top - position.z;
      break;
    case 1:
      rear = position.x - left;
      front = right - position.x;
      break;
    case 2:
      rear = top - position.z;
      front = position.z - bottom;
      break;
    case 3:
      rear = right - position.x;
      front = position.x - left;
      break;
    case -1:
      break;
    default:
      throw std::out_of_range("direction");
  }
  transform()->SetPosition(position);
  transform()->SetRotation(engine::Quaternion::Euler(0.0f, static_cast<float>(direction) * 90.0f, 0.0f));

  spline::Spline& lane = spline->Spline();
  std::vector<spline::BezierKnot> knots = lane.Knots();
  if (!knots.empty()) {
    const float firstZ = knots.front().Position.z;
    const float lastZ = knots.back().Position.z;
    for (int i = 0; i < static_cast<int>(knots.size()); ++i) {
      float& z = knots[static_cast<std::size_t>(i)].Position.z;
      // Each side moves as a block, keeping its spacing. With rear 6, front 8 and no adjust, knots
      // at 0, 1, 5, 9, 10 around centre index 2 become -6, -5, 5, 7, 8.
      if (i < centerPointIndex) z = (z - firstZ) - rear + adjust.x;
      if (i > centerPointIndex) z = front + (z - lastZ) + adjust.y;
    }
    lane.SetKnots(std::move(knots));
  }
  AnchorExitCurve();
}

void RuntimeSplineView::Apply(int direction) {
  if (!rootTarget) {
    engine::Debug::LogError("tovan : RuntimeSplineView: Apply without a rootTarget", this);
    return;
  }
  Apply(*rootTarget, bounds, direction);
}

void RuntimeSplineView::Load(int /*index*/) {
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    if (!boundaries[i]) {
      engine::Debug::LogError("tovan : RuntimeSplineView: no boundary " + std::to_string(i), this);
      // A missing marker leaves its bound at the previous value and the others are still read.
      continue;
    }
    // Top and bottom bound z, right and left bound x.
    const engine::Vector3 marker = boundaries[i]->position();
    bounds[i] = i % 2 == 0 ? marker.z : marker.x;
  }
}

void RuntimeSplineView::Clear() {
  spline::Spline& lane = spline->Spline();
  std::vector<spline::BezierKnot> knots = lane.Knots();
  if (centerPointIndex >= 0 && centerPointIndex < static_cast<int>(knots.size())) {
    // Taken before the loop, since the centre knot itself is moved to 0 there.
    const float centerZ = knots[static_cast<std::size_t>(centerPointIndex)].Position.z;
    for (spline::BezierKnot& knot : knots) knot.Position.z -= centerZ;
    lane.SetKnots(std::move(knots));
  }
  AnchorExitCurve();
}

// Shifts the whole exit curve so that its first knot meets the lane's first knot, its shape
// unchanged. It reads the lane, so it has to run after SetKnots.
void RuntimeSplineView::AnchorExitCurve() {
  if (!spline2 || spline->Spline().Count() == 0) return;
  spline::Spline& curve = spline2->Spline();
  std::vector<spline::BezierKnot> knots = curve.Knots();
  if (knots.empty()) return;
  const engine::Vector3 offset = spline->Spline()[0].Position - knots.front().Position;
  for (spline::BezierKnot& knot : knots) knot.Position = knot.Position + offset;
  curve.SetKnots(std::move(knots));
}

}  // namespace Mobrix
