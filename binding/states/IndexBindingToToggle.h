// IndexBindingToToggle: the int binding member that operates on its value, compares it and passes the outcome on to
// toggles, active flags and the interactable state of its object, as locked or unlocked, enough or not enough.
#pragma once

#include <vector>

#include "animation/bindable/ActiveTargets.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/states/MathCompareData.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingToToggle : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingToToggle, IndexBindingScript)

  /// Receive the value when the outcome is on.
  IndexBindingList othersWhenOn;
  ToggleList toggles;
  ObjectList setActiveOn;
  ObjectList setActiveOff;
  MathOperator mathOperator = MathOperator::None;
  int mathValue = 0;
  /// Shown the compare value once the kernel is loaded (a label of the unlock level).
  IndexBindingList compareValueBindings;
  MathCompareData defaultCompare;
  /// Each must pass on the operated value.
  std::vector<MathCompareData> otherAndCompare;
  /// Any passing on the value before the operation makes the outcome on.
  std::vector<MathCompareData> otherOrCompare;
  bool setActiveThis = true;
  bool reverse = false;
  bool setInteractable = false;
  /// Values that are always off, whatever `reverse` says.
  std::vector<int> excepts;

  int GetOperatedValue(int v) const { return Operate(mathOperator, v, mathValue); }
  bool GetToggle(int v) const;
  void SetCompareValue(int val) { defaultCompare.value = val; }

  void OnValueChanged(int computedValue) override;
  /// Silenced: the settings' sounds play only for an on outcome.
  void PlaySoundOnChanged() override {}
  /// Set-up: every toggle script on this object and below.
  void LoadComponent() override;
  /// Shows the compare value on compareValueBindings.
  void OnKernelLoaded() override;

 private:
  void SetInteractable(bool on);
};

}  // namespace tovan
