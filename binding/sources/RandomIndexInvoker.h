// Small binding drivers: a random pick among a list pushed as its index, toggles set once at the start of the
// scene, and the data-held pairs of a script and the value to give it.
#pragma once

#include <vector>

#include "animation/bindable/ToggleScript.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Component.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class RandomIndexInvoker : public BaseFrameworkView {
 public:
  TOVAN_TYPE(RandomIndexInvoker, BaseFrameworkView)

  /// Pick at every enable.
  bool onEnable = false;
  /// Only their count matters: the pick is an index into them.
  std::vector<int> values;
  IndexBindingList targets;

  /// A random index below the number of values to every target; nothing without values.
  void InvokeRandom();

 protected:
  void OnEnable() override;
};

class TriggerToggleOnStart : public engine::Behaviour {
 public:
  TOVAN_TYPE(TriggerToggleOnStart, engine::Behaviour)

  bool onStart = false;
  /// Send false instead of true.
  bool reverse = false;
  ToggleList toggles;

 protected:
  void Start() override;
};

/// A toggle script and the value to give it.
struct ToggleAction {
  engine::Ref<ToggleScript> script;
  bool value = false;

  void Invoke() const {
    if (script) script->OnChanged(value);
  }
};

/// An int binding script and the value to give it.
struct IndexAction {
  engine::Ref<IndexBindingScript> script;
  int value = 0;

  void Invoke() const {
    if (script) script->OnChanged(value);
  }
};

}  // namespace tovan
