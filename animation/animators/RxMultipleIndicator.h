// RxMultipleIndicator: a multiplier arrow swung by an idle animator; the multiple is chosen by where the arrow
// stands (its local x) when it is stopped.
#pragma once

#include "animation/animators/RxIdleAnimator.h"
#include "animation/tweens/RxTweenScript_MultipleIndicator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tovan {

class RxMultipleIndicator : public RxTweenScript_MultipleIndicator {
 public:
  TOVAN_TYPE(RxMultipleIndicator, RxTweenScript_MultipleIndicator)

  /// The swinging arrow.
  engine::Ref<RxIdleAnimator> idle;

  /// Kills this object's tweens, then stops the arrow.
  void StopTween() override {
    RxTweenScript_MultipleIndicator::StopTween();
    StopArrow();
  }
  void StopArrow() {
    if (idle) idle->Animator_Out();
  }
  /// The arrow's local x (0 without an arrow).
  float CompareValue() const override { return idle ? idle->transform()->localPosition().x : 0.0f; }
};

}  // namespace tovan
