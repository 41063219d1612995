// PurchaseFixture: the ads scene with a plain purchase service selling three store products on the simulated store,
// its receipts checked against the store's test key.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/sdk/Store.h"
#include "services/purchases/Purchaser.h"
#include "tests/services/ads/AdsFixture.h"

namespace purchasetest {

using tovan::StoreProductDescriptor;

inline StoreProductDescriptor Row(int key, std::string id, float price, sdk::ProductType type, bool active = true) {
  StoreProductDescriptor row;
  row.key = key;
  row.storeProductId = std::move(id);
  row.price = price;
  row.productType = type;
  row.active = active;
  return row;
}

inline sdk::CatalogueProduct Sold(std::string id, std::string title, std::string currency, double price,
                                  std::string priceText) {
  return {std::move(id), {std::move(title), "", std::move(currency), price, std::move(priceText)}, true};
}

class PurchaseFixture : public adstest::AdsFixture {
 protected:
  /// The scene, settled past registration and the store's start-up.
  void BuildStore() {
    sdk::Store::SetCatalogue(catalogue);
    Build(1, [&] {
      purchaser = AddPurchaser();
      purchaser->storeProductDescriptors = descriptors;
      purchaser->receiptPublicKey = sdk::Store::TestPublicKey();
    });
    Settle();
  }
  /// The purchase service beside the ads manager, below the kernel's root (called while the scene is built).
  tovan::Purchaser* AddPurchaser() {
    return engine::GameObject::Create("Purchaser", ads->transform()->parent())
        ->template AddComponent<tovan::Purchaser>();
  }
  /// Buys shop key `key`, counting the grants, and lets the store's screen come and go.
  void BuyAndWait(int key) {
    purchaser->Buy(key, [this, key] { granted.push_back(key); });
    RunFor(3.0f);
  }
  static int Calls(const std::string& call) { return adstest::AdsFixture::Count(sdk::Store::Calls(), call); }
  static int StartUps() {
    int count = 0;
    for (const std::string& call : sdk::Store::Calls()) count += call.rfind("Initialize", 0) == 0 ? 1 : 0;
    return count;
  }

  std::vector<StoreProductDescriptor> descriptors{Row(0, "tovan.noads", 2.99f, sdk::ProductType::NonConsumable),
                                                  Row(1, "tovan.gems100", 0.99f, sdk::ProductType::Consumable),
                                                  Row(2, "tovan.gems500", 4.99f, sdk::ProductType::Consumable),
                                                  Row(3, "tovan.retired", 1.99f, sdk::ProductType::Consumable, false),
                                                  Row(4, "tovan.unsold", 5.0f, sdk::ProductType::Consumable)};
  std::vector<sdk::CatalogueProduct> catalogue{Sold("tovan.noads", "No ads", "USD", 2.99, "$2.99"),
                                               Sold("tovan.gems100", "100 gems", "USD", 0.99, "$0.99"),
                                               Sold("tovan.gems500", "500 gems", "VND", 200000, "₫200,000"),
                                               Sold("tovan.retired", "Old pack", "USD", 1.99, "$1.99")};
  tovan::Purchaser* purchaser = nullptr;
  /// The shop keys whose success actions ran, in order.
  std::vector<int> granted;
};

}  // namespace purchasetest
