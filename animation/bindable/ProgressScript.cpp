// ProgressScript and ProgressScriptInt: the value chains and the animated rise.
#include "animation/bindable/ProgressScript.h"

#include <algorithm>

#include "animation/tweens/ValueTweenExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

float ProgressFraction(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

void ProgressScript::OnChanged(float value) {
  Trigger(value);
  for (const auto& other : others) {
    if (other) other->OnChanged(value);
  }
}

void ProgressScript::OnChangedTween(float value, float time) {
  const float from = _last;
  _last = value;
  _tween.Stop();
  if (value > from && useSpeed.value2) time = std::max((value - from) / 100.0f, timeClamp);
  // A rise needs a time to animate over and a running object to animate on; otherwise it shows at once.
  if (value > from && time > 0.0f && gameObject()->activeInHierarchy()) {
    _tween = StartCoroutine(TovanExtensions::IEDoValue(
        from, value, time, [this](float step) { OnChanged(step); }, 0.0f));
    return;
  }
  OnChanged(value);
}

void ProgressScript::OnProgress100(int percent) { OnChanged(static_cast<float>(percent) / 100.0f); }

void ProgressScript::TriggerToggle(float value, bool reverse) {
  for (const auto& other : others) {
    if (other) other->TriggerToggle(value, reverse);
  }
}

void ProgressScriptInt::OnChanged(int value) {
  _last = value;
  for (const auto& progress : intProgresses) {
    if (progress) progress->OnChanged(value);
  }
  Trigger(value);
  const float fraction = ProgressFraction(value, Target());
  for (const auto& progress : progresses) {
    if (progress) progress->OnChanged(fraction);
  }
}

}  // namespace tovan
