// RotateAroundScript: a hit reaction that tips its object over the edge on the side it was hit from, then back.
#pragma once

#include "animation/effects/EdgeHitScript.h"

namespace tovan {

/// Never busy: every hit restarts the reaction from upright. `time` is each half; `curve` is not read.
class RotateAroundScript : public EdgeHitScript {
 public:
  TOVAN_TYPE(RotateAroundScript, EdgeHitScript)

  /// A test pose from the origin: a Top hit's full tip.
  void LogCustomInt(int value) override;

 protected:
  /// A direction outside Top .. Left is an out-of-range error naming "direction"; nothing moves.
  engine::Routine OnHit(int direction) override;
};

}  // namespace tovan
