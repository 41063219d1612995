// ShopItem: one shop entry: its price with the stock rule, what a purchase grants (by store, soft currency or ad),
// bonus products and the analytics settings its trade logs are built from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kernel/shop/ShopPrice.h"
#include "model/Product.h"
#include "model/ShopItemLog.h"
#include "model/TradeLog.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct ShopItem {
  /// Its priceKey.key is the item's key; its stock rule limits purchases.
  ShopPrice price;
  /// What a purchase grants; never empty in good data.
  std::vector<tovan::Product> products;
  /// What a purchase paid by an ad grants; `products` when empty.
  std::vector<tovan::Product> adsProducts;
  /// Bonuses on top of `products` where a view asks for them.
  std::vector<tovan::Product> extraProducts;
  ShopItemLog log;
  std::string description;
  /// Kept in the data; nothing reads it.
  bool takeRandom = false;
  /// After a successful purchase or use, the player record is not saved again until the next game starts.
  bool ignoreSave = false;

  int Key() const { return price.priceKey.key; }
  /// The stored price, except that a CustomProduct price is turned into the product the game charges (with the
  /// stored stock key).
  ShopPrice Price() const;
  Quantity OriginalPriceQuantity() const { return price.quantity; }
  bool IsInStock() const { return Price().IsInStock(); }
  /// The first product, or none.
  std::optional<tovan::Product> Product() const;
  const std::string& BoosterName() const { return log.boosterName; }
  const std::vector<tovan::Product>& GetProducts() const { return products; }
  const std::vector<tovan::Product>& GetAdsProducts() const { return adsProducts.empty() ? products : adsProducts; }
  /// `products` followed by `extraProducts`.
  std::vector<tovan::Product> GetProductsWithExtra() const;

  /// A new earn log: a store price names the store product of the catalogue's descriptor of this key.
  TradeLog EarnFromLog() const;
  TradeLogAds EarnFromAdsLog() const;
  TradeLog SpendOnLog() const;

  /// Takes the stored price from the player (quest logging on) and posts the shop-item event. It neither tests
  /// affordability nor fills stock nor saves: the caller's use-item flow does.
  void Spend() const;

  TOVAN_RECORD(ShopItem, price, products, adsProducts, extraProducts, log, description, takeRandom, ignoreSave)
};

struct SubscriptionItem {
  /// The game's subscription key (Vip1 0, Vip2 1).
  int key = 0;
  std::string storeProductId;
  /// Stored in the player's subscription[key] when a Subscription product of this key is claimed.
  int activeDays = 0;
  /// The home screen takes the daily reward by itself when nothing shows over it.
  bool autoTakeReward = false;
  /// The daily subscription reward.
  std::vector<tovan::Product> rewards;
  /// The earn record reports the first reward's amount.
  bool useAmountFromReward = true;
  TradeLog log;

  /// `log`, or with useAmountFromReward a copy whose amount is the first reward's.
  TradeLog Log() const;

  TOVAN_RECORD(SubscriptionItem, key, storeProductId, activeDays, autoTakeReward, rewards, useAmountFromReward, log)
};

}  // namespace tovan
