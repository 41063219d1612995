// RoadCheckPointView: one road preset around the board: the road spline and the knots of its four corners, which
// bound the board.
#pragma once

#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/spline/SplineContainer.h"

namespace Mobrix {

class RoadCheckPointView : public tovan::BaseFrameworkView {
 public:
  TOVAN_TYPE(RoadCheckPointView, tovan::BaseFrameworkView)

  /// The road, run in the direction of increasing position.
  engine::Ref<spline::SplineContainer> spline;
  /// Knot indexes of the corners: top, right, bottom, left.
  std::vector<int> positionIndexes;

  spline::SplineContainer* Spline() const { return spline.Get(); }
  /// Corner `index`: its knot offset by this view's world position (rotation and scale are not applied); an index
  /// outside the corners is a std::out_of_range.
  engine::Vector3 GetPos(int index) const;

 protected:
  /// The road's path is made with the scene, so the first vehicle to join the road allocates nothing.
  void Register() override;
};

}  // namespace Mobrix
