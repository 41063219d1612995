// PopupPause: the pause popup; showing it restarts the game's idle time.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

/// The pause popup: showing it restarts the game's idle time.
class PopupPause : public BasePopup {
 public:
  TOVAN_TYPE(PopupPause, BasePopup)

  /// After the base show handler the game's idle time restarts.
  void OnShowHandler(WhenPopupClose whenPopupClosed) override;
};

}  // namespace tovan
