// ShopItemView: affordability and success actions.
#include "economy/shop/ShopItemView.h"

#include "animation/base/BaseActionScript.h"
#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/core/RootView.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Runs the affordability display and the success actions on top of BaseShopItemView. The display
// depends on GetShopItem() finding an item, so a key without one logs two errors here and leaves
// the bindings untouched.
void ShopItemView::OnKernelLoaded() {
  BaseShopItemView::OnKernelLoaded();
  if (GetShopItem()) return;
  engine::Debug::LogError("not found " + engine::ToString(key), this);
  RootView* root = RootView::rootView();
  engine::Debug::LogError("database", root ? root->ShopDatabase() : nullptr);
}

void ShopItemView::OnViewEnabled() {
  if (GetShopItem()) TovanExtensions::OnChanged(affordableBindings, IsAffordable());
}

// The base step comes first, then the actions start in list order; an empty reference is passed
// over.
void ShopItemView::OnSuccess() {
  BaseShopItemView::OnSuccess();
  for (const auto& action : actionOnSuccess) {
    if (action) action->StartAction();
  }
}

}  // namespace tovan
