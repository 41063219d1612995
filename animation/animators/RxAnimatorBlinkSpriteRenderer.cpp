// RxAnimatorBlinkSpriteRenderer: the blink routine.
#include "animation/animators/RxAnimatorBlinkSpriteRenderer.h"

#include <limits>

#include "platform/tween/Shortcuts.h"

namespace tovan {

void RxAnimatorBlinkSpriteRenderer::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  if (spriteRenderer) spriteRenderer->color.a = 1.0f;
}

engine::Routine RxAnimatorBlinkSpriteRenderer::ThisDoAnimate_In() {
  const int blinks = loop > 0 ? loop : std::numeric_limits<int>::max();
  for (int i = 0; i < blinks && spriteRenderer; ++i) {
    // Out and back as one tween; even a time of 0 completes a tween step later, so blinks never hold the frame.
    tween::Tween blink = tween::DOFade(spriteRenderer.Get(), fadeTo, time).SetLoops(2, tween::LoopType::Yoyo);
    if (useCurve) blink.SetEase(curve);
    co_await blink.WaitForCompletion();
    if (delayEach > 0.0f) co_await engine::WaitForSeconds{delayEach};
  }
}

}  // namespace tovan
