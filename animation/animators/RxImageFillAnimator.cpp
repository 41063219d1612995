// RxImageFillAnimator: the fill routine.
#include "animation/animators/RxImageFillAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tovan {

void RxImageFillAnimator::SetFill(float amount) {
  if (_image) _image->SetFillAmount(amount);
}

void RxImageFillAnimator::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  // Looked up only while unset, so an image assigned beforehand is kept.
  if (!_image) _image = gameObject()->GetComponent<engine::ui::Image>();
  SetFill(settings.reverse ? 1.0f : 0.0f);
  state = RxAnimatorState::Reset;
}

engine::Routine RxImageFillAnimator::ThisDoAnimate_In() {
  co_await engine::WaitForSeconds{delayBefore};
  const float from = settings.reverse ? 1.0f : 0.0f;
  const float to = 1.0f - from;
  // A fillTime of 0 skips the loop, so the division by it never happens and the fill goes straight
  // to its end.
  for (float t = 0.0f; t < fillTime;) {
    t += engine::Time::deltaTime();
    // With `reverse`, a curve value of 0.25 gives a fill of 0.75.
    SetFill(from + (to - from) * engine::Mathf::Clamp01(animationCurve.Evaluate(t / fillTime)));
    co_await engine::WaitForEndOfFrame{};
  }
  // Sets the exact end, since the curve need not finish at 1.
  SetFill(to);
  co_await engine::WaitForSeconds{delayAfter};
}

engine::Routine RxImageFillAnimator::ThisDoAnimate_InThenOut() { co_await ThisDoAnimate_In(); }

}  // namespace tovan
