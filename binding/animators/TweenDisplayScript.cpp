// TweenDisplayScript: the counting, the targets and the text.
#include "binding/animators/TweenDisplayScript.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "kernel/audio/AudioManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

// Turns a change of value into either an immediate SetTo or a timed count set up by DoAdd. When a
// count starts, trueValue jumps to the final number while displayValue follows tick by tick, and
// SetValue hands each shown number to the callback, the drawing and the progresses. SetTo and
// DoAdd both end the running timers first, so two counts never move displayValue at once. Inject
// and SetAll store the targets before the value, because progress and claims are measured against
// them.
std::vector<int> SetTargetData::GetTargets() const {
  // Checks the retriever only for the kinds that read it, so Manual works without one.
  auto need = [this]() -> const IntValueRetriever& {
    if (!retriever) throw std::out_of_range("setTargetData.retriever");
    return *retriever;
  };
  switch (setTarget) {
    case SetTargetType::ByRetriever:
      return {need()[retrieverIndex]};
    case SetTargetType::ByRetrieverArray:
      return need().GetArrayInt(retrieverIndex);
    case SetTargetType::ByRetrieverMultiTarget:
      return need().Values();
    case SetTargetType::Manual:
      return manualTargets;
    default:
      throw std::out_of_range("setTarget " + std::to_string(static_cast<int>(setTarget)));
  }
}

// A trueValue of 2147483640 plus 100 stops at 2147483647 instead of wrapping to a negative number.
int TweenDisplayScript::AddClamped(int val) const {
  const std::int64_t sum = static_cast<std::int64_t>(trueValue) + val;
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

void TweenDisplayScript::DisposeTimers() {
  _soundDisposable.Dispose();
  _scoreTweenDisposable.Dispose();
}

float TweenDisplayScript::DoAdd(int val) {
  // Zero counts as a decrease here: it ends a running count and shows trueValue at once. On this
  // path the components are told through Set, not Add.
  if (val <= 0 && instantSub) {
    SetTo(AddClamped(val));
    return 0.0f;
  }
  // Components get the whole change once, before the first tick, not the single steps.
  for (const auto& component : components) {
    if (component) component->Add(val);
  }
  DisposeTimers();
  const int interval = std::max(intervalTime, kMinIntervalTime);
  // Measured from the shown value, so a count that interrupts another goes on from where the
  // display stands: with 40 shown of a true 100, adding 20 counts 80.
  const std::int64_t distance = static_cast<std::int64_t>(trueValue) + val - displayValue;
  const std::int64_t a = distance < 0 ? -distance : distance;
  // Single precision on purpose: the step count of the defaults (30.000002 rounded up to 31) depends on it.
  const float perSecond = 1000.0f / static_cast<float>(interval);
  const int steps = std::max(1, engine::Mathf::CeilToInt(maxTimeTween * perSecond));
  // With the defaults (31 steps) a distance of 100 gives an add of 3, 33 ticks and a lastAdd of 1.
  // A distance of 5 gives 0 here, which becomes 1, so 5 ticks.
  int add = engine::Mathf::FloorToInt(static_cast<float>(a) / static_cast<float>(steps));
  if (add < 2) add = 1;
  const int ticks = std::abs(engine::Mathf::FloorToInt(static_cast<float>(a) / static_cast<float>(add)));
  const std::int64_t lastAdd = a - static_cast<std::int64_t>(add) * ticks;
  const int direction = distance <= 0 ? -1 : 1;
  const float period = static_cast<float>(interval) / 1000.0f;

  // Shared because the lambda cannot change a plain captured int, and because the counter must
  // outlive this call.
  auto emission = std::make_shared<int>(0);
  // The extra emission adds the remainder, so the count lands exactly: 33 times 3, then 1, makes
  // 100 after 34 emissions, or 0.34 seconds.
  _scoreTweenDisposable = rx::Interval(period, engine::TimerClock::Unscaled)
                              .Take(ticks + 1)
                              .TakeUntilDisable(this)
                              .Subscribe([this, emission, ticks, add, lastAdd, direction](long) {
                                const std::int64_t step = *emission == ticks ? lastAdd : add;
                                ++*emission;
                                const std::int64_t next = static_cast<std::int64_t>(displayValue) + direction * step;
                                displayValue = static_cast<int>(std::clamp<std::int64_t>(next, INT_MIN, INT_MAX));
                                SetValue();
                                ProgressInt(displayValue);
                              });
  std::ignore = DisposeWith(_scoreTweenDisposable, *this);
  const float duration = period * static_cast<float>(ticks + 1);
  if (scoreSound != 0) {
    const float soundTime = std::max(scoreSoundTime, kMinScoreSoundTime);
    // A count of 0.34 seconds with a sound every 0.2 seconds plays twice.
    const int plays = engine::Mathf::CeilToInt(duration / soundTime);
    _soundDisposable = rx::Interval(soundTime, engine::TimerClock::Unscaled)
                           .Take(plays)
                           .TakeUntilDisable(this)
                           .Subscribe([this](long) {
                             if (tovan::AudioManager* audio = AudioManager()) audio->Play(scoreSound);
                           });
    std::ignore = DisposeWith(_soundDisposable, *this);
  }
  // Set only now because the distance above needs the old value. From here on trueValue is final,
  // even if the count is cut short.
  trueValue = AddClamped(val);
  return duration;
}

// Turns the absolute goal into a change for the virtual DoAdd: from a true 70, a goal of 100 adds
// 30. The 64-bit difference is clamped because two ints can lie further apart than an int can
// hold.
float TweenDisplayScript::TweenTo(int val) {
  _onValueUpdate = nullptr;
  return DoAdd(
      static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(val) - trueValue, INT_MIN, INT_MAX)));
}

