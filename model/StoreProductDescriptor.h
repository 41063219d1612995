// StoreProductDescriptor: the row that ties a shop key to a real-money product of the app store.
#pragma once

#include <string>

#include "platform/sdk/Store.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

/// The store module's kinds of product.
using ProductType = sdk::ProductType;

struct StoreProductDescriptor {
  /// The shop key; the purchase service addresses products by it.
  int key = 0;
  /// Only active rows are offered to the store.
  bool active = true;
  std::string storeProductId;
  /// The other platform's store id; kept in the data.
  std::string storeProductId_ios;
  /// Dollars: the fallback price text, the price parameter and the lifetime-value increment.
  float price = 0.0f;
  std::string description;
  ProductType productType = ProductType::Consumable;

  const std::string& StoreProductId() const { return storeProductId; }

  TOVAN_RECORD(StoreProductDescriptor, key, active, storeProductId, storeProductId_ios, price, description, productType)
};

}  // namespace tovan
