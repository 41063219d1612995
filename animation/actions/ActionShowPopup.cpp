// ActionShowPopup: the popup lookup and placement.
#include "animation/actions/ActionShowPopup.h"

#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Looks up a popup in the screen root's popup manager and hands it to Show; with no screen root,
// no manager or no popup found, starting the action does nothing.
void ActionShowPopup::StartAction() {
  tovan::ScreenRoot* screens = ScreenRoot();
  tovan::PopupManager* manager = screens ? screens->popupManager.Get() : nullptr;
  if (!manager) return;
  if (BasePopup* popup = manager->GetPopup(popupEnum)) Show(*manager, popup, showNext, popupLevel);
}

void ActionShowPopup::Show(tovan::PopupManager& manager, BasePopup* popup, bool showNext, int level) {
  if (showNext) {
    // `level` plays no part on this path.
    manager.ShowPopupNext(popup, WhenPopupClose::Close);
  } else {
    manager.ShowPopup(popup, level, WhenPopupClose::Close);
  }
}

}  // namespace tovan
