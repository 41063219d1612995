// AdsItemButtonForShopItemView: the reward goes to the shop item view.
#include "ui/buttons/AdsItemButtonForShopItemView.h"

namespace tovan {

void AdsItemButtonForShopItemView::RewardedHandler() {
  BaseAdsRewardButton::RewardedHandler();
  if (_onRewarded) _onRewarded();
}

}  // namespace tovan