float TweenDisplayScript::TweenToWithAction(int val, std::function<void(int)> onUpdate) {
  // Stays set after the count: later DoAdd and SetTo calls still report to it until TweenTo clears
  // it or another callback replaces it.
  _onValueUpdate = std::move(onUpdate);
  return DoAdd(
      static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(val) - trueValue, INT_MIN, INT_MAX)));
}

void TweenDisplayScript::SetTo(int value) {
  // The timers end first, or a later tick would move the display away from the new value.
  DisposeTimers();
  trueValue = value;
  displayValue = value;
  SetValue();
  for (const auto& component : components) {
    if (component) component->Set(trueValue);
  }
}

float TweenDisplayScript::Handler(TweenCommand command) {
  switch (command.TweenType) {
    case TextTweenType::Set:
      SetTo(command.Value);
      return 0.0f;
    case TextTweenType::Add:
      return DoAdd(command.Value);
    case TextTweenType::TweenTo:
      return TweenTo(command.Value);
  }
  // Reached only by a number cast to the enum that matches no case.
  throw std::out_of_range("TweenType " + std::to_string(static_cast<int>(command.TweenType)));
}

// With 40 shown, 60 raises the display and 30 changes nothing.
void TweenDisplayScript::SetMax(int data) {
  if (displayValue >= data) return;
  displayValue = data;
  SetValue();
}

void TweenDisplayScript::ResetValue(int /*value*/) { SetTo(0); }
void TweenDisplayScript::ResetValue2(int /*value*/) { SetTo(0); }
void TweenDisplayScript::ResetValue3(int /*value*/) { SetTo(0); }

void TweenDisplayScript::SetValue() {
  if (_onValueUpdate) _onValueUpdate(displayValue);
  SetDisplayValue(displayValue);
  ProgressInt(displayValue);
}

void TweenDisplayScript::ProgressInt(int i) {
  for (const auto& progress : intProgresses) {
    if (progress) progress->OnChanged(i);
  }
  TovanExtensions::OnChanged(displayValueBindings, i);
}

void TweenDisplayScript::SetTarget(int data) {
  // Replaces the whole list, so TargetValue() returns this single number.
  targets = {data};
  for (const auto& progress : intProgresses) {
    if (progress) progress->SetTarget(data);
  }
}

