// PopupPause: the idle-time reset.
#include "ui/popups/PopupPause.h"

#include "game/framework/BaseGameController.h"
#include "ui/popups/PopupManager.h"

namespace tovan {

void PopupPause::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  if (tovan::BaseGameController* controller = BaseGameController()) controller->UpdateActionTime();
}

}  // namespace tovan
