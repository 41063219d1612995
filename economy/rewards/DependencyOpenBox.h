// DependencyOpenBox: the box popup's add-on: a press pays the box's price, plays the opening animation, claims the
// contents (the ad contents when opened through an ad) and closes the popup.
#pragma once

#include <vector>

#include "model/Product.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class BaseRxAnimator;
class RewardView;
class ToggleScript;

class DependencyOpenBox : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyOpenBox, BasePopupDependency)

  /// Stored as spends (negative amounts) and claimed as stored.
  std::vector<Product> price;
  std::vector<Product> product;
  /// The contents when opened through an ad.
  std::vector<Product> productByAds;
  /// Optional: show the first product of `product` and of `productByAds`.
  engine::Ref<RewardView> productView;
  engine::Ref<RewardView> productByAdsView;
  /// Opens the box normally.
  engine::Ref<engine::ui::Button> claimButton;
  /// The opening animation.
  std::vector<engine::Ref<BaseRxAnimator>> animatorBeforeClaim;
  int soundClick = 0;
  /// False on show, true once opened.
  std::vector<engine::Ref<ToggleScript>> toggleOpened;
  /// Seconds from the press to the claim.
  float delayToClaim = 1.0f;
  /// Seconds from the end of the opening animation to the close.
  float delayToClose = 1.0f;

  /// Opens the box once per show: nothing while an opening runs or when the price is not affordable.
  void Claim(bool byAds);
  /// The player holds every spend of the price.
  bool IsAffordable() const;
  /// An opening has been paid for since the last show.
  bool IsOpening() const { return _opening; }

  void OnShow() override;

 protected:
  void OnKernelLoaded() override;

 private:
  bool _opening = false;
};

}  // namespace tovan
