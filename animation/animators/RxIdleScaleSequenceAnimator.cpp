// RxIdleScaleSequenceAnimator: the reset, the detached cycle and the Out.
#include "animation/animators/RxIdleScaleSequenceAnimator.h"

#include "animation/animators/DetachedLoop.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

void RxIdleScaleSequenceAnimator::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  _stop = true;
  if (sequences.size() >= 2) transform()->SetLocalScale(sequences[0].value);
}

engine::Routine RxIdleScaleSequenceAnimator::ThisDoAnimate_In() {
  ResetAnimation(false);
  StartDetachedLoop(*this, &RxIdleScaleSequenceAnimator::DoAnimate_Loop);
  co_await engine::NextFrame{};
}

engine::Routine RxIdleScaleSequenceAnimator::DoAnimate_Loop() {
  CheckRegister();
  busy = true;
  state = RxAnimatorState::MovingIn;
  if (settings.deactiveAfterOut) Activate();
  co_await engine::WaitForSeconds{settings.DelayBeforeIn()};
  _stop = false;
  if (sequences.size() < 2) co_return;
  for (std::size_t i = 1; !_stop; i = (i + 1) % sequences.size()) {
    const ScaleSequenceData& leg = sequences[i];
    // A leg of 0 s still completes a tween step later, so a cycle of zero times takes a frame per leg.
    co_await tween::DOScale(transform(), leg.value, leg.time).SetEase(leg.curve).WaitForCompletion();
  }
}

engine::Routine RxIdleScaleSequenceAnimator::ThisDoAnimate_Out() {
  co_await engine::WaitForSeconds{waitToOut};
  _stop = true;
  ResetAnimation(false);
  busy = false;
  state = RxAnimatorState::Idle;
}

}  // namespace tovan
