// AdsManager: the application's one ad service: it picks the active ad networks, sets them up, keeps those that
// reported ready, and answers every ad request: no-ads, banners, rewarded videos and interstitials under a policy
// of a first-show countdown, level conditions, time gaps and guard flags.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "kernel/analytics/LogParameter.h"
#include "kernel/core/BaseAction.h"
#include "kernel/services/AdsService.h"
#include "kernel/settings/PlayerPrefRemote.h"
#include "platform/core/DateTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "services/ads/AdsInstance.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

class AdsManager : public AdsService {
 public:
  TOVAN_TYPE(AdsManager, AdsService)

  /// Initialized also waits for the networks' consent.
  bool waitConsentForm = false;
  /// The level condition of the interstitial shown on return to the app.
  bool inFocusIntersLevelCondition = true;
  /// Seconds of play before the first interstitial may show, counted across launches.
  int countDownFirstTime = 0;
  /// Not read.
  int testSwitch = 0;

  /// Run once when every active network is ready, then cleared.
  BaseAction<> onReady;
  /// A network's rewarded video became loaded (true) or unloaded.
  BooleanAction onVideoLoaded;
  /// A network's banner showed (true) or was hidden or destroyed.
  BooleanAction onBannerShow;
  /// Run with true each time the manager shows an interstitial.
  BooleanAction onInterstitialShow;
  /// A rewarded video was loaded at the last check.
  bool isVideoReady = false;
  /// Unscaled time of the last rewarded-video request and of the last interstitial request.
  float TimeStartVideo = 0.0f;
  float TimeStartInters = 0.0f;

  // ---- Process-wide state ----
  /// The user is leaving the app for the store, a link or a log-in.
  static bool AppLeaving();
  static void SetAppLeaving(bool leaving);
  /// A rewarded video is or was just on screen.
  static bool VideoOpened();
  static void SetVideoOpened(bool opened);
  /// An app-open ad or an interstitial is or was just on screen.
  static bool OpenAdsOrInterstitialOpened();
  static void SetOpenAdsOrInterstitialOpened(bool opened);
  /// A banner's full-screen content is or was just open.
  static bool BannerOpened();
  static void SetBannerOpened(bool opened);
  /// Height in pixels of the last loaded banner.
  static float BannerHeight();
  static void SetBannerHeight(float height);
  /// The game's banner rule forbids banners for now.
  static bool NotShowBanner();
  static void SetNotShowBanner(bool notShow);
  /// Run with true when the on-focus interstitial did not show; nothing sets it by default.
  static std::function<void(bool)>& OnInterstitialAdsNotShow();
  /// Stores the no-ads mark NoAds reads (the preference "NoAds").
  static void SetNoAds(bool noAds);
  static int PlayTimesOrLevel();
  static void SetPlayTimesOrLevel(int value);
  /// A video, interstitial, app-open ad or banner content is open (leaving the app does not count).
  static bool IsAdsOpened();
  /// Real time of the last interstitial (also of the last rewarded-video start); -999 at the start of a run.
  static float LastTimeShowInters();
  /// Restarts the interstitial time gap from now.
  static void FakeLastTimeShowBanner();

  // ---- Readiness ----
  bool Initialized() const override;
  void SetInitialized(bool initialized) override;
  /// Every ready network reported consent when the last active one became ready.
  bool ConsentReady() const { return _consentReady; }
  /// Every active network reported ready.
  bool TrueInitialized() const { return _trueInitialized; }
  /// The first-show countdown has ended.
  bool ValidTimePlayShowAds() const { return _validTimePlayShowAds; }
  /// Runs the first-show countdown.
  void Register() override;

  // ---- Networks ----
  /// The active network of concrete type T; none (logged) when no active network has that type.
  template <class T>
  T* Resolve() {
    auto found = _screenContainer.find(std::type_index(typeid(T)));
    if (found == _screenContainer.end() || !found->second) {
      LogNotActive(engine::Type::Of<T>().Name());
      return nullptr;
    }
    return static_cast<T*>(found->second.Get());
  }
  /// The networks that reported ready, in the order they reported.
  std::vector<AdsInstance*> ReadyAdsInstances() const;
  /// The active networks in selection order.
  std::vector<AdsInstance*> ActiveAdsInstances() const;

  // ---- Commands over the networks ----
  void AddOnVideoLoaded(std::function<void(bool)> listener) { onVideoLoaded.Add(std::move(listener)); }
  void AskAtt() {}
  virtual bool IsNoAds() const { return NoAds(); }
  void EnableNoAds();
  void CheckNoAds();
  void ClearAds();
  void StartEnableBanner() override;
  /// Logs the no-ads state; with ads allowed every ready network re-checks its banner.
  void CheckShowBanner();
  void DestroyBanner();
  /// The first ready network switches to its native banner (true) or the standard one.
  void SwitchBanner(bool toNative);
  void HideNative();
  void EnableTestAdsThenClearAds();
  void ShowAdsIds();
  void ShowDebugInspector();
  /// Writes the initialised flag to the error log.
  void test();

