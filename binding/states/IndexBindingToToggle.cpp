// IndexBindingToToggle: the outcome of the comparisons and where it goes.
#include "binding/states/IndexBindingToToggle.h"

#include <algorithm>

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace tovan {

bool IndexBindingToToggle::GetToggle(int v) const {
  if (std::find(excepts.begin(), excepts.end(), v) != excepts.end()) return false;
  // The operated value serves the default and the and-comparisons, the raw one the or-comparisons.
  // With Divide by 10, a value of 25 is tested as 2 by the former and as 25 by the latter.
  const int op = GetOperatedValue(v);
  const bool pass = defaultCompare.GetResult(op);
  // An empty and-list fails nothing and an empty or-list passes nothing, so the default comparison
  // then decides alone.
  const bool andFail = std::any_of(otherAndCompare.begin(), otherAndCompare.end(),
                                   [op](const MathCompareData& compare) { return !compare.GetResult(op); });
  const bool orPass = std::any_of(otherOrCompare.begin(), otherOrCompare.end(),
                                  [v](const MathCompareData& compare) { return compare.GetResult(v); });
  // Reversed last, over the combined outcome, so `reverse` also turns a passing or-comparison into
  // off.
  return ((pass && !andFail) || orPass) != reverse;
}

void IndexBindingToToggle::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const bool on = GetToggle(computedValue);
  if (on) TovanExtensions::OnChanged(othersWhenOn, computedValue);
  TovanExtensions::OnChanged(toggles, on);
  SetActive(setActiveOn, on);
  SetActive(setActiveOff, !on);
  if (setActiveThis) gameObject()->SetActive(on);
  if (setInteractable) SetInteractable(on);
  // Named through the base because the override here is empty: a plain call would play nothing.
  if (on) IndexBindingScript::PlaySoundOnChanged();
}

void IndexBindingToToggle::SetInteractable(bool on) {
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->interactable = on;
  if (auto* button = GetComponent<engine::ui::Button>()) button->SetInteractable(on);
}

void IndexBindingToToggle::LoadComponent() {
  // Cleared first, so a repeated set-up does not list a toggle twice.
  toggles.clear();
  for (ToggleScript* toggle : GetComponentsInChildren<ToggleScript>(true)) toggles.emplace_back(toggle);
}

void IndexBindingToToggle::OnKernelLoaded() {
  IndexBindingScript::OnKernelLoaded();
  // Pushed once at load; SetCompareValue changes the comparison without pushing the new number
  // here.
  TovanExtensions::OnChanged(compareValueBindings, defaultCompare.GetCompareValue());
}

}  // namespace tovan
