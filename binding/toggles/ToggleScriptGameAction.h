// The action toggles: the toggle members that publish a game action, start action scripts or push values to int
// bindings when switched.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "model/Product.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class ToggleScriptGameAction : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptGameAction, ToggleScript)
  Product gameActionOn;
  /// Off publishes gameActionOff; without it off does nothing.
  bool offAction = false;
  Product gameActionOff;
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

class ToggleScriptTriggerActionScript : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptTriggerActionScript, ToggleScript)
  /// Those that are action scripts start when on.
  std::vector<engine::Ref<engine::Component>> scripts;
  void Trigger(bool val) override;
  /// Set-up: every action script of the same object.
  void LoadComponent() override;
};

struct IndexScriptTrigger {
  engine::Ref<IndexBindingScript> script;
  int value = 0;
};

class ToggleScriptTriggerIndexScript : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptTriggerIndexScript, ToggleScript)
  /// Off pushes nothing.
  bool triggerTrueOnly = false;
  std::vector<IndexScriptTrigger> onTriggers;
  std::vector<IndexScriptTrigger> offTriggers;
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

}  // namespace tovan
