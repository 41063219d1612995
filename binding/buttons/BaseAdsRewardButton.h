// BaseAdsRewardButton: the base of rewarded-ad buttons. So far: the ad placement record of the reward and the
// placement name popups put into their ad-flow events; watching, readiness and the reward come with the ad buttons.
#pragma once

#include <string>

#include "economy/model/TradeLog.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class BaseAdsRewardButton : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseAdsRewardButton, BaseFrameworkView)

  /// The ad placement record of the reward.
  virtual const TradeLogAds& AdsLog() const = 0;
  /// The name of the record's placement among the game's log placements.
  virtual std::string GetPlacementName() const;
};

}  // namespace tovan
