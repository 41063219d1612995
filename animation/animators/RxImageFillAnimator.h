// RxImageFillAnimator: fills a UI image from empty to full along a curve on game time (from full to empty when the
// shared `reverse` is set, which also swaps its In and Out).
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

class RxImageFillAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxImageFillAnimator, BaseRxAnimator)

  /// Seconds of game time of the fill.
  float fillTime = 3.0f;
  /// Seconds of game time before (at least a frame) and after the fill.
  float delayBefore = 0.0f;
  float delayAfter = 0.0f;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// Empty (full with `reverse`); the image is found on the object at the first reset when not set.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override;

  engine::Ref<engine::ui::Image> _image;

 private:
  void SetFill(float amount);
};

}  // namespace tovan
