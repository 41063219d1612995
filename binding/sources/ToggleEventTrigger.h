// The bus-driven toggle sources: keyed toggle events, and toggle links that let scene parts follow a dialog's
// visibility. Both listen for as long as their view lives.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class ToggleEventTrigger : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ToggleEventTrigger, BaseFrameworkView)

  /// Listens only when above 0.
  int key = 0;
  ToggleList toggles;

 protected:
  /// Each toggle event of `key` sends its value to the toggles; an entry point for game code.
  void Register() override;
};

class ToggleLink : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ToggleLink, BaseFrameworkView)

  ToggleList others;
  bool setActiveThis = true;
  bool reverse = false;
  /// The key dialogs publish when shown (true) and closed (false).
  int toggleLink = 0;

 protected:
  /// Each toggle link of `toggleLink`, inverted by `reverse`, to this object's active flag (with setActiveThis)
  /// and to the other toggles.
  void OnKernelLoaded() override;
};

}  // namespace tovan
