// ScreenRoot: the set-up.
#include "ui/screens/ScreenRoot.h"

#include "ui/popups/PopupManager.h"

namespace tovan {

void ScreenRoot::Setup() {
  if (popupManager) popupManager->CheckRegister();
}

}  // namespace tovan
