// RxAnimatorSetActive: the waits are real time, so it plays while the game is paused.
#include "animation/timed/RxAnimatorSetActive.h"

#include "common/extensions/TimedRoutineUtilities.h"

namespace tovan {

// The argument is ignored on purpose: the object is hidden first, and the base reset is then given
// false, so a caller passing true still gets a hidden object.
void RxAnimatorSetActive::ResetAnimation(bool) {
  Deactivate();
  BaseRxAnimator::ResetAnimation(false);
}

engine::Routine RxAnimatorSetActive::ThisDoAnimate_In() {
  co_await TimedRoutineUtilities::WaitForRealTime(settings.DelayBeforeIn());
  Activate();
}

engine::Routine RxAnimatorSetActive::ThisDoAnimate_Out() {
  co_await TimedRoutineUtilities::WaitForRealTime(settings.delayAfterOut);
  Deactivate();
}

engine::Routine RxAnimatorSetActive::ThisDoAnimate_InThenOut() {
  // Hides at once, before the delay, so an object still showing from an earlier play is out of
  // sight while it waits.
  Deactivate();
  co_await TimedRoutineUtilities::WaitForRealTime(settings.DelayBeforeIn());
  Activate();
  co_await TimedRoutineUtilities::WaitForRealTime(settings.delayAfterOut);
  Deactivate();
}

}  // namespace tovan
