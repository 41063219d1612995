// ScriptedAds: an ad network for tests: it reports ready at set-up (unless told not to), its formats are ready when
// the test says so, and it records what it was asked to show.
#pragma once

#include <string>
#include <vector>

#include "services/ads/AdsInstance.h"

namespace testkit {

class ScriptedAds : public tovan::AdsInstance {
 public:
  TOVAN_TYPE(ScriptedAds, tovan::AdsInstance)

  bool reportReadyAtSetup = true;
  bool remoteActive = false;
  bool interstitialReady = false;
  bool interstitialShowing = false;
  /// A ready interstitial that nonetheless shows nothing when asked.
  bool interstitialShowFails = false;
  bool videoReady = false;
  /// A ready video that nonetheless cannot show when asked.
  bool videoShowFails = false;
  bool nativeReady = false;
  /// The interstitial placement current at each show, and whether it was on focus.
  std::vector<std::string> shownPlacements;
  std::vector<bool> shownOnFocus;
  int videosShown = 0;
  /// Every command the manager sent, by name ("CheckShowBanner", "DestroyBanner", "RequestNewAds", ...).
  std::vector<std::string> calls;

  void SetupAction(int index, tovan::IntAction& initialized, tovan::BooleanAction& videoLoaded,
                   tovan::BaseAction<>& videoRewarded, tovan::BooleanAction& bannerShown, bool bannerShow) override;
  /// Reports the reward of the shown video, as the network does.
  void Reward();
  /// Reports ready (again).
  void ReportReady();

  bool ShowVideoAds() override;
  void LoadVideoAds() override { calls.emplace_back("LoadVideoAds"); }
  bool IsVideoAdsReady() override { return videoReady; }
  bool IsInterstitialReady() override { return interstitialReady; }
  bool ShowInterstitial(bool isOnFocus) override;
  void CheckShowBanner() override { calls.emplace_back("CheckShowBanner"); }
  bool BannerIsShowing() override { return false; }
  bool IntersIsShowing() override { return interstitialShowing; }
  bool VideoIsShowing() override { return false; }
  void DestroyBanner() override { calls.emplace_back("DestroyBanner"); }
  bool IsInitialized() override { return Initialized(); }
  void HideBanner() override { calls.emplace_back("HideBanner"); }
  void ShowBanner() override { calls.emplace_back("ShowBanner"); }
  void HideNativeBanner() override { calls.emplace_back("HideNativeBanner"); }
  void ShowNativeBanner() override { calls.emplace_back("ShowNativeBanner"); }
  bool IsNativeReady() override { return nativeReady; }
  bool IsRemoteActive() override { return remoteActive; }
  void RequestNewAds() override { calls.emplace_back("RequestNewAds"); }
  void ShowDebugger() override { calls.emplace_back("ShowDebugger"); }
  void ShowId() override { calls.emplace_back("ShowId"); }
  void LoadGDPR() override { calls.emplace_back("LoadGDPR"); }
};

}  // namespace testkit
