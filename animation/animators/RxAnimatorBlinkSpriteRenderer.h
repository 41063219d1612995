// RxAnimatorBlinkSpriteRenderer: blinks a sprite by fading it out and back a number of times (endless by default),
// on the tween clock (game time).
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

class RxAnimatorBlinkSpriteRenderer : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorBlinkSpriteRenderer, BaseRxAnimator)

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  /// Blinks; 0 or less is practically endless (2147483647).
  int loop = -1;
  /// Seconds of half a blink.
  float time = 0.3f;
  /// Seconds of game time after each blink.
  float delayEach = 0.0f;
  float fadeTo = 0.0f;
  bool useCurve = false;
  engine::AnimationCurve curve;

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// The sprite back to full alpha.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

}  // namespace tovan
