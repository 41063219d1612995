// RxResizeAnimator: the timed size changes.
#include "animation/animators/RxResizeAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"

namespace tovan {

// Drives a rectangle's size from a configured start to the size stored at registration, which is
// the end point of both In and Out. The phases are built from two shared routines, GrowIn and
// ChangeOut, which step through Resize and SetSize. In-then-Out chains the two, and busy stays set
// until the last one finishes.
void RxResizeAnimator::Register() {
  BaseRxAnimator::Register();
  _rectTransform = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (_rectTransform) _originSize = _rectTransform->sizeDelta();
}

void RxResizeAnimator::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  if (_rectTransform) _rectTransform->SetSizeDelta(ResizeInSize);
}

void RxResizeAnimator::SetSize(engine::Vector2 from, float t, float seconds) {
  if (!_rectTransform) return;
  // A change of no length is already at its end instead of dividing by zero.
  const float ratio = seconds > 0.0f ? engine::Mathf::Clamp01(t / seconds) : 1.0f;
  // From width 100 to a designed 300, 0.1 seconds into a 0.5 second change gives ratio 0.2 and
  // width 140.
  _rectTransform->SetSizeDelta(from + (_originSize - from) * ratio);
}

engine::Routine RxResizeAnimator::Resize(engine::Vector2 from, float seconds) {
  for (float t = 0.0f; t < seconds;) {
    // Time is added before the wait, so the first step already moves off the start size. The step
    // that passes `seconds` is clamped by SetSize and lands exactly on the designed size.
    t += engine::Time::deltaTime();
    co_await engine::WaitForEndOfFrame{};
    SetSize(from, t, seconds);
  }
}

engine::Routine RxResizeAnimator::GrowIn() {
  // Registration has to come before any resizing, because it stores the current size as the
  // designed one.
  CheckRegister();
  busy = true;
  state = RxAnimatorState::MovingIn;
  if (settings.deactiveAfterOut) Activate();
  co_await engine::WaitForSeconds{settings.DelayBeforeIn()};
  co_await engine::WaitForSeconds{ResizeInDelay};
  co_await Resize(ResizeInSize, ResizeInTime);
  // Resize runs no step when ResizeInTime is 0 or less; this call still brings the rectangle to
  // its designed size.
  SetSize(ResizeInSize, ResizeInTime, ResizeInTime);
  co_await engine::WaitForSeconds{ResizeInDelayAfter};
}

engine::Routine RxResizeAnimator::ChangeOut() {
  co_await engine::WaitForSeconds{settings.delayAfterOut};
  co_await engine::WaitForSeconds{ResizeOutDelay};
  co_await Resize(ResizeOutSize, ResizeOutTime);
  co_await engine::WaitForSeconds{ResizeOutDelayAfter};
  state = RxAnimatorState::Reset;
  if (settings.deactiveAfterOut) Deactivate();
  busy = false;
}

engine::Routine RxResizeAnimator::ThisDoAnimate_In() {
  co_await GrowIn();
  // GrowIn leaves busy set and the state at MovingIn, so that In-then-Out can go on without a gap;
  // a plain In ends them here.
  busy = false;
  state = RxAnimatorState::Idle;
}

engine::Routine RxResizeAnimator::ThisDoAnimate_Out() {
  CheckRegister();
  state = RxAnimatorState::MovingOut;
  busy = true;
  co_await ChangeOut();
}

engine::Routine RxResizeAnimator::ThisDoAnimate_InThenOut() {
  co_await GrowIn();
  co_await ChangeOut();
}

}  // namespace tovan
