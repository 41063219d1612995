// StandaloneAdsButtonView: a rewarded-ad button that runs a given action when its video pays out, for places that
// offer one thing for one video (a continue, a doubled reward).
#pragma once

#include <string>

#include "kernel/core/BaseAction.h"
#include "model/Quantity.h"
#include "ui/buttons/BaseAdsRewardButton.h"

namespace tovan {

class StandaloneAdsButtonView : public BaseAdsRewardButton {
 public:
  TOVAN_TYPE(StandaloneAdsButtonView, BaseAdsRewardButton)

  const TradeLogAds& AdsLog() const override { return _adsLog; }
  void SetAdsLog(TradeLogAds log) { _adsLog = std::move(log); }
  /// A log of `amount` of `quantity` for the ad placement `adsLog`.
  void SetAdsLog(Quantity quantity, double amount, const std::string& adsLog);
  /// Run when a watched video pays out, before the base's handling.
  void SetAction(BaseAction<> onReward) { _action = std::move(onReward); }

  void RewardedHandler() override;
  /// The base step, then the rewarded-video event of the ad placement, when there is one.
  void AfterRewarded() override;

 private:
  TradeLogAds _adsLog;
  BaseAction<> _action;
};

}  // namespace tovan
