// AdsManager: the ad service and its policy. Only the banner switch the kernel's end-of-tutorial call reaches is
// here so far; the ad sources, formats and policy are added with the ads subsystem.
#pragma once

#include "kernel/core/BaseService.h"

namespace tovan {

class AdsManager : public BaseService {
 public:
  TOVAN_TYPE(AdsManager, BaseService)

  /// The game's banner rule forbids banners for now.
  static bool NotShowBanner();
  static void SetNotShowBanner(bool notShow);
  /// The preference "NoAds" is 1: ads were bought off.
  static bool NoAds();
  virtual bool IsNoAds() const { return NoAds(); }

  /// Lifts NotShowBanner, then re-checks the banner.
  void StartEnableBanner();
  /// Logs the no-ads state; with ads allowed every ready ad source re-checks its banner.
  virtual void CheckShowBanner();
};

}  // namespace tovan
