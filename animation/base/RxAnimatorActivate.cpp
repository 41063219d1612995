// RxAnimatorActivate: show at the In, hide after a random game-time wait at the Out.
#include "animation/base/RxAnimatorActivate.h"

#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Shows and hides the object without any tween. The In is only the wait between OpenStillIn and
// CloseStillIn, and the Out waits a freshly drawn delay before hiding the object. The combined
// phase awaits the two in turn, so without hasOut it ends with the In and the object stays shown.
float RxAnimatorActivate::RandomDelay() const { return delay + engine::Random::Range(0.0f, randomRangeAdd); }

void RxAnimatorActivate::SetActive(bool value) { gameObject()->SetActive(value); }

void RxAnimatorActivate::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  // Runs after the base's reset, so the object ends hidden whatever setActive asked for.
  SetActive(false);
}

engine::Routine RxAnimatorActivate::ThisDoAnimate_In() {
  const float before = settings.DelayBeforeIn();
  co_await OpenStillIn(before);
  CloseStillIn(before);
}

engine::Routine RxAnimatorActivate::ThisDoAnimate_Out() {
  if (!hasOut) co_return;
  co_await engine::WaitForSeconds{RandomDelay()};
  if (settings.whenSoundStartIn == WhenSoundStart::OnFinishMove) StartInSound();
  SetActive(false);
  state = RxAnimatorState::Reset;
}

engine::Routine RxAnimatorActivate::ThisDoAnimate_InThenOut() {
  co_await ThisDoAnimate_In();
  co_await ThisDoAnimate_Out();
}

}  // namespace tovan
