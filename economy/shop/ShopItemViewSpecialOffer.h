// ShopItemViewSpecialOffer: the view of a timed offer: it sells the offer's products, shows their gold and diamond
// totals and a countdown to the offer's end, and marks the offer bought for the day.
#pragma once

#include <string>
#include <vector>

#include "economy/shop/ShopItemView.h"

namespace tovan {

class BaseRxAnimator;
class CountDownView;
class IndexBindingScript;
class RewardView;
struct Offer;

class ShopItemViewSpecialOffer : public ShopItemView {
 public:
  TOVAN_TYPE(ShopItemViewSpecialOffer, ShopItemView)

  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// One per product of the offer, in order.
  std::vector<engine::Ref<RewardView>> rewardViews;
  engine::Ref<tovan::CountDownView> countDownView;
  engine::Ref<IndexBindingScript> txtTotalDiamond;
  engine::Ref<IndexBindingScript> txtTotalGold;

  /// The catalogue's offer of the key, looked up on first use and kept.
  const tovan::Offer* Offer();
  bool FillOffer() const override { return true; }
  /// The offer's products.
  std::vector<Product> Products() const override;
  /// Runs the countdown to the offer's end while the view is shown and the offer is active.
  void StartCountDown();
  void AnimIn();
  void AnimOut();
  std::string GetName() const override { return ShopItemView::GetName() + "_"; }

 protected:
  void OnKernelLoaded() override;
  /// The countdown, in place of the affordability display.
  void OnViewEnabled() override { StartCountDown(); }

 private:
  const tovan::Offer* _offer = nullptr;
};

}  // namespace tovan
