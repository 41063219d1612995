// GetShopItemView: the lookup by key.
#include "economy/shop/GetShopItemView.h"

#include "kernel/core/RootView.h"
#include "kernel/shop/ShopDatabase.h"

namespace tovan {

// Resolves the key to a catalogue item and redraws. Loading and OverrideKey share this path, but
// only loading calls RegisterView. With no root or catalogue the item becomes null, so overrides
// must cope with that.
void GetShopItemView::LookUp() {
  RootView* root = RootView::rootView();
  tovan::ShopDatabase* shop = root ? root->ShopDatabase() : nullptr;
  _shopItem = shop ? shop->GetShopItem(key) : nullptr;
}

void GetShopItemView::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  LookUp();
  RegisterView();
  UpdateView();
  SubscribeView();
}

void GetShopItemView::OverrideKey(int newKey) {
  key = newKey;
  LookUp();
  UpdateView();
  SubscribeView();
}

}  // namespace tovan
