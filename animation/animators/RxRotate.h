// RxRotate: turns its object the short way to one set of Euler angles on In and to another on Out, on the tween
// clock (game time).
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "kernel/settings/GameSetting.h"

namespace tovan {

class RxRotate : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxRotate, BaseRxAnimator)

  /// Only answer HasIn and HasOut; they do not gate the routines.
  bool activeIn = false;
  /// x, y, z: Euler degrees; time in seconds; ease.
  AnimationData eulerIn{false, 0.0f, 90.0f, 0.0f, 1.0f, engine::Ease::Linear};
  bool activeOut = false;
  AnimationData eulerOut{false, 0.0f, 0.0f, 0.0f, 1.0f, engine::Ease::Linear};

  bool HasOut() const override { return activeOut; }
  bool HasIn() const override { return activeIn; }
  /// Back to no turn at once.
  void ResetAnimation(bool setActive) override;
  /// The turn, then the after-in action.
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;

 private:
  engine::Routine TurnTo(const AnimationData& to);
};

}  // namespace tovan
