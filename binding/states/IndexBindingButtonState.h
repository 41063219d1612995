// IndexBindingButtonState: the value read as state flags that hide a button, or show it and switch its
// interactable state, as a claim button that is gone, waiting or ready.
#pragma once

#include "binding/scripts/IndexBindingScript.h"
#include "binding/scripts/ToggleScript.h"
#include "model/BuiltInEnumType.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

class IndexBindingButtonState : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingButtonState, IndexBindingScript)

  engine::Ref<engine::ui::Button> btn;
  /// The state family the masks use, for the scene editor.
  BuiltInEnumType flagStateEnum = BuiltInEnumType::NONE;
  /// Any of these bits hides the button.
  int inactiveFlag = 0;
  /// Any of these bits makes the button not interactable and turns the other toggles on.
  int disableFlag = 0;
  /// Read by no step: the other toggles follow disableFlag.
  int otherToggleFlag = 0;
  ToggleList toggleOthers;

  void OnValueChanged(int computedValue) override;
  bool IsNoComponent() const override { return !btn; }
  /// Set-up: the button of the same object.
  void LoadComponent() override;
};

}  // namespace tovan
