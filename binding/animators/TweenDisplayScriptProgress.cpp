// TweenDisplayScriptProgress: the frame-driven count.
#include "binding/animators/TweenDisplayScriptProgress.h"

#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/Time.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

// Replaces the base's timers with one coroutine, Counting, that works off _add frame by frame.
// DoAdd puts each counted change into _add and starts Counting only if none is running, so _busy
// must be cleared whenever the coroutine ends or is stopped. Bars receive the value as a fraction
// of the last target, and the reset methods can move the bars alone while the number stays at 0.
float TweenDisplayScriptProgress::Fraction(float value, float whenNoTarget) const {
  const int target = TargetValue();
  return target <= 0 ? whenNoTarget : value / static_cast<float>(target);
}

void TweenDisplayScriptProgress::Progress(float t) {
  for (const auto& bar : progresses) {
    if (bar) bar->OnChanged(t);
  }
}

void TweenDisplayScriptProgress::SetDisplayValue(int value) {
  Progress(Fraction(static_cast<float>(value), 1.0f));
  ProgressInt(value);
}

// The base call already draws through SetDisplayValue, which fills the bars when there is no
// positive target. The second Progress empties them in that case; with a target of 200, a value of
// 50 gives 0.25 both times.
void TweenDisplayScriptProgress::SetTo(int value) {
  TweenDisplayScript::SetTo(value);
  Progress(Fraction(static_cast<float>(value), 0.0f));
  ProgressInt(displayValue);
}

void TweenDisplayScriptProgress::Start() {
  TweenDisplayScript::Start();
  TovanExtensions::OnChanged(toggleOnTweens, false);
}

void TweenDisplayScriptProgress::OnDisable() {
  StopAllCoroutines();
  // A stopped Counting never reaches its own last lines. If _busy stayed true, no later DoAdd
  // would start a count.
  _busy = false;
  TweenDisplayScript::OnDisable();
}

float TweenDisplayScriptProgress::DoAdd(int val) {
  // Must come before the change: it may call SetTo with trueValue, which here is still the old
  // value.
  CheckKernelLoaded();
  if (val < 0 && instantSub) {
    SetTo(AddClamped(val));
    return 0.0f;
  }
  _add += static_cast<float>(val);
  trueValue = AddClamped(val);
  // While inactive, only _add and trueValue change; the next count started while active covers the
  // sum.
  if (!_busy && isActiveAndEnabled()) StartCoroutine(Counting());
  return 0.0f;
}

engine::Routine TweenDisplayScriptProgress::Counting() {
  _busy = true;
  TovanExtensions::OnChanged(toggleOnTweens, true);
  TovanExtensions::OnChanged(onTweenAnimComplete, false);
  for (float waited = 0.0f; waited < delay; waited += engine::Time::deltaTime()) co_await engine::NextFrame{};
  // Kept as a float because a frame often moves less than one unit: speed 10 at 0.02 seconds is
  // 0.2, which an int would drop every time.
  float display = static_cast<float>(displayValue);
  if (_onValueUpdate) _onValueUpdate(displayValue);
  float sp = speed;
  while (_add > 0.0f) {
    const float dt = engine::Time::deltaTime();
    const float step = dt * sp;
    // Raises the local speed only, after this frame's step was taken, so the next count starts
    // from `speed` again.
    if (velocity > 0.01f) sp += velocity * dt;
    _add -= step;
    display += step;
    Progress(Fraction(display, 1.0f));
    const int shown = static_cast<int>(display);
    const bool changed = shown != displayValue;
    displayValue = shown;
    ProgressInt(displayValue);
    if (changed && _onValueUpdate) _onValueUpdate(displayValue);
    co_await engine::NextFrame{};
  }
  // Serves decreases when instantSub is off, and also an overshoot from above: 0.1 left minus a
  // step of 0.2 leaves -0.1.
  while (_add < 0.0f) {
    const float step = engine::Time::deltaTime() * speed;
    _add += step;
    display -= step;
    Progress(Fraction(display, 1.0f));
    displayValue = static_cast<int>(display);
    ProgressInt(displayValue);
    co_await engine::NextFrame{};
  }
  // The last step may pass the true value by part of a step: the count ends on the true value.
  displayValue = trueValue;
  Progress(Fraction(static_cast<float>(trueValue), 1.0f));
  ProgressInt(displayValue);
  CheckFinishTarget();
  TovanExtensions::OnChanged(onTweenAnimComplete, true);
  TovanExtensions::OnChanged(toggleOnTweens, false);
  _add = 0.0f;
  _busy = false;
}

// Here `speed` means fractions per second, so at 10 a full bar takes 0.1 seconds. The final call
// sets the exact end.
engine::Routine TweenDisplayScriptProgress::BarsTo(float to) {
  for (float t = 0.0f; t < to; t += engine::Time::deltaTime() * speed) {
    Progress(t);
    co_await engine::NextFrame{};
  }
  Progress(to);
}

engine::Routine TweenDisplayScriptProgress::BarsOver(float to) {
  // A `time` of 0 skips the loop, so the division below never sees it.
  for (float t = 0.0f; t < time;) {
    t += engine::Time::deltaTime();
    Progress(t / time * to);
    co_await engine::NextFrame{};
  }
}

void TweenDisplayScriptProgress::ResetValue(int value) {
  SetTo(0);
  if (isActiveAndEnabled()) StartCoroutine(BarsTo(Fraction(static_cast<float>(value), 0.0f)));
}

void TweenDisplayScriptProgress::ResetValue2(int value) {
  SetTo(0);
  const float to = Fraction(static_cast<float>(value), 0.0f);
  // Not ended by disabling: it runs on the light-weight runner, tied to the view's disposer.
  std::ignore =
      DisposeWith(rx::FromMicroCoroutine([this, to] { return BarsOver(to); }).Subscribe([](rx::Unit) {}), *this);
}

void TweenDisplayScriptProgress::ResetValue3(int value) {
  SetTo(0);
  DoAdd(value);
}

}  // namespace tovan
