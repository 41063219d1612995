// BaseShopItemView: the texts and the price icon.
#include "economy/shop/BaseShopItemView.h"

#include <memory>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/shop/ShopItem.h"
#include "platform/core/Format.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

// Fills the texts, price icon and stock line of a shop item view on top of the base class's
// bindings. UpdateView redraws all of them, while UpdateStock adds just the stock line to the base
// step. Both write that line through StockText, which puts what is left before the total: a
// progress of 3 out of 10 reads "7/10".
std::string BaseShopItemView::StockText(const ShopPrice& price) {
  const engine::Vector2Int progress = price.GetProgress();
  return engine::ToString(progress.y - progress.x) + "/" + engine::ToString(progress.y);
}

bool BaseShopItemView::IsAffordable() {
  const tovan::ShopItem* item = GetShopItem();
  // A missing item counts as not affordable.
  return item && PlayerData().IsAffordable(item->Price());
}

void BaseShopItemView::OnKernelLoaded() {
  BaseBaseShopItemView::OnKernelLoaded();
  UpdateView();
}

void BaseShopItemView::OnEnable() {
  BaseBaseShopItemView::OnEnable();
  OnViewEnabled();
}

void BaseShopItemView::UpdateView() {
  BaseBaseShopItemView::UpdateView();
  const tovan::ShopItem* item = GetShopItem();
  if (!item) return;
  const ShopPrice price = item->Price();
  UIDebugLog::Log("UpdateView " + price.GetPriceText(), LogType::Service);
  if (txtDescription) txtDescription->SetText(item->description);
  if (priceAmountText) priceAmountText->SetText(price.GetPriceText());
  // Reads the item's own list, not Products(), so withExtra does not affect this amount.
  if (productAmountText && !item->products.empty())
    productAmountText->SetText(engine::ToString(item->products.front().amount));
  if (currencyIcon) {
    // Without a sprite name the icon stays as it was.
    if (std::optional<std::string> sprite = price.GetImageSprite())
      currencyIcon->SetSprite(std::make_shared<const engine::Sprite>(*sprite, 0.0f, 0.0f));
  }
  WriteStockText();
  TovanExtensions::OnChanged(inStockBindings, IsInStock());
}

void BaseShopItemView::UpdateStock() {
  // For a custom-product price this already runs the full UpdateView; otherwise only the call
  // below refreshes the stock line.
  BaseBaseShopItemView::UpdateStock();
  WriteStockText();
}

void BaseShopItemView::WriteStockText() {
  if (progressText && GetShopItem()) progressText->SetText(StockText(GetShopItem()->Price()));
}

}  // namespace tovan
