// ShowPackButton: its action.
#include "economy/shop/ShowPackButton.h"

#include "economy/shop/PopupPack.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Runs the base click, then reaches the pack popup through the screen root and popup manager; if
// one is missing, nothing more happens.
void ShowPackButton::OnClick() {
  BaseButton::OnClick();
  tovan::ScreenRoot* screens = ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  if (PopupPack* packs = popups ? popups->Resolve<PopupPack>() : nullptr) packs->ShowPack(key);
}

}  // namespace tovan
