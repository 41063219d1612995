// TiltObjectScript: a hit reaction that tilts its object about the edge on the side it was hit from, along a
// curve; it ignores hits while one runs.
#pragma once

#include "animation/effects/EdgeHitScript.h"

namespace tovan {

/// `curve` is the tilt fraction over normalised time, clamped to 0..1; the object keeps the last tilt, so a curve
/// that ends at 0 brings it back upright.
class TiltObjectScript : public EdgeHitScript {
 public:
  TOVAN_TYPE(TiltObjectScript, EdgeHitScript)

  /// 0 TiltForward, 1 TiltRight, 2 TiltBackward, 3 TiltLeft; other values nothing.
  void LogCustomInt(int value) override;
  /// Full-angle test poses from the current pose.
  void TiltForward();
  void TiltRight();
  void TiltBackward();
  void TiltLeft();

 protected:
  void OnEnable() override;
  /// A direction outside Top .. Left is an out-of-range error naming "direction", checked before the reaction
  /// turns busy so that later hits still play.
  engine::Routine OnHit(int direction) override;
};

}  // namespace tovan
