// RxRotateSequence: walks its object through a closed list of Euler angles, leg by leg, the short way each leg;
// one lap, or for ever with `loop`.
#pragma once

#include <vector>

#include "animation/animators/RxLegSequence.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// Walks through Euler angles, the short way each leg.
class RxRotateSequence : public RxLegSequence {
 public:
  TOVAN_TYPE(RxRotateSequence, RxLegSequence)

  std::vector<engine::Vector3> rotates;
  bool loop = true;

 protected:
  int ElementCount() const override { return static_cast<int>(rotates.size()); }
  void SetElement(int i) override;
  tween::Tween TweenTo(int i, float seconds) override;
  bool Loops() const override { return loop; }
  bool AlwaysWaitsStartDelay() const override { return false; }
};

}  // namespace tovan
