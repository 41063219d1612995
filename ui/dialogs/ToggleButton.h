// ToggleButton and ButtonShowNavigateDialog: a button with a label and toggles that its owner drives, and the
// button that opens the navigation dialog on one of its subjects.
#pragma once

#include <string>
#include <vector>

#include "binding/buttons/BaseButton.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace tovan {

class BindingToStringTextChange;
class ToggleScript;

class ToggleButton : public BaseButton {
 public:
  TOVAN_TYPE(ToggleButton, BaseButton)

  engine::Ref<engine::ui::Button> button;
  engine::Ref<BindingToStringTextChange> bindText;
  std::vector<engine::Ref<ToggleScript>> setToggle;

  engine::ui::Button* Button() const { return button.Get(); }
  void Toggle(bool value);
  /// The label, when there is one. It hides the scene object's SetName on purpose: the object is renamed through
  /// its game object, and a toggle's own SetName is its label.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
  void SetName(const std::string& text);
#pragma GCC diagnostic pop
};

class ButtonShowNavigateDialog : public BaseButton {
 public:
  TOVAN_TYPE(ButtonShowNavigateDialog, BaseButton)

  /// The subject, a NavigateDialogEnum value (Jigsaw 1, BoxPreview 2, NoAds 3).
  int navigate = 0;

  /// The preamble, then the navigation dialog on `navigate`.
  void OnClick() override;
};

}  // namespace tovan
