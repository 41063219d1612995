// ShopDatabase: the shop catalogue data asset: store product rows, offers, shop items, ad items, subscriptions and
// loose rewards, looked up by key (the first match wins). A remote JSON text can replace it at run time.
#pragma once

#include <string>
#include <vector>

#include "kernel/shop/AdsItem.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopItem.h"
#include "model/Product.h"
#include "model/StoreProductDescriptor.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class ShopDatabase : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(ShopDatabase, engine::ScriptableObject)

  std::vector<StoreProductDescriptor> storeProductDescriptors;
  std::vector<Offer> offers;
  std::vector<ShopItem> shopItems;
  std::vector<AdsItem> adsItems;
  std::vector<SubscriptionItem> subscriptionItems;
  /// Loose rewards addressed by position.
  std::vector<Product> rewards;
  /// An editor test value; nothing reads it.
  int testShow = 0;

  /// The first shop item whose price key is `key`, or null.
  const ShopItem* GetShopItem(int key) const;
  const Offer* GetOffer(int key) const;
  const AdsItem* GetAdsItem(int key) const;
  const SubscriptionItem* GetSubscription(int key) const;
  const SubscriptionItem* GetSubscriptionItem(int key) const { return GetSubscription(key); }
  const StoreProductDescriptor* GetDescriptor(int key) const;
  /// rewards[index]; out of range logs "not found reward" with the index and gives null.
  const Product* GetReward(int index) const;
  const std::vector<SubscriptionItem>& SubscriptionItems() const { return subscriptionItems; }
  /// An offer for the home screen to show: in a shuffled order, the first that the offer popup has a view for, that
  /// the home screen may pick and that is ready on this session and today; null without an offer popup or offer.
  const Offer* GetAnOfferReadyToShowWhenHomeScreen() const;
  /// Writes the whole catalogue as JSON to the log.
  void PrintJson() const;

  /// The first problem a remote text must not bring (a negative amount or price), or empty.
  std::string CheckValues() const;

  TOVAN_RECORD(ShopDatabase, storeProductDescriptors, offers, shopItems, adsItems, subscriptionItems, rewards, testShow)
};

}  // namespace tovan
