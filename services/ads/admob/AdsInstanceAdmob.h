// AdsInstanceAdmob: the ad network the game serves its ads through, on the ad SDK and the consent SDK: consent and
// start-up, the ad-unit ids, banners and native banners, interstitials, rewarded videos and app-open ads, their
// states, retries and analytics.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/analytics/AnalyticsNames.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/settings/PlayerPrefRemote.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/MobileAds.h"
#include "services/ads/AdsInstance.h"

namespace sdk {
class ConsentForm;
struct FormError;
}  // namespace sdk

namespace tovan {

class AdsInstanceAdmob : public AdsInstance {
 public:
  TOVAN_TYPE(AdsInstanceAdmob, AdsInstance)

  /// The five formats; the index into the per-format tables.
  enum class Format { Interstitial = 0, AppOpen = 1, Rewarded = 2, Banner = 3, NativeBanner = 4 };

  /// Seconds of real time after a full-screen ad closes before its guard flag falls.
  static constexpr float kGuardSeconds = 3.0f;
  /// Real seconds between two focus gains after which the ads are reloaded.
  static constexpr float kLongAbsenceSeconds = 1800.0f;
  /// Seconds the SDK start waits for the analytics dependency check.
  static constexpr float kDependencyWaitSeconds = 3.0f;
  /// The preference keys of the extra test device and of the cached consent.
  static constexpr const char* kTestDeviceIdKey = "test_device_id";
  static constexpr const char* kCacheConsentKey = "cache_consent_admob";

  // ---- Settings ----
  bool logFail = true;
  /// Off: consent counts as granted and the consent SDK is never asked.
  bool loadGDPR = false;
  /// Devices that get test ads and the consent debug settings (upper-case MD5 of the device id); the scene's
  /// configuration supplies them.
  std::vector<std::string> testDeviceIds;
  std::string bannerId, interstitialId, videoId, openId, nativeBannerId;
  std::string bannerId_ios, interstitialId_ios, videoId_ios, openId_ios, nativeBannerId_ios;
  std::string androidAppId, iosAppId;
  PlayerPrefRemoteBool useOpenAdsAsInterstitial{RemoteConfigKey::use_open_ads_as_interstitial, false};
  PlayerPrefRemoteBool forceDisableTestAds{RemoteConfigKey::force_disable_test_ads, false};

  /// The environment variable naming a developer's test device, used when the scene sets none.
  static constexpr const char* kTestDeviceVariable = "TOVAN_ADMOB_TEST_DEVICE_ID";

  void Awake() override;
  bool ConsentReady() const override { return _consentReady; }
  void SetConsentReady(bool ready) override { _consentReady = ready; }

  // ---- Set-up, consent and ids ----
  void SetupAction(int index, IntAction& initialized, BooleanAction& videoLoaded, BaseAction<>& videoRewarded,
                   BooleanAction& bannerShown, bool bannerShow) override;
  void LoadGDPR() override;
  void ResetGDPR();
  void FillTestAdsId() override;
  void ShowId() override;
  bool IsInitialized() override { return Initialized(); }
  /// The remote mediation platform is "admob".
  bool IsRemoteActive() override;
  void RequestNewAds() override;
  void ShowDebugger() override;
  void OnApplicationFocus(bool focused) override;
  /// Each format's id for the player now, chosen at each read into a text the instance keeps for that format (valid
  /// until the next read of the same format's id).
  virtual const std::string& BannerId();
  virtual const std::string& InterstitialId();
  virtual const std::string& VideoId();
  virtual const std::string& OpenId();
  virtual const std::string& NativeBannerId();
  /// "SIMULATOR", the configured devices, then the stored extra device when set.
  std::vector<std::string> TestDeviceList() const;

  // ---- Full-screen formats ----
  bool IsInterstitialReady() override;
  /// Shows the app-open ad (on focus, or when only it made the network ready) or the interstitial; whether one
  /// was shown.
  bool ShowInterstitial(bool isOnFocus) override;
  bool IntersIsShowing() override { return StateOf(Format::Interstitial) == AdsState::Showing; }
  bool IsVideoAdsReady() override;
  bool ShowVideoAds() override;
  void LoadVideoAds() override {}
  bool VideoIsShowing() override { return StateOf(Format::Rewarded) == AdsState::Showing; }
  void RequestInterstitial();
  void RequestRewardedAd();
  void RequestOpenAds();
  bool ShowOpenAds();
  bool IsOpenAdsReady() const;
  bool IsRealInterstitialReady() const;

  // ---- Banners ----
  void CheckShowBanner() override;
  void CheckShowNativeBanner();
  bool BannerIsShowing() override;
  void HideBanner() override;
  void ShowBanner() override;
  void DestroyBanner() override;
  bool IsNativeReady() override;
  void HideNativeBanner() override;
  void ShowNativeBanner() override;
  void DestroyNativeBanner();
  void RequestBanner();
  void RequestNativeBanner();

