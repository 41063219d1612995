// ActionScriptShowDialogNavigateToShop: the dialog and its OK.
#include "economy/shop/ActionScriptShowDialogNavigateToShop.h"

#include "economy/shop/PopupShop.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Asks with a message dialog and does the work only on OK: the base class's Invoke runs then, not
// when this script is invoked, and the shop popup follows on level 0. Without a dialog controller
// nothing happens, not even the base step.
void ActionScriptShowDialogNavigateToShop::Invoke() {
  tovan::ScreenRoot* screens = ScreenRoot();
  if (!screens || !screens->dialogController) return;
  engine::Ref<ActionScriptShowDialogNavigateToShop> self(this);
  screens->dialogController->ShowMessage(
      message,
      [self] {
        if (self) self->OnOk();
      },
      nullptr);
}

void ActionScriptShowDialogNavigateToShop::OnOk() {
  BaseCustomActionScript::Invoke();
  tovan::ScreenRoot* screens = ScreenRoot();
  if (screens && screens->popupManager) screens->popupManager->ShowPopup<PopupShop>(0, WhenPopupClose::Close);
}

}  // namespace tovan
