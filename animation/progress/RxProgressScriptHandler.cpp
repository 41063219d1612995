// RxProgressScriptHandler: the first value fed is for one frame's time, the last for the full time or past it.
#include "animation/progress/RxProgressScriptHandler.h"

#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/engine/Time.h"

namespace tovan {

// Shared by both play modes. It leaves busy set and the state at MovingIn, so the awaiting routine
// must finish both.
engine::Routine RxProgressScriptHandler::Run() {
  CheckRegister();
  busy = true;
  state = RxAnimatorState::MovingIn;
  const float before = settings.DelayBeforeIn();
  if (before > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(before);
  if (settings.deactiveAfterOut) Activate();
  for (float t = 0.0f; t < time;) {
    // Time advances before the curve is read: with time 1 and frames of 0.4 s the curve is read at
    // 0.4, 0.8 and 1.2. A time of 0 or less feeds nothing.
    t += engine::Time::deltaTime();
    const float value = curve.Evaluate(t / time);
    for (const engine::Ref<ProgressScript>& progress : progresses) {
      if (progress) progress->OnChanged(value);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine RxProgressScriptHandler::ThisDoAnimate_In() {
  co_await Run();
  busy = false;
  state = RxAnimatorState::Idle;
}

// busy stays set through the closing delay and the deactivation, and the state ends at Reset
// rather than Idle.
engine::Routine RxProgressScriptHandler::ThisDoAnimate_InThenOut() {
  co_await Run();
  if (settings.delayAfterOut > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(settings.delayAfterOut);
  state = RxAnimatorState::Reset;
  if (settings.deactiveAfterOut) Deactivate();
  busy = false;
}

}  // namespace tovan