  // ---- States and retries ----
  AdsState StateOf(Format format) const { return Slot(format).state; }
  int RetryAttempt(Format format) const { return Slot(format).retry; }
  AdsState InterstitialState() const { return StateOf(Format::Interstitial); }
  /// The view of a banner format, for the host that draws it and for tests; may be null.
  std::shared_ptr<sdk::BannerView> BannerViewOf(Format format) { return View(format); }
  AdsState RewardedState() const { return StateOf(Format::Rewarded); }
  /// The wait before the next request after a failure that took the counter to `attempt`.
  static float RetryDelay(Format format, int attempt);
  /// The analytics step of a paid value: "admob_ad_open_success" now, the revenue record on the main thread.
  void HandleAdPaidEvent(const sdk::AdValue& value, AdTypeLog adType, const std::string& adapter);

 private:
  /// One format's state, retry counter and the adapter of its last loaded ad.
  struct FormatSlot {
    AdsState state = AdsState::NotStart;
    int retry = 0;
    std::string adapter;
  };

  /// Runs `call` on the main thread at a following frame, unless the instance is gone by then.
  template <class F>
  static void OnMainThread(const engine::Ref<AdsInstanceAdmob>& self, F call) {
    engine::Dispatcher::Post([self, call = std::move(call)]() mutable {
      if (AdsInstanceAdmob* alive = self.Get()) call(*alive);
    });
  }

  FormatSlot& Slot(Format format) { return _slots[static_cast<std::size_t>(format)]; }
  const FormatSlot& Slot(Format format) const { return _slots[static_cast<std::size_t>(format)]; }
  std::shared_ptr<sdk::FullScreenAd>& FullScreen(Format format);
  std::shared_ptr<sdk::BannerView>& View(Format format);

  // Set-up and consent.
  void MakeConsentReady();
  void OnConsentInfoUpdated(const std::optional<sdk::FormError>& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, const std::optional<sdk::FormError>& error);
  void OnShowForm(const std::optional<sdk::FormError>& error);
  engine::Routine WaitForSdk();
  void SetupAdmob(bool log);
  void HandleInitCompleteAction(const sdk::InitializationStatus& status);
  void LogAdapters() const;
  const std::string& ChooseId(Format format, const std::string& byDefault, PlayerPrefRemoteString& stored);

  // Requests.
  void Request(Format format);
  /// The shared checks before a request: empty id, connection, consent; whether the request may go on.
  bool PassChecks(Format format, const std::string& id);
  void RequestFullScreen(Format format, const std::string& id);
  void RequestBannerView(Format format, const std::string& id);
  /// The banner formats' own conditions (no-ads, suppressed, banner flag, running, initialised).
  bool BannerMayRequest(Format format);
  void SendRequestEvent(Format format, const std::string& id);
  void RequestLater(Format format, float seconds);
  engine::Routine IeRequest(Format format, float seconds);

  // Full-screen events.
  void OnFullScreenLoaded(Format format, std::shared_ptr<sdk::FullScreenAd> ad);
  void Listen(Format format, sdk::FullScreenAd& ad);
  void OnFullScreenOpened(Format format);
  void OnFullScreenClosed(Format format);
  void OnFullScreenFailedToShow(Format format, const std::string& message);
  void OnUserEarnedReward();
  void DestroyFullScreen(Format format);
  engine::Routine LowerGuardLater(Format format);

  // Banner events.
  void Listen(Format format, sdk::BannerView& view);
  void OnBannerLoaded(Format format);
  void OnBannerOpened(Format format);
  void OnBannerClosed(Format format);
  void DestroyView(Format format);
  void BannerShownLater(bool shown, float seconds);
  /// Runs `then` after `seconds` of game time.
  engine::Routine IeAfter(float seconds, std::function<void()> then);

  // Failures, analytics.
  void OnLoadFailed(Format format, const std::optional<sdk::AdError>& error);
  void BackOff(Format format);
  void LogAdEvent(Format format, const char* event, std::initializer_list<LogParameter> parameters) const;
  void LogLoadSuccess(Format format, const std::string& responseId);
  void OnClicked(Format format) const;
  const std::string& IdOf(Format format);

  bool _consentReady = false;
  bool consentFlag = false;
  std::shared_ptr<sdk::ConsentForm> _consentForm;
  std::optional<std::map<std::string, bool>> status;
  float _lastTimeFocus = 0.0f;
  std::array<FormatSlot, 5> _slots{};
  /// The last id chosen for each format; its text keeps its capacity from one read to the next.
  std::array<std::string, 5> _ids;
  std::shared_ptr<sdk::FullScreenAd> _interstitial, _appOpenAds, _rewardedAd;
  std::shared_ptr<sdk::BannerView> _bannerView, _nativeBannerView;
  std::optional<PlayerPrefRemoteString> playerPrefBannerId, playerPrefInterstitialId, playerPrefRewardedId,
      playerPrefOpenId, playerPrefNativeBannerId;
  std::string _lastBanner;
  sdk::AdSize _adaptiveSize;
};

}  // namespace tovan
