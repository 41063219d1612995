// AdsService: the ad service as the kernel sees it: the rewarded-video signal and the banner switch. The vendor
// ads manager derives from it.
#pragma once

#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"

namespace tovan {

class AdsService : public BaseService {
 public:
  TOVAN_TYPE(AdsService, BaseService)

  /// Run once a shown rewarded video has earned its reward (after the manager's own reward handling).
  BaseAction<> onVideoRewarded;

  /// The player owns no-ads (the stored "NoAds" is 1).
  static bool NoAds();

  /// Lifts NotShowBanner, then re-checks the banner.
  virtual void StartEnableBanner() = 0;
};

}  // namespace tovan
