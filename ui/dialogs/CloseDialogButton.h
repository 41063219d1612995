// CloseDialogButton and ShowPackButton: a button that closes the current dialog with its animation, and one that
// shows a pack in the pack popup.
#pragma once

#include <string>

#include "binding/buttons/BaseButton.h"

namespace tovan {

class CloseDialogButton : public BaseButton {
 public:
  TOVAN_TYPE(CloseDialogButton, BaseButton)

  /// The preamble, then the current dialog's animated close.
  void OnClick() override;
  std::string GetName() const override { return "close_dialog"; }
};

class ShowPackButton : public BaseButton {
 public:
  TOVAN_TYPE(ShowPackButton, BaseButton)

  /// The pack's shop item key.
  int key = 0;

  /// The preamble, then the pack popup shows pack `key`.
  void OnClick() override;
};

}  // namespace tovan
