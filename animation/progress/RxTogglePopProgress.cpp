// RxTogglePopProgress: the pop on scaled frame time; an overshoot at the top is reflected.
#include "animation/progress/RxTogglePopProgress.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace tovan {

void RxTogglePopProgress::Trigger(bool val) {
  // Clearing the flag before the base call lets a running ToggleAnim climb again from its present
  // progress on its next frame.
  if (val == _currentDirection) _turn = false;
  BaseRxToggleAnim::Trigger(val);
}

void RxTogglePopProgress::OnChangedProgress(bool reverse) { UpdateValue(reverse, _progress); }

engine::Routine RxTogglePopProgress::ToggleAnim(bool reverse) {
  _progress = 0.0f;
  _turn = false;
  SetIsTweening(true);
  _currentDirection = reverse;
  OnChangedProgress(reverse);
  if (delayStart > 0.0f) co_await engine::WaitForSeconds{delayStart};
  // The flag is read again after each wait, so clearing it elsewhere ends the pop.
  while (IsTweening()) {
    const float change = engine::Time::deltaTime() * speed;
    _progress += _turn ? -change : change;
    if (!_turn && _progress >= 1.0f) {
      // A progress of 1.2 becomes 0.8 and exactly 1 stays 1. The result is above 0, so the end
      // test below cannot fire in the same frame.
      _progress = 1.0f - std::fmod(_progress, 1.0f);
      _turn = true;
      if (delayAfterIn > 0.0f) co_await engine::WaitForSeconds{delayAfterIn};
    }
    if (_turn && _progress <= 0.0f) {
      _turn = false;
      _progress = 0.0f;
      SetIsTweening(false);
      co_return;
    }
    OnChangedProgress(reverse);
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
