// PopupPack: choosing the pack.
#include "ui/popups/PopupPack.h"

#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Stores the key before showing, so code that runs during the show already reads it; without a
// popup manager the popup shows itself directly.
void PopupPack::ShowPack(int key) {
  _key = key;
  tovan::ScreenRoot* screens = ScreenRoot();
  if (PopupManager* manager = screens ? screens->popupManager.Get() : nullptr) {
    manager->ShowPopup(this, 0, WhenPopupClose::Close, std::nullopt);
  } else {
    Show();
  }
}

}  // namespace tovan
