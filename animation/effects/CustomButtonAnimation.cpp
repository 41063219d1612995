// CustomButtonAnimation: the press scale.
#include "animation/effects/CustomButtonAnimation.h"

#include <cmath>

#include "animation/base/RxAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan {

// A null target still gets an entry in _startScales, because Set and Scale pair the two lists by
// index. The rest scales are taken once, here, so later changes to a target's scale or to
// `targets` are not picked up.
void CustomButtonAnimation::Awake() {
  ToggleScript::Awake();
  const bool fixed = fixStartScaleOne || gameObject()->GetComponent<RxAnimator>() != nullptr;
  _realTargets = targets;
  if (_realTargets.empty()) _realTargets.emplace_back(transform());
  _startScales.clear();
  for (const auto& target : _realTargets) {
    _startScales.push_back(fixed || !target ? startScale : target->localScale());
  }
}

// Blends from the stored rest scale, not the current one, so repeated calls do not accumulate:
// rest 1.0 and scaleOut 1.1 give 1.05 at t = 0.5.
void CustomButtonAnimation::Set(float t) {
  t = engine::Mathf::Clamp01(t);
  for (std::size_t i = 0; i < _realTargets.size(); ++i) {
    if (_realTargets[i]) _realTargets[i]->SetLocalScale(_startScales[i] + (scaleOut - _startScales[i]) * t);
  }
}

void CustomButtonAnimation::Rest() {
  _tween.Dispose();
  // A change cut off here never reaches its end: without this the next press would be ignored as still running,
  // and with useLast a press repeating the value before the cut would be ignored too.
  busy = false;
  _last = false;
  SetCurrentValue(false);
  Set(0.0f);
}

void CustomButtonAnimation::OnEnable() {
  ToggleScript::OnEnable();
  Rest();
}

void CustomButtonAnimation::OnDisable() {
  Rest();
  ToggleScript::OnDisable();
}

void CustomButtonAnimation::Trigger(bool val) {
  if (useLast) {
    if (val == _last) return;
    _last = val;
  }
  // The jump also cancels a running change and clears `busy`, which the cancelled routine can no
  // longer do itself.
  if (custom) {
    _tween.Dispose();
    _t = val ? 1.0f : 0.0f;
    Set(_t);
    busy = false;
    return;
  }
  if (busy) return;
  _tween.Dispose();
  engine::Ref<CustomButtonAnimation> self(this);
  _tween = rx::FromMicroCoroutine([self]() -> engine::Routine { return self->Scale(); })
               .TakeUntilDisable(this)
               .Subscribe([](const rx::Unit&) {});
}

// Starts from the end opposite to the toggle's value and reads that value again every frame, so a
// flip midway reverses the movement from where it stands. That is why Trigger can ignore calls
// while `busy` is set.
engine::Routine CustomButtonAnimation::Scale() {
  busy = true;
  _t = CurrentValue() ? 0.0f : 1.0f;
  Set(_t);
  co_await engine::NextFrame{};
  while ((CurrentValue() && _t < 1.0f) || (!CurrentValue() && _t > 0.0f)) {
    // Growing with `time` 0.05 and frames of 0.02 s gives steps of 0.4, so _t runs 0.4, 0.8, then
    // 1.2, which is snapped to 1. A `time` of 0 or less makes the step 1 and finishes in one pass.
    const float step = time > 0.0f ? engine::Time::unscaledDeltaTime() / time : 1.0f;
    _t += CurrentValue() ? step : -step;
    if (std::abs(_t) >= 1.0f) _t = CurrentValue() ? 1.0f : 0.0f;
    Set(_t);
    co_await engine::NextFrame{};
  }
  if (_t <= 0.01f) {
    for (std::size_t i = 0; i < _realTargets.size(); ++i) {
      if (_realTargets[i]) _realTargets[i]->SetLocalScale(_startScales[i]);
    }
  }
  busy = false;
}

void CustomButtonAnimation::OnPointerEnter(engine::ui::PointerEventData&) { OnChanged(true); }
void CustomButtonAnimation::OnPointerExit(engine::ui::PointerEventData&) { OnChanged(false); }
void CustomButtonAnimation::OnPointerDown(engine::ui::PointerEventData&) { OnChanged(true); }
void CustomButtonAnimation::OnPointerClick(engine::ui::PointerEventData&) { OnChanged(true); }

}  // namespace tovan
