// RxAnimatorActivate: switches its object on when played in and, with an Out, off again after a random delay of
// game time; it never reports busy.
#pragma once

#include "animation/base/BaseRxAnimator.h"

namespace tovan {

class RxAnimatorActivate : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorActivate, BaseRxAnimator)

  /// Seconds of game time before switching off.
  float delay = 1.0f;
  /// Up to this many seconds are added to `delay`, drawn afresh for each Out.
  float randomRangeAdd = 0.0f;
  bool hasOut = false;

  bool HasOut() const override { return hasOut; }
  bool HasIn() const override { return true; }
  /// `delay` plus a draw in [0, randomRangeAdd].
  float RandomDelay() const;
  void SetActive(bool value);
  /// The base's reset, then hidden in every case.
  void ResetAnimation(bool setActive) override;

  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;
};

}  // namespace tovan
