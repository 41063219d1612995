// ButtonShortcutLog: a shortcut icon's button; each click posts which shortcut the player used.
#pragma once

#include <string>

#include "binding/buttons/BaseButton.h"

namespace tovan {

class ButtonShortcutLog : public BaseButton {
 public:
  TOVAN_TYPE(ButtonShortcutLog, BaseButton)

  /// A member of the game's Shortcut family; 0 posts nothing.
  int key = 0;

  /// The preamble, then the click-icon-shortcut record named after `key`.
  void OnClick() override;
  /// "btn_" + the member name of `key`.
  std::string GetName() const override;
};

}  // namespace tovan
