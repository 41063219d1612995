// RxRotate: the turns.
#include "animation/animators/RxRotate.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

// Turns the object with one tween per phase, each awaited to its end, so a phase lasts as long as
// its turn. In and Out differ only in the AnimationData they hand to TurnTo.
void RxRotate::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

engine::Routine RxRotate::TurnTo(const AnimationData& to) {
  co_await tween::DOLocalRotate(transform(), to.vec(), to.time, tween::RotateMode::Fast)
      .SetEase(to.ease)
      .WaitForCompletion();
}

engine::Routine RxRotate::ThisDoAnimate_In() {
  co_await TurnTo(eulerIn);
  InvokeAfterInAction();
}

engine::Routine RxRotate::ThisDoAnimate_Out() { co_await TurnTo(eulerOut); }

engine::Routine RxRotate::ThisDoAnimate_InThenOut() {
  // Awaiting the whole In makes the after-in action run before the turn out begins.
  co_await ThisDoAnimate_In();
  co_await TurnTo(eulerOut);
}

}  // namespace tovan