  // ---- Queries ----
  bool IsVideoAdsReady() const;
  bool IsBannerShowing() const;
  bool IsVideoShowing() const;
  bool IsIntersShowing() const;

  // ---- Rewarded videos ----
  /// Shows a rewarded video when one is ready; `onRewarded` runs once, when the network reports the reward.
  void ShowVideoAds(std::function<void()> onRewarded, const Vorel::VorelLogVideoRewarded& log);
  void ShowVideoAds(std::function<void()> onRewarded, const std::string& placement,
                    std::span<const LogParameter> parameters = {});
  /// A reward awaits its report: a video was shown and has not paid yet.
  bool RewardPending() const { return static_cast<bool>(_rewardedAction); }

  // ---- Interstitials ----
  /// Shows an interstitial when the policy allows it and one is ready; true when one was handed to a network.
  /// `actionAfterAds` runs after the ad, or at once when no network could take the request.
  virtual bool ShowInterstitial(const Vorel::VorelLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                                std::function<void()> actionAfterAds, int loadingIndex);
  /// Logs the request, then asks without the level condition.
  bool ShowInterstitial(const std::string& placement, bool isOnFocus, int level,
                        std::span<const LogParameter> parameters = {});
  /// The gate: the network to show on, or none (with the reason logged).
  AdsInstance* IsInterstitialAdsValid(int level, bool conditionLevel);
  bool CheckConditionTimeGap(int level) const;
  AdsInstance* GetInterstitialAds() const;
  bool IsInterstitialAdsReady() const { return GetInterstitialAds() != nullptr; }
  /// Shows through `instance` and reports the show only when an ad did show; whether one did.
  bool ShowInters(const Vorel::VorelLogShowInterstitial& log, bool isOnFocus, AdsInstance& instance);
  /// Makes sure a loading overlay is registered, when the scene has one.
  static void CheckLoadLoadingTransition();
  /// Extra gate of every interstitial.
  virtual bool CustomValid() const { return true; }
  /// Gate of the interstitial on return to the app.
  virtual bool FocusInterstitialValid() const { return true; }
  void ShowIntersOnFocus();
  /// The guard resets: each waits on game time (10 s for leaving the app, 3 s for the others), then lowers its flag.
  static engine::Routine WaitForShopClosed();
  static engine::Routine WaitForBannerOpenedFalse();
  static engine::Routine WaitForVideoOpenedFalse();
  static engine::Routine WaitForInterstitialOpenedFalse();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void ActiveAds();
  engine::Routine Wait(float seconds);
  void CheckInitialized(int index);
  void OnVideoFinishHandler();
  void OnVideoLoadedChangedHandler(bool) { isVideoReady = IsVideoAdsReady(); }
  void OnBannerShowHandler(bool) {}
  engine::Routine IeCountDown();
  engine::Routine IeShowInterInTransition(Vorel::VorelLogShowInterstitial log, engine::Ref<AdsInstance> instance,
                                          std::function<void()> actionAfterAds, bool isOnFocus, int loadingIndex);
  engine::Routine DelayActionRoutine(float delay, std::function<void()> action);
  /// The "show_interstitial_fail_no_ads" post, at most once a minute of real time.
  void PostNoAdsFailure();
  /// Runs `call` on every ready network.
  void ForEachReady(const std::function<void(AdsInstance&)>& call) const;
  AdsInstance* FirstReady(const std::function<bool(AdsInstance&)>& test) const;
  void LogNotActive(const std::string& typeName) const;

  bool _initilized = false;
  bool _consentReady = false;
  bool _trueInitialized = false;
  bool _validTimePlayShowAds = false;
  PlayerPrefRemoteString _mediationPlatform;
  /// The networks' reports: readiness by index, and the reward, which the manager checks before telling
  /// onVideoRewarded.
  IntAction _onAnAdsInstanceInitialized;
  BaseAction<> _onVideoRewardReported;
  std::function<void()> _rewardedAction;
  std::optional<Vorel::VorelLogVideoRewarded> _videoLog;
  std::vector<engine::Ref<AdsInstance>> _adsInstances;
  std::unordered_map<std::type_index, engine::Ref<AdsInstance>> _screenContainer;
  std::vector<engine::Ref<AdsInstance>> _readyAdsInstances;
  float _lastTimeFailed = 0.0f;
  float _applicationOutTime = 0.0f;
  std::optional<engine::DateTime> _lastOutFocusTime;
};

}  // namespace tovan
