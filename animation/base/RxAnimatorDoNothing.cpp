// RxAnimatorDoNothing: the held In and the one-frame Out.
#include "animation/base/RxAnimatorDoNothing.h"

#include "common/extensions/TimedRoutineUtilities.h"

namespace tovan {

engine::Routine RxAnimatorDoNothing::ThisDoAnimate_In() {
  CheckRegister();
  TriggerStartParticle();
  state = RxAnimatorState::MovingIn;
  float before = settings.DelayBeforeIn();
  if (before > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(before);
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  if (settings.deactiveAfterOut) Activate();
  co_await engine::WaitForSeconds{timeIn};
  TriggerAfterInParticle(before - settings.particleTimeAdjust);
  PublishAfterInCallBack();
  state = RxAnimatorState::Idle;
}

engine::Routine RxAnimatorDoNothing::ThisDoAnimate_Out() {
  co_await engine::NextFrame{};
  if (settings.deactiveAfterOut) Deactivate();
}

}  // namespace tovan
