// AdsManager: the ad service and its policy. So far: the banner switch the kernel's end-of-tutorial call reaches,
// the choice and set-up of the ad networks with their ready list, the interstitial-showing query and the
// rewarded-video signal; the formats and the policy are added with the ads subsystem.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Vorel {
class VorelLogShowInterstitial;
}

namespace tovan {

class AdsInstance;

class AdsManager : public BaseService {
 public:
  TOVAN_TYPE(AdsManager, BaseService)

  /// Run by a network when a rewarded video earns its reward.
  BaseAction<> onVideoRewarded;
  /// Run when an interstitial was shown, with whether it showed.
  BaseAction<bool> onInterstitialShown;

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

  /// The first ready network switches its banner to the native form (true) or the normal one.
  void SwitchBanner(bool toNative);
  /// Stores the no-ads state ("NoAds" 1) and applies it: no network may show a banner any more.
  void EnableNoAds();
  /// Shows an interstitial when the policy allows it and one is ready, and tells whether one shows; otherwise runs
  /// `actionAfterAds` (when given). Until the interstitial formats and their policy exist, none is ever ready.
  virtual bool ShowInterstitial(const Vorel::VorelLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                                std::function<void()> actionAfterAds, int loadingIndex);

  /// Some ready network shows an interstitial; false without ready networks.
  bool IsIntersShowing() const;
  /// Some ready network has an interstitial loaded.
  bool IsInterstitialAdsReady() const;
  /// Shows the interstitial of the first ready network that has one, at `placement`; false when none could.
  bool ShowInterstitial(const std::string& placement);
  /// Every ready network hides its native banner.
  void HideNative();
  /// The networks that reported ready, in the order they reported.
  std::vector<AdsInstance*> ReadyAdsInstances() const;

 protected:
  /// Chooses the active networks and sets them up half a second (scaled) later; Initialized becomes true.
  void Start() override;

 private:
  /// The active networks among the AdsInstance components of this object, by the remote mediation platform.
  void ActiveAds();
  engine::Routine Wait(float seconds);
  /// A network reported ready with its index.
  void CheckInitialized(int index);

  IntAction _onAnAdsInstanceInitialized;
  std::vector<engine::Ref<AdsInstance>> _adsInstances;
  std::vector<engine::Ref<AdsInstance>> _readyAdsInstances;
};

}  // namespace tovan
