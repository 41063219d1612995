// RxAnimatorPopFloatBinding: the up-hold-down routine.
#include "animation/animators/RxAnimatorPopFloatBinding.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "common/extensions/IDisposableContainer.h"
#include "platform/engine/Time.h"

namespace tovan {

void RxAnimatorPopFloatBinding::Register() {
  BaseRxAnimator::Register();
  if (std::optional<rx::Disposable> following = property.Init()) std::ignore = DisposeWith(*following, *this);
}

void RxAnimatorPopFloatBinding::StartAction() {
  // Ignored as a whole while a pop runs: clearing the direction then would send a falling value back up.
  if (_isTweening) return;
  _reverse = false;
  Animator_In();
}

void RxAnimatorPopFloatBinding::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  _isTweening = false;
  _reverse = false;
  property.SetValue(0.0f);
}

void RxAnimatorPopFloatBinding::OnChanged() {
  const float value = property.Value();
  for (const auto& progress : progressScripts) {
    if (progress) progress->OnChanged(value);
  }
}

engine::Routine RxAnimatorPopFloatBinding::ThisDoAnimate_In() {
  _isTweening = true;
  OnChanged();
  co_await engine::WaitForSeconds{settings.DelayBeforeIn()};
  _reverse = false;
  while (_isTweening) {
    const float step = speed * engine::Time::deltaTime();
    float value = property.Value() + (_reverse ? -step : step);
    if (!_reverse && value >= 1.0f) {
      // The overshoot is folded back below the top: 1.03 shows as 0.97.
      property.SetValue(1.0f - std::fmod(value, 1.0f));
      _reverse = true;
      if (delayAfter > 0.0f) co_await engine::WaitForSeconds{delayAfter};
      continue;
    }
    if (_reverse && value <= 0.0f) {
      _reverse = false;
      property.SetValue(0.0f);
      _isTweening = false;
      OnChanged();
      co_return;
    }
    property.SetValue(value);
    OnChanged();
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
