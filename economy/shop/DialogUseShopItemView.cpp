// DialogUseShopItemView and PopupShopItemShowButton: the use dialog and the popup button.
#include "economy/shop/DialogUseShopItemView.h"

#include "common/extensions/TimingExtensions.h"
#include "economy/shop/PopupShopItem.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/IGameFlow.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Connects two pieces of shop UI to one item each. The dialog keeps its own copy of the item and
// publishes the key to its bindings, and its close also tells the current game flow to let go of
// the pending use. The button resolves the item popup, shows it and then points it at its key.
void DialogUseShopItemView::SetData(const tovan::ShopItem& data) {
  _shopItem = data;
  TovanExtensions::OnChanged(shopItemKeyBindings, data.Key());
}

void DialogUseShopItemView::Close() {
  BaseDialog::Close();
  if (IGameFlow* controller = IGameFlow::Current()) controller->ClearUseShopItem(false);
}

void PopupShopItemShowButton::OnClick() {
  BaseButton::OnClick();
  tovan::ScreenRoot* screens = ScreenRoot();
  PopupManager* popups = screens ? screens->popupManager.Get() : nullptr;
  PopupShopItem* popup = popups ? popups->Resolve<PopupShopItem>() : nullptr;
  // Without a popup the click ends here, after the base click handling has already run.
  if (!popup) return;
  popups->ShowPopup(popup, 0, WhenPopupClose::Close, std::nullopt);
  popup->SetShopItem(shopItemKey);
}

}  // namespace tovan
