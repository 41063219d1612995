// ShopDatabase: linear lookups by key and the value checks of a remote catalogue.
#include "kernel/shop/ShopDatabase.h"

#include "common/extensions/RandomExtensions.h"
#include "kernel/core/RootView.h"
#include "kernel/shop/OfferShelf.h"
#include "kernel/view/KernelScreenRoot.h"
#include "model/ProductChecks.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {
namespace {

// Scans from the front, so when two entries share a key the earlier one wins and the later can't
// be reached by key. The result points into the vector itself and dangles once that vector is
// reassigned or reallocated, for instance when a remote catalogue replaces the content.
template <class T, class Key>
const T* FirstWith(const std::vector<T>& items, int key, Key keyOf) {
  for (const T& item : items) {
    if (keyOf(item) == key) return &item;
  }
  return nullptr;
}

}  // namespace

// The key sits inside the price (price.priceKey.key), so editing a price's stock key also changes
// which item a lookup finds.
const ShopItem* ShopDatabase::GetShopItem(int key) const {
  return FirstWith(shopItems, key, [](const ShopItem& item) { return item.Key(); });
}

const Offer* ShopDatabase::GetOffer(int key) const {
  return FirstWith(offers, key, [](const Offer& offer) { return offer.key; });
}

const AdsItem* ShopDatabase::GetAdsItem(int key) const {
  return FirstWith(adsItems, key, [](const AdsItem& item) { return item.key; });
}

const SubscriptionItem* ShopDatabase::GetSubscription(int key) const {
  return FirstWith(subscriptionItems, key, [](const SubscriptionItem& item) { return item.key; });
}

const StoreProductDescriptor* ShopDatabase::GetDescriptor(int key) const {
  return FirstWith(storeProductDescriptors, key, [](const StoreProductDescriptor& row) { return row.key; });
}

const Product* ShopDatabase::GetReward(int index) const {
  // The sign is tested before the cast because a negative int becomes a huge std::size_t. With
  // three rewards, 0 to 2 pass, while -1 and 3 fall through to the error.
  if (index >= 0 && static_cast<std::size_t>(index) < rewards.size()) return &rewards[static_cast<std::size_t>(index)];
  engine::Debug::LogError(engine::Format("not found reward {0}", index), this);
  return nullptr;
}

const Offer* ShopDatabase::GetAnOfferReadyToShowWhenHomeScreen() const {
  RootView* root = RootView::rootView();
  const KernelScreenRoot* screens = root ? root->screenRoot.AsBase() : nullptr;
  const OfferShelf* popup = screens ? screens->Offers() : nullptr;
  if (!popup) return nullptr;
  // Pointers are shuffled instead of the offers, which leaves the catalogue's own order untouched
  // and lets the result point into `offers`.
  std::vector<const Offer*> order;
  order.reserve(offers.size());
  for (const Offer& offer : offers) order.push_back(&offer);
  TovanExtensions::Shuffle(order);
  for (const Offer* offer : order) {
    // The first offer to pass all four tests wins. The display rate is not drawn here and the
    // countdown is not started, so a returned offer has only been picked.
    if (popup->Contains(offer->key) && offer->activeWhenScreenShow && offer->IsReadyToShowOnSession() &&
        offer->IsReadyToShowOnDay()) {
      return offer;
    }
  }
  return nullptr;
}

void ShopDatabase::PrintJson() const { engine::Debug::Log(engine::ToJsonText(*this), this); }

// Each value is checked under a path such as shopItems[2].price, so a problem names the entry it
// came from. All lists are visited before the result is read, with no early exit.
std::string ShopDatabase::CheckValues() const {
  ProductChecks checks;
  for (std::size_t i = 0; i < storeProductDescriptors.size(); ++i) {
    checks.NotNegative(engine::Format("storeProductDescriptors[{0}].price", i), storeProductDescriptors[i].price);
  }
  for (std::size_t i = 0; i < offers.size(); ++i)
    checks.Amounts(engine::Format("offers[{0}].bonuses", i), offers[i].bonuses);
  for (std::size_t i = 0; i < shopItems.size(); ++i) {
    const ShopItem& item = shopItems[i];
    const std::string at = engine::Format("shopItems[{0}]", i);
    checks.Amount(at + ".price", item.price);
    checks.Amounts(at + ".products", item.products);
    checks.Amounts(at + ".adsProducts", item.adsProducts);
    checks.Amounts(at + ".extraProducts", item.extraProducts);
  }
  for (std::size_t i = 0; i < adsItems.size(); ++i) {
    checks.Amounts(engine::Format("adsItems[{0}].products", i), adsItems[i].products);
  }
  for (std::size_t i = 0; i < subscriptionItems.size(); ++i) {
    checks.Amounts(engine::Format("subscriptionItems[{0}].rewards", i), subscriptionItems[i].rewards);
  }
  checks.Amounts("rewards", rewards);
  return checks.First();
}

}  // namespace tovan
