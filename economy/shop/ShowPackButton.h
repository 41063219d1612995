// ShowPackButton: a button that shows a pack in the pack popup.
#pragma once

#include "binding/buttons/BaseButton.h"

namespace tovan {

class ShowPackButton : public BaseButton {
 public:
  TOVAN_TYPE(ShowPackButton, BaseButton)

  /// The pack's shop item key.
  int key = 0;

  /// The preamble, then the pack popup shows pack `key`.
  void OnClick() override;
};

}  // namespace tovan
