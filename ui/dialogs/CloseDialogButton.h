// CloseDialogButton: a button that closes the current dialog with its animation.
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

}  // namespace tovan
