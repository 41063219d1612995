// The reactive-property bindings: the fan-outs.
#include "animation/bindable/BindingReactiveProperty.h"

#include <stdexcept>
#include <string>

#include "animation/bindable/ActiveTargets.h"
#include "common/extensions/TimingExtensions.h"

namespace tovan {

// Connects reactive properties to their displays: Init subscribes a lambda that calls Show and
// then the action, if there is one, so an action finds the displays already updated. The lambdas
// capture this, so a property must stay at its address while a subscription lives. The bool
// property keeps its subscription itself, while the int and float ones hand it to the caller.
void BoolBindingReactiveProperty::Show(bool value) const {
  TovanExtensions::OnChanged(bindings, value);
  SetActive(actives, value);
  SetActive(inactives, !value);
}

void BoolBindingReactiveProperty::Init(std::function<void(bool)> action) {
  // Lives as long as the property: the subscription is held by the property itself.
  _subscription = Subscribe([this, action](bool value) {
    Show(value);
    if (action) action(value);
  });
}

bool IntBindingReactiveProperty::GetToggle(int value) const {
  switch (compare) {
    case Compare::NotEqualZero:
      return value != 0;
    case Compare::GreaterThanZero:
      return value > 0;
    case Compare::GreaterOrEqualZero:
      return value >= 0;
    case Compare::EqualMinusOne:
      return value == -1;
  }
  // Reached only when compare holds a number outside the four cases, since each of them returns.
  throw std::out_of_range("compare " + std::to_string(static_cast<int>(compare)));
}

void IntBindingReactiveProperty::Show(int value) const {
  // The toggles don't use compare: under NotEqualZero a value of -1 sends them false, yet shows
  // actives and hides inactives.
  TovanExtensions::OnChanged(toggles, value > 0);
  TovanExtensions::OnChanged(bindings, value);
  const bool on = GetToggle(value);
  SetActive(actives, on);
  SetActive(inactives, !on);
}

rx::Disposable IntBindingReactiveProperty::Init(std::function<void(int)> action) {
  return Subscribe([this, action](int value) {
    Show(value);
    if (action) action(value);
  });
}

void FloatBindingReactiveProperty::Show(float value) const {
  for (const auto& progress : progresses) {
    if (progress) progress->OnChanged(value);
  }
}

std::optional<rx::Disposable> FloatBindingReactiveProperty::Init() {
  // The empty optional tells the caller there is nothing to dispose; scripts added later need
  // another Init.
  if (progresses.empty()) return std::nullopt;
  return Subscribe([this](float value) { Show(value); });
}

rx::Disposable FloatBindingReactiveProperty::Init(std::function<void(float)> action) {
  return Subscribe([this, action](float value) {
    Show(value);
    if (action) action(value);
  });
}

}  // namespace tovan
