// PopupPack: the pack offer popup: it shows the pack of one shop item key.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupPack : public BasePopup {
 public:
  TOVAN_TYPE(PopupPack, BasePopup)

  /// Selects the pack of shop item `key` and shows the popup.
  void ShowPack(int key);
  int PackKey() const { return _key; }

 private:
  int _key = -1;
};

}  // namespace tovan
