// TovanPurchaser: the catalogue is the root's; a grant by key is the shop item's trade, claimed and saved at once.
#include "economy/purchases/TovanPurchaser.h"

#include <memory>

#include "kernel/core/RootView.h"
#include "kernel/shop/ShopDatabase.h"
#include "kernel/shop/ShopItem.h"
#include "kernel/shop/Trade.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/rewards/ShowRewardInput.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

// Connects store purchases to the shop database held by the root view. The descriptors tell which
// products exist, and GrantByKey turns a shop item's key into a trade, which goes to the reward
// screen or is carried out on the spot. A missing root or database gives an empty list or a logged
// error.
const std::vector<StoreProductDescriptor>& TovanPurchaser::StoreProductDescriptors() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<StoreProductDescriptor> none;
  RootView* root = RootView::rootView();
  const ShopDatabase* shop = root ? root->ShopDatabase() : nullptr;
  return shop ? shop->storeProductDescriptors : none;
}

void TovanPurchaser::OnInitializedSuccessfully() {
  BasePurchaser::OnInitializedSuccessfully();
  // Sent after the base class has finished its own step, so subscribers run after it.
  trueInitialized.OnNext(true);
}

void TovanPurchaser::GrantByKey(int key) {
  RootView* root = RootView::rootView();
  const ShopDatabase* shop = root ? root->ShopDatabase() : nullptr;
  const ShopItem* item = shop ? shop->GetShopItem(key) : nullptr;
  if (!item) {
    engine::Debug::LogError(engine::Format("tovan : no shop item {0} to grant the store purchase of", key), this);
    return;
  }
  auto trade = std::make_shared<Trade>(static_cast<const Product&>(item->price), item->GetProductsWithExtra(),
                                       item->EarnFromLog());
  // root cannot be null here, since item was found through it.
  if (ScreenRoot* screens = root->screenRoot.Get()) {
    screens->ShowReward(ShowRewardInput(trade, RewardTypeFlag::ClaimQuietly, false), nullptr);
    return;
  }
  // With no screen to take the trade, it is spent and claimed directly.
  trade->Spend();
  trade->Claim();
}

}  // namespace tovan
