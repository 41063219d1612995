// AdsInstanceAdmob: the ad network the game serves its ads through, on the ad SDK. It starts the SDK, reports ready,
// and loads, shows and reloads interstitials and rewarded videos; it serves no banners or app-open ads.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "services/ads/AdsInstance.h"

namespace sdk {
class FullScreenAd;
enum class FullScreenFormat;
}  // namespace sdk

namespace tovan {

class AdsInstanceAdmob : public AdsInstance {
 public:
  TOVAN_TYPE(AdsInstanceAdmob, AdsInstance)

  /// Seconds of real time after a full-screen ad closes before its guard flag falls.
  static constexpr float kGuardSeconds = 3.0f;

  void SetupAction(int index, IntAction& initialized, BooleanAction& videoLoaded, BaseAction<>& videoRewarded,
                   BooleanAction& bannerShown, bool bannerShow) override;
  void ShowVideoAds() override;
  void LoadVideoAds() override;
  bool IsVideoAdsReady() override { return CanShow(_rewarded); }
  bool IsInterstitialReady() override { return CanShow(_interstitial); }
  void ShowInterstitial(bool isOnFocus) override;
  void CheckShowBanner() override {}
  bool BannerIsShowing() override { return false; }
  bool IntersIsShowing() override { return _interstitial.state == AdsState::Showing; }
  bool VideoIsShowing() override { return _rewarded.state == AdsState::Showing; }
  void DestroyBanner() override {}
  bool IsInitialized() override { return Initialized(); }
  void HideBanner() override {}
  void ShowBanner() override {}
  void HideNativeBanner() override {}
  void ShowNativeBanner() override {}
  bool IsNativeReady() override { return false; }
  /// The remote mediation platform is "admob".
  bool IsRemoteActive() override;
  void RequestNewAds() override;
  void ShowDebugger() override;
  AdsState InterstitialState() const { return _interstitial.state; }
  AdsState RewardedState() const { return _rewarded.state; }

 private:
  /// One full-screen format: its state, the loaded ad and the failures in a row (for the doubling retry).
  struct Slot {
    AdsState state = AdsState::NotStart;
    std::shared_ptr<sdk::FullScreenAd> ad;
    int failures = 0;
  };

  static bool CanShow(const Slot& slot);
  Slot& SlotOf(sdk::FullScreenFormat format);
  std::string AdUnitId(sdk::FullScreenFormat format) const;
  void Request(sdk::FullScreenFormat format);
  void OnLoaded(sdk::FullScreenFormat format, std::shared_ptr<sdk::FullScreenAd> ad);
  void OnLoadFailed(sdk::FullScreenFormat format);
  /// Wires the ad's callbacks: each one hands over to the main thread before it touches the game.
  void Listen(sdk::FullScreenFormat format, sdk::FullScreenAd& ad);
  void OnOpened(sdk::FullScreenFormat format);
  /// Closed or failed to show: the ad is spent, the next one is requested and the guard falls later.
  void OnFinished(sdk::FullScreenFormat format, AdsState state);
  static void SetGuard(sdk::FullScreenFormat format, bool opened);
  engine::Routine LowerGuardLater(sdk::FullScreenFormat format);
  engine::Routine RequestLater(sdk::FullScreenFormat format, float seconds);

  Slot _interstitial;
  Slot _rewarded;
};

}  // namespace tovan
