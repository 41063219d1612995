// CloseDialogButton and ShowPackButton: their actions.
#include "ui/dialogs/CloseDialogButton.h"

#include "economy/shop/PopupPack.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void CloseDialogButton::OnClick() {
  BaseButton::OnClick();
  tovan::ScreenRoot* screens = ScreenRoot();
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  if (!dialogs) return;
  if (std::optional<rx::Observable<rx::Unit>> closing = dialogs->CloseCurrentAsObservable(true)) {
    Disposer().Add(closing->Subscribe([](const rx::Unit&) {}));
  }
}

void ShowPackButton::OnClick() {
  BaseButton::OnClick();
  tovan::ScreenRoot* screens = ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  if (PopupPack* packs = popups ? popups->Resolve<PopupPack>() : nullptr) packs->ShowPack(key);
}

}  // namespace tovan
