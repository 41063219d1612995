// ActionShowPopup: the popup lookup and placement.
#include "economy/shop/ActionShowPopup.h"

#include "economy/shop/PopupShopItem.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

namespace {

// Two actions find a popup, one by its number and one by its type, and both place it through the
// same static Show. Without a screen root, popup manager or popup they do nothing.
tovan::PopupManager* Manager(const tovan::ScreenRoot* screens) {
  return screens ? screens->popupManager.Get() : nullptr;
}

}  // namespace

void ActionShowPopup::StartAction() {
  tovan::PopupManager* manager = Manager(ScreenRoot());
  if (!manager) return;
  if (BasePopup* popup = manager->GetPopup(popupEnum)) Show(*manager, popup, showNext, popupLevel);
}

void ActionShowPopupShopItem::StartAction() {
  tovan::PopupManager* manager = Manager(ScreenRoot());
  PopupShopItem* popup = manager ? manager->Resolve<PopupShopItem>() : nullptr;
  if (!popup) return;
  ActionShowPopup::Show(*manager, popup, showNext, popupLevel);
  // The key is handed over after the popup is shown, so the popup has to accept an item while
  // already open.
  popup->SetShopItem(shopItemKey);
}

void ActionShowPopup::Show(tovan::PopupManager& manager, BasePopup* popup, bool showNext, int level) {
  if (showNext) {
    manager.ShowPopupNext(popup, WhenPopupClose::Close);
  } else {
    manager.ShowPopup(popup, level, WhenPopupClose::Close);
  }
}

}  // namespace tovan
