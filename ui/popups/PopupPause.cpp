// PopupPause: the idle-time reset.
#include "ui/popups/PopupPause.h"

#include "ui/popups/PopupManager.h"
#include "ui/screens/IGameFlow.h"

namespace tovan {

// Runs the base show handling first, then has the current game flow, if there is one, update its
// action time.
void PopupPause::OnShowHandler(WhenPopupClose whenPopupClosed) {
  BasePopup::OnShowHandler(whenPopupClosed);
  if (IGameFlow* controller = IGameFlow::Current()) controller->UpdateActionTime();
}

}  // namespace tovan
