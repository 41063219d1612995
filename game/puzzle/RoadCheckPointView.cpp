/*
 * Builds the road's path at registration and finds a corner in two steps: the corner index selects
 * an entry of positionIndexes, whose value is the knot number.
 */
#include "game/puzzle/RoadCheckPointView.h"

#include "platform/engine/Transform.h"

namespace Mobrix {

void RoadCheckPointView::Register() {
  tovan::BaseFrameworkView::Register();
  if (const spline::SplineContainer* road = spline.Get()) static_cast<void>(road->Path());
}

engine::Vector3 RoadCheckPointView::GetPos(int index) const {
  const int knot = positionIndexes.at(static_cast<std::size_t>(index));
  return spline->Spline()[knot].Position + transform()->position();
}

}  // namespace Mobrix
