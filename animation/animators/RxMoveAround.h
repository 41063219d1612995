// RxMoveAround: walks its object through a closed list of local positions, leg by leg, for ever.
#pragma once

#include <vector>

#include "animation/animators/RxLegSequence.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// Walks through local positions, for ever.
class RxMoveAround : public RxLegSequence {
 public:
  TOVAN_TYPE(RxMoveAround, RxLegSequence)

  std::vector<engine::Vector3> localPoints;

 protected:
  int ElementCount() const override { return static_cast<int>(localPoints.size()); }
  void SetElement(int i) override;
  tween::Tween TweenTo(int i, float seconds) override;
  bool Loops() const override { return true; }
  bool AlwaysWaitsStartDelay() const override { return true; }
};

}  // namespace tovan
