// ShopPrice: a product paid for a shop item, with the item's key and its stock rule (how often it may be bought,
// counted per day, per week or for the player's lifetime).
#pragma once

#include <optional>
#include <string>

#include "model/Product.h"
#include "platform/core/EnumTable.h"
#include "platform/math/Vector2Int.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

/// Where a price's stock counter lives: Daily in the day record, LifeTime in the player record, Weekly in the week
/// record; None is always in stock; Custom and Subscription are the game's to decide.
TOVAN_ENUM(StockType, int, None = 0, Daily = 1, LifeTime = 2, Custom = 3, Subscription = 4, Weekly = 5)

struct ShopStock {
  /// The shop item key; also the key of the item that owns the price.
  int key = 0;
  StockType stockType = StockType::None;
  /// The limit: in stock while the counter is below it.
  int stock = 0;

  TOVAN_RECORD(ShopStock, key, stockType, stock)
};

struct ShopPrice : Product {
  ShopStock priceKey;

  ShopPrice() = default;
  ShopPrice(const Product& product, const ShopStock& stock) : Product(product), priceKey(stock) {}

  /// The store's price text for a store price (IapBuying), else the amount in decimal.
  std::string GetPriceText() const;
  /// The reward picture of this price's kind and index, from the graphic asset database.
  std::optional<std::string> GetImageSprite() const;
  /// The counter of the stock period is below the limit; a Custom, Subscription or unknown stock type is a
  /// std::out_of_range.
  bool IsInStock() const;
  /// (counter, limit); (0, limit) for None; std::out_of_range as IsInStock.
  engine::Vector2Int GetProgress() const;

  TOVAN_RECORD_DERIVED(ShopPrice, Product, priceKey)
};

// Defined here, where a price is complete: the data model names prices, but their stock lives in the records above it.
inline ShopPrice Product::ToShopPrice(const ShopStock& priceKey) const { return ShopPrice(*this, priceKey); }

}  // namespace tovan
