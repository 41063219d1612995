// Test doubles of the binding layer: a binding and a toggle that record what reaches them, optionally into a log
// shared with others so tests can see the order of a fan-out, an action script that counts its starts, and a
// property source over a property of the test's own.
#pragma once

#include <string>
#include <vector>

#include "animation/base/BaseActionScript.h"
#include "animation/bindable/ToggleScript.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace bindingtest {

class Shown : public tovan::IndexBindingScript {
 public:
  TOVAN_TYPE(Shown, tovan::IndexBindingScript)
  std::vector<int> values;
  std::vector<std::string>* order = nullptr;
  int count = 0;
  int Count() const override { return count; }
  void OnValueChanged(int computedValue) override {
    IndexBindingScript::OnValueChanged(computedValue);
    values.push_back(computedValue);
    if (order) order->push_back("binding " + std::to_string(computedValue));
  }
};

class Toggled : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(Toggled, tovan::ToggleScript)
  std::vector<bool> triggered;
  std::vector<std::string>* order = nullptr;
  void LoadComponent() override {}
  void Trigger(bool val) override {
    triggered.push_back(val);
    if (order) order->push_back(name() + (val ? " on" : " off"));
  }
};

/// An action script that counts its starts.
class CountedAction : public tovan::BaseActionScript {
 public:
  TOVAN_TYPE(CountedAction, tovan::BaseActionScript)
  int starts = 0;
  void StartAction() override { ++starts; }
  void Prepare() override {}
};

/// A source over a property of the test's own.
class OwnSource : public tovan::IndexPropertySourceRetriever {
 public:
  TOVAN_TYPE(OwnSource, tovan::IndexPropertySourceRetriever)
  rx::IntReactiveProperty value{0};
  rx::IntReactiveProperty* Property() override { return &value; }
};

}  // namespace bindingtest
