// RxAnimatorDoNothing: shows its object and holds the In for a set time of game time, so that it can stand in a
// list a popup waits on, or carry the in sound, start particles and after-in callback alone.
#pragma once

#include "animation/base/BaseRxAnimator.h"

namespace tovan {

class RxAnimatorDoNothing : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorDoNothing, BaseRxAnimator)

  /// Seconds of game time the In holds.
  float timeIn = 1.0f;

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }

  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

}  // namespace tovan
