// PopupProfile: the player's profile popup (its add-on shows the profile); while it shows, a taken name is reported.
#pragma once

#include "ui/popups/BasePopup.h"

namespace tovan {

class PopupProfile : public BasePopup {
 public:
  TOVAN_TYPE(PopupProfile, BasePopup)

  void OnShowHandler(WhenPopupClose whenPopupClosed) override;

  /// Until `popup` next closes: a name-taken error shows "Name not available" when no dialog shows and `popup` is the
  /// popup manager's current popup.
  static void ReportNameTakenWhileShown(BasePopup& popup);
};

}  // namespace tovan
