// BoolBindingReactiveProperty, IntBindingReactiveProperty, FloatBindingReactiveProperty: reactive properties that
// carry their own display targets. After Init, every value written shows itself on toggles, int bindings, on/off
// object lists or progress scripts.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class BoolBindingReactiveProperty : public rx::BoolReactiveProperty {
 public:
  using rx::BoolReactiveProperty::BoolReactiveProperty;

  ToggleList bindings;
  std::vector<engine::Ref<engine::GameObject>> actives;
  std::vector<engine::Ref<engine::GameObject>> inactives;

  void SetBindings(ToggleList toggles) { bindings = std::move(toggles); }
  /// Follows the property for as long as it lives.
  void Init(std::function<void(bool)> action = {});

 private:
  void Show(bool value) const;
  rx::Disposable _subscription;
};

TOVAN_ENUM(IntBindingCompare, int, NotEqualZero = 0, GreaterThanZero = 1, GreaterOrEqualZero = 2, EqualMinusOne = 3)

class IntBindingReactiveProperty : public rx::IntReactiveProperty {
 public:
  using rx::IntReactiveProperty::IntReactiveProperty;
  using Compare = IntBindingCompare;

  ToggleList toggles;
  IndexBindingList bindings;
  Compare compare = Compare::NotEqualZero;
  std::vector<engine::Ref<engine::GameObject>> actives;
  std::vector<engine::Ref<engine::GameObject>> inactives;

  /// Follows the property; the caller owns the subscription.
  [[nodiscard]] rx::Disposable Init(std::function<void(int)> action = {});
  /// Whether `value` counts as on by `compare`; another compare is a std::out_of_range.
  bool GetToggle(int value) const;

 private:
  void Show(int value) const;
};

class FloatBindingReactiveProperty : public rx::FloatReactiveProperty {
 public:
  using rx::FloatReactiveProperty::FloatReactiveProperty;

  ProgressList progresses;

  /// Follows the property; none, and no subscription, without progress scripts.
  [[nodiscard]] std::optional<rx::Disposable> Init();
  /// Always follows it: the progress scripts, then `action`.
  [[nodiscard]] rx::Disposable Init(std::function<void(float)> action);

 private:
  void Show(float value) const;
};

}  // namespace tovan
