// AdsInstanceServingNothing: the networks a scene may carry and the remote platform may name that serve no ads:
// every query answers false, every command does nothing, and they never report ready.
#pragma once

#include <string>

#include "services/ads/AdsInstance.h"

namespace tovan {

/// A network kept so that a scene can carry it and the remote platform can name it; it serves nothing and never
/// reports ready.
class AdsInstanceServingNothing : public AdsInstance {
 public:
  TOVAN_TYPE(AdsInstanceServingNothing, AdsInstance)

  bool ShowVideoAds() override { return false; }
  void LoadVideoAds() override {}
  bool IsVideoAdsReady() override { return false; }
  bool IsInterstitialReady() override { return false; }
  bool ShowInterstitial(bool) override { return false; }
  void CheckShowBanner() override {}
  bool BannerIsShowing() override { return false; }
  bool IntersIsShowing() override { return false; }
  bool VideoIsShowing() override { return false; }
  void DestroyBanner() override {}
  bool IsInitialized() override { return true; }
  void HideBanner() override {}
  void ShowBanner() override {}
  void HideNativeBanner() override {}
  void ShowNativeBanner() override {}
  bool IsNativeReady() override { return false; }
  void RequestNewAds() override {}
  void ShowDebugger() override {}
};

class AdsInstanceIronSource : public AdsInstanceServingNothing {
 public:
  TOVAN_TYPE(AdsInstanceIronSource, AdsInstanceServingNothing)

  /// The network's application key, set in the scene; nothing reads it.
  std::string sdkKey;

  /// The remote mediation platform is "iron_source".
  bool IsRemoteActive() override;
};

class AdsInstanceMaxLovin : public AdsInstanceServingNothing {
 public:
  TOVAN_TYPE(AdsInstanceMaxLovin, AdsInstanceServingNothing)

  std::string bannerId, bannerId_ios, interstitialId, interstitialId_ios, videoId, videoId_ios, openId, openId_ios,
      nativeBannerId, nativeBannerId_ios;

  bool IsRemoteActive() override { return false; }
};

}  // namespace tovan