void TweenDisplayScript::SetTargets(const std::vector<int>& data) {
  targets = data;
  // Hides every bar and binding first, so those beyond the end of a shorter new list stay hidden.
  for (const auto& bar : targetProgressScript) {
    if (bar) bar->gameObject()->SetActive(false);
  }
  for (const auto& binding : targetIndexScript) {
    if (binding) binding->gameObject()->SetActive(false);
  }
  const int target = TargetValue();
  for (std::size_t i = 0; i < data.size() && i < targetProgressScript.size(); ++i) {
    if (!targetProgressScript[i]) continue;
    targetProgressScript[i]->gameObject()->SetActive(true);
    // Each bar shows its milestone's place on the way to the last one: 10, 50 and 100 give 0.1,
    // 0.5 and 1. A last target of 0 would divide by zero, so it gives 0.
    targetProgressScript[i]->OnChanged(target == 0 ? 0.0f : static_cast<float>(data[i]) / static_cast<float>(target));
  }
  for (std::size_t i = 0; i < data.size() && i < targetIndexScript.size(); ++i) {
    if (!targetIndexScript[i]) continue;
    targetIndexScript[i]->gameObject()->SetActive(true);
    targetIndexScript[i]->OnChanged(data[i]);
  }
  for (const auto& progress : intProgresses) {
    if (progress) progress->SetTarget(target);
  }
}

void TweenDisplayScript::Inject(const std::vector<int>& data, int initValue) {
  SetTargets(data);
  for (const auto& progress : intProgresses) {
    if (progress) progress->SetTarget(TargetValue());
  }
  SetTo(initValue);
}

void TweenDisplayScript::SetAll(const std::vector<int>& data, int initValue, int claimed, bool checkFinishTarget) {
  engine::Debug::Log(engine::Format("tovan{0}-{1}-{2}", data.size(), initValue, claimed), this);
  SetTargets(data);
  SetTo(initValue);
  SetClaimed(claimed);
  // Runs last because it compares the new value with the new targets and the new claimed index.
  if (checkFinishTarget) CheckFinishTarget();
}

void TweenDisplayScript::SetClaimed(int claimed) {
  claimedTarget = claimed;
  UpdateClaimed();
}

void TweenDisplayScript::UpdateClaimed() {
  for (std::size_t i = 0; i < claimedToggles.size(); ++i) {
    // The cast keeps the comparison signed: as an unsigned number, the -1 for none would turn
    // every toggle on. A claimedTarget of 1 turns on toggles 0 and 1.
    if (claimedToggles[i]) claimedToggles[i]->OnChanged(claimedTarget >= static_cast<int>(i));
  }
}

// With targets 10, 50 and 100, a true value of 60 and nothing claimed, reached is 1: the first
// call claims index 0, the second index 1, and a third returns early.
void TweenDisplayScript::CheckFinishTarget() {
  int reached = -1;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (trueValue >= targets[i]) reached = static_cast<int>(i);
  }
  if (claimedTarget >= reached) return;
  ++claimedTarget;
  if (triggerClaimTarget) triggerClaimTarget->OnChanged(claimedTarget);
  UpdateClaimed();
  // The early return above means this runs only in the call that claims the last target, not in
  // later checks.
  if (claimedTarget == static_cast<int>(targets.size()) - 1) {
    TovanExtensions::OnChanged(onFinishAllTargets, true);
    if (onFinish) onFinish(true);
  }
}

void TweenDisplayScript::CheckKernelLoaded() {
  BaseFrameworkView::CheckKernelLoaded();
  // GetTargets throws for InjectByOther, hence the test. Passing trueValue keeps the value, but
  // Inject ends in SetTo, so a running base count jumps to its end.
  if (setTargetData.setTarget != SetTargetType::InjectByOther) Inject(setTargetData.GetTargets(), trueValue);
}

void TweenDisplayScript::OnEnable() {
  BaseFrameworkView::OnEnable();
  rx::IntReactiveProperty* property = tweenOnEnable ? tweenOnEnable->GetProperty() : nullptr;
  if (!property) return;
  DisposeTimers();
  // Brings trueValue to 0 as well, so that the property's value, added next, is also the final
  // value.
  SetTo(0);
  DoAdd(property->Value());
}

void TweenDisplayScript::OnDisable() {
  DisposeTimers();
  BaseFrameworkView::OnDisable();
}

std::string TweenDisplayText::DisplayText(int value) const {
  // Tested before any formatting, so the exclusion text appears without displayFormat around it:
  // by default -100 shows a single dot.
  if (value == excludeCase.value) return excludeCase.text;
  return engine::Format(displayFormat, engine::ToString(value, toStringFormat));
}

void TweenDisplayText::SetDisplayValue(int value) {
  if (text) text->SetText(DisplayText(value));
}

}  // namespace tovan
