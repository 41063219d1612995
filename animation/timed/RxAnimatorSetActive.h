// RxAnimatorSetActive: shows and hides its object after the shared delays, on real time; every In starts hidden.
#pragma once

#include "animation/base/BaseRxAnimator.h"

namespace tovan {

class RxAnimatorSetActive : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorSetActive, BaseRxAnimator)

  bool HasIn() const override { return true; }
  bool HasOut() const override { return true; }
  /// Hidden whatever `setActive` says; the transform's tweens killed and the companions reset.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;
};

}  // namespace tovan
