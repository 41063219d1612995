// Product: the unit of every price and reward (a kind, an amount, an index and two free parameters), its claimed
// copy, the action record that action products publish, and a serialisable list of products.
#pragma once

#include <vector>

#include "model/Quantity.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct ClaimedProduct;
struct ShopPrice;
struct ShopStock;

/// A plain record copied explicitly; a positive amount grants, a negative one spends.
struct Product {
  Quantity quantity = Quantity::Gold;
  int amount = 0;
  /// Free: the weight in weighted picks, the target of a quest or day-event reward, a display parameter.
  int parameter = 0;
  int parameter2 = 0;
  /// Which one within the kind: item key, custom slot, time-tick slot, subscription key, quest key, command...
  int index = 0;

  Product() = default;
  Product(Quantity quantity, int amount) : quantity(quantity), amount(amount) {}
  Product(Quantity quantity, int amount, int index, int param1, int param2)
      : quantity(quantity), amount(amount), parameter(param1), parameter2(param2), index(index) {}

  /// The price of every free trade: kind Free, everything else 0.
  static Product Free() { return Product(Quantity::Free, 0); }

  Product Clone() const { return *this; }
  Product AlterAmount(int value) const;
  /// amount × multiple, clamped to the int range.
  Product Multiple(int multiple) const;
  /// amount × multiple in single precision, truncated toward zero (1.5 × -3 gives -4).
  Product Multiple(float multiple) const;
  /// The same product with the amount negated: claiming it spends the product.
  Product ReverseQuantity() const;
  ClaimedProduct CloneAsClaimed() const;
  /// The copy every claim makes; no random resolution takes place.
  ClaimedProduct ConvertRandom() const;
  /// This product as a price under `priceKey`; defined with ShopPrice (kernel/shop/ShopPrice.h).
  ShopPrice ToShopPrice(const ShopStock& priceKey) const;

  bool operator==(const Product&) const = default;

  TOVAN_RECORD(Product, quantity, amount, parameter, parameter2, index)
};

/// What a claim hands back.
struct ClaimedProduct : Product {
  using Product::Product;
  ClaimedProduct() = default;
  explicit ClaimedProduct(const Product& product) : Product(product) {}

  /// True for the balances and counters (None, Gold, Diamond, Energy, Spin, Medal, Item, CustomProperty), false for
  /// the ad, store, subscription, quest, free, action and tutorial kinds; any other kind is a std::out_of_range.
  bool IsVirtualItem() const;
};

/// Published by action products; the subject it arrives on tells system actions from game actions.
struct ProductAction {
  int index = 0;
  int amount = 0;
  int parameter = 0;
  int parameter2 = 0;

  static ProductAction FromProduct(const Product& product) {
    return {product.index, product.amount, product.parameter, product.parameter2};
  }

  bool operator==(const ProductAction&) const = default;

  TOVAN_RECORD(ProductAction, index, amount, parameter, parameter2)
};

/// A serialisable list of products, where settings need a list of product lists.
struct ListProduct {
  std::vector<Product> products;

  TOVAN_RECORD(ListProduct, products)
};

}  // namespace tovan
