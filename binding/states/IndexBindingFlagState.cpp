// IndexBindingFlagState: the mask tests.
#include "binding/states/IndexBindingFlagState.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"

namespace tovan {

namespace {

// Decides visibility from bit masks: OnValueChanged asks IsOn, applies `reverse`, and drives the
// object, toggles and sound from that one result.
std::string StateName(const std::string& viewName, int state) { return viewName + "_" + std::to_string(state); }

}  // namespace

bool IndexBindingFlagState::IsOn(int v) const {
  const int state = FlagState();
  const int except = FlagStateExcept();
  // For except mask 6 and value 2, the any-bit test excludes the value, while the all-bits test
  // lets it through because bit 4 is missing.
  const bool exceptOk = except == 0 || (containsAllStateExcept ? (v & except) != except : (v & except) == 0);
  // A state mask of 0 matches every value in all-bits mode and none in any-bit mode.
  const bool stateOk = containsAllState ? (v & state) == state : (v & state) != 0;
  // The zero rule bypasses both masks.
  return (exceptOk && stateOk) || (activeWhenZero && v == 0);
}

void IndexBindingFlagState::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const bool shown = IsOn(computedValue) != reverse;
  if (setActive) gameObject()->SetActive(shown);
  TovanExtensions::OnChanged(toggles, shown);
  if (shown) soundWhenOn.PlaySound();
}

std::string IndexBindingAdsState::GetName() const { return StateName(BaseFrameworkView::GetName(), activeState); }

std::string IndexBindingRewardState::GetName() const { return StateName(BaseFrameworkView::GetName(), activeState); }

}  // namespace tovan
