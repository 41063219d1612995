// PopupShowReward: the single-product reward popup: it shows the product (and the larger one a rewarded video would
// give), plays its appear animation by the request's variant, and claims on a press, instantly, or by the video.
#pragma once

#include <functional>
#include <vector>

#include "economy/rewards/PopupShowRewardBase.h"

namespace tovan {

class BaseProductBinding;
class BaseRxAnimator;
class IndexBindingFlagState;
class IndexBindingScript;
class RewardView;
class StandaloneAdsButtonView;
class ToggleScript;

class PopupShowReward : public PopupShowRewardBase {
 public:
  TOVAN_TYPE(PopupShowReward, PopupShowRewardBase)

  /// Unscaled seconds from the start of a claim to the grant.
  float delayToClaim = 1.0f;
  /// Unscaled seconds added to delayToClaim for the close.
  float delayToClose = 1.0f;
  /// Optional; earns the multiplied product by a rewarded video.
  engine::Ref<StandaloneAdsButtonView> adsRewardButton;
  /// Played in first for variant 1, each then plays the appear animation.
  std::vector<engine::Ref<BaseRxAnimator>> animatorByParameter;
  std::vector<engine::Ref<BaseRxAnimator>> appearAnimations;
  /// Played at the claim; the close waits for all of them.
  std::vector<engine::Ref<BaseRxAnimator>> animatorBeforeClaim;
  /// Off when shown, on at the claim.
  std::vector<engine::Ref<ToggleScript>> toggleOpened;
  /// -1 when shown, the request's parameter at the claim.
  std::vector<engine::Ref<IndexBindingScript>> toggleOpenedByParameter;
  std::vector<engine::Ref<BaseProductBinding>> productBindings;
  engine::Ref<RewardView> productView;
  /// Optional; shows the multiplied product.
  engine::Ref<RewardView> productByAdsView;
  /// Told whether the request claims instantly.
  std::vector<engine::Ref<ToggleScript>> instantClaimBindings;
  /// Receive the whole flag value.
  std::vector<engine::Ref<IndexBindingFlagState>> rewardTypeStateBindings;
  /// Receive the amount actually claimed.
  std::vector<engine::Ref<IndexBindingScript>> bindingFinalRewardAmount;

  /// Shows the request's first product and starts its appear animation; claims at once with ClaimInstantInPopup.
  void SetData(const ShowRewardInput& input, std::function<void()> actionAfterClaim) override;
  /// Claims the first product, or by an ad the multiplied one, in place of the trade's products; once per request.
  void Claim(bool byAds) override;
  void ClaimByAds() { Claim(true); }
  /// Every appear animation plays in.
  void AnimIn();
  /// The first product times the request's multipleByAds, truncated.
  const Product& MultipleProduct() const { return _multipleProduct; }

  void OnShowHandler(WhenPopupClose whenPopupClosed) override;
  void CloseHandler() override;

 protected:
  /// The ad button's reward claims by the ad.
  void OnKernelLoaded() override;

 private:
  Product _multipleProduct;
};

}  // namespace tovan
