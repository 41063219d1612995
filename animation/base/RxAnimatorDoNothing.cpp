// RxAnimatorDoNothing: the held In and the one-frame Out.
#include "animation/base/RxAnimatorDoNothing.h"

namespace tovan {

engine::Routine RxAnimatorDoNothing::ThisDoAnimate_In() {
  const float before = settings.DelayBeforeIn();
  co_await OpenStillIn(before);
  co_await engine::WaitForSeconds{timeIn};
  CloseStillIn(before);
}

engine::Routine RxAnimatorDoNothing::ThisDoAnimate_Out() {
  co_await engine::NextFrame{};
  if (settings.deactiveAfterOut) Deactivate();
}

}  // namespace tovan
