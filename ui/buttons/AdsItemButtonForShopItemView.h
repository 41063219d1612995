// AdsItemButtonForShopItemView: the watch button of a shop item view: the view gives it the item's earn-by-ad log and
// the action that a paid-out video runs.
#pragma once

#include <functional>

#include "ui/buttons/BaseAdsRewardButton.h"

namespace tovan {

class AdsItemButtonForShopItemView : public BaseAdsRewardButton {
 public:
  TOVAN_TYPE(AdsItemButtonForShopItemView, BaseAdsRewardButton)

  const TradeLogAds& AdsLog() const override { return _adsLog; }
  void SetLog(TradeLogAds log) { _adsLog = std::move(log); }
  void SetOnReward(std::function<void()> action) { _onRewarded = std::move(action); }
  /// The base's after-reward step (0.1 s later), then the action at once.
  void RewardedHandler() override;

 private:
  TradeLogAds _adsLog;
  std::function<void()> _onRewarded;
};

}  // namespace tovan
