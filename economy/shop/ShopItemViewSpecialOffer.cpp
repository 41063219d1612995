// ShopItemViewSpecialOffer: totals, reward views, countdown and animations.
#include "economy/shop/ShopItemViewSpecialOffer.h"

#include "animation/base/BaseRxAnimator.h"
#include "economy/meta/CountDownView.h"
#include "economy/rewards/RewardView.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Looks the offer up by `key` and feeds the gold and diamond totals, the reward views and the
// countdown from it. The totals and rewards are filled once at kernel load, while the countdown
// starts at each enable. A lookup that finds nothing is not kept, so the next call tries again.
const tovan::Offer* ShopItemViewSpecialOffer::Offer() {
  if (!_offer) {
    const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
    _offer = catalogue ? catalogue->GetOffer(key) : nullptr;
  }
  return _offer;
}

std::vector<Product> ShopItemViewSpecialOffer::Products() const {
  const ShopDatabase* catalogue = Kernel::GetDatabase<ShopDatabase>();
  // This method is const and cannot fill `_offer`, so it uses the kept offer or searches anew.
  const tovan::Offer* offer = _offer ? _offer : (catalogue ? catalogue->GetOffer(key) : nullptr);
  return offer ? offer->GetProducts() : std::vector<Product>{};
}

void ShopItemViewSpecialOffer::OnKernelLoaded() {
  ShopItemView::OnKernelLoaded();
  if (!GetShopItem() || !Offer()) return;
  const std::vector<Product> products = Offer()->GetProducts();
  int gold = 0;
  int diamond = 0;
  for (const Product& product : products) {
    // Amounts add up per currency: gold 100 and gold 50 give a total of 150.
    if (product.quantity == Quantity::Gold) gold += product.amount;
    if (product.quantity == Quantity::Diamond) diamond += product.amount;
  }
  if (txtTotalDiamond) txtTotalDiamond->OnChanged(diamond);
  if (txtTotalGold) txtTotalGold->OnChanged(gold);
  // The shorter list sets the end: with three views and two products the third view is left as it
  // is.
  for (std::size_t i = 0; i < rewardViews.size() && i < products.size(); ++i) {
    if (rewardViews[i]) rewardViews[i]->SetData(products[i], false);
  }
}

void ShopItemViewSpecialOffer::StartCountDown() {
  if (!countDownView || !gameObject()->activeInHierarchy() || !Offer() || !Offer()->IsOfferActive()) return;
  // The callback holds a copy of the key, not the view, so it never touches this object when the
  // countdown ends.
  const int offerKey = key;
  countDownView->StartCountDown(engine::DateTime(tovan::Offer::TimeTick()[offerKey]), [offerKey] {
    engine::Debug::Log("finish");
    SubjectController::OfferActivated().OnNext(offerKey);
  });
}

void ShopItemViewSpecialOffer::AnimIn() {
  for (const auto& anim : anims) {
    if (anim) anim->Animator_In();
  }
}

void ShopItemViewSpecialOffer::AnimOut() {
  for (const auto& anim : anims) {
    if (anim) anim->Animator_Out();
  }
}

}  // namespace tovan
