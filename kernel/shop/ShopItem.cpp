// ShopItem: the effective price, product lists, trade logs and the spend of a shop entry.
#include "kernel/shop/ShopItem.h"

#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

ShopPrice ShopItem::Price() const {
  // The stored kind decides: every price other than a CustomProduct is returned as it stands,
  // stock key included.
  if (price.quantity != Quantity::CustomProduct) return price;
  const auto& getCustomProduct = GameHooks::Current().getCustomProduct;
  if (!getCustomProduct) {
    engine::Debug::LogError(
        engine::Format("tovan : no game controller prices the custom product of shop item {0}", Key()));
    // Without the hook the caller still gets a price, but its quantity remains CustomProduct.
    return price;
  }
  // The game's product replaces kind and amount, while the stored priceKey is carried over, so
  // key, stock type and limit stay those of this shop item.
  return getCustomProduct(price).ToShopPrice(price.priceKey);
}

std::optional<tovan::Product> ShopItem::Product() const {
  if (products.empty()) return std::nullopt;
  return products.front();
}

std::vector<tovan::Product> ShopItem::GetProductsWithExtra() const {
  std::vector<tovan::Product> all = products;
  all.insert(all.end(), extraProducts.begin(), extraProducts.end());
  return all;
}

TradeLog ShopItem::EarnFromLog() const {
  TradeLog earn;
  earn.placement = log.placement;
  earn.virtualCurrencyName = log.earnVirtualCurrencyName;
  // Only the first product is reported: an item granting 100 of one thing and 5 of another logs
  // 100. An empty list logs 0.
  earn.amount = products.empty() ? 0 : products.front().amount;
  // The stored price picks the log settings. A store price takes its item id from the catalogue's
  // descriptor, any other price from the earnFromLog settings.
  if (price.quantity == Quantity::IapBuying) {
    constexpr int kIap = 2;
    earn.active = log.earnFromIapLog.active;
    earn.itemType = kIap;
    const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
    const StoreProductDescriptor* descriptor = catalogue ? catalogue->GetDescriptor(Key()) : nullptr;
    // A missing catalogue and a missing descriptor end the same way: the error is logged and the
    // record is still returned, with its itemId left at the default.
    if (descriptor) {
      earn.itemId = descriptor->StoreProductId();
    } else {
      engine::Debug::LogError(engine::Format("tovan : no store product descriptor for shop item {0}", Key()));
    }
  } else {
    earn.active = log.earnFromLog.active;
    earn.itemType = log.earnFromLog.itemType;
    earn.itemId = log.earnFromLog.itemId;
  }
  return earn;
}

TradeLogAds ShopItem::EarnFromAdsLog() const {
  constexpr int kRewardedAds = 1;
  // Reads the list an ad really grants, so with empty adsProducts the amount comes from the first
  // of `products`.
  const std::vector<tovan::Product>& granted = GetAdsProducts();
  TradeLogAds earn;
  earn.active = log.earnFromAdsLog.active;
  earn.placement = log.placement;
  earn.virtualCurrencyName = log.earnVirtualCurrencyName;
  earn.amount = granted.empty() ? 0 : granted.front().amount;
  earn.itemType = kRewardedAds;
  earn.itemId = log.earnFromAdsLog.itemId;
  earn.adsLog = log.earnFromAdsLog.adsLog;
  return earn;
}

TradeLog ShopItem::SpendOnLog() const {
  TradeLog spend;
  spend.active = log.spendOnLog.active;
  spend.placement = log.placement;
  spend.virtualCurrencyName = log.spendVirtualCurrencyName;
  spend.amount = price.amount;
  spend.itemType = log.spendOnLog.itemType;
  spend.itemId = log.spendOnLog.itemId;
  return spend;
}

void ShopItem::Spend() const {
  BaseFrameworkView::PlayerData().Claim(price.ReverseQuantity(), true, false);
  if (const auto& logShopItem = GameHooks::Current().logShopItem) {
    // Copying into a plain Product drops the priceKey, which is why the key is passed separately.
    // The span views this local copy and is valid only during the call.
    const tovan::Product stored = price;
    logShopItem(Key(), std::span<const tovan::Product>(&stored, 1));
  }
}

TradeLog SubscriptionItem::Log() const {
  // With a first reward of 50, the clone carries 50 and the stored log keeps its own amount.
  if (!useAmountFromReward || rewards.empty()) return log;
  return log.Clone(rewards.front().amount);
}

}  // namespace tovan
