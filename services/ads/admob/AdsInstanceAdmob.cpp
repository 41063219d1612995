// AdsInstanceAdmob: start-up (consent, the SDK wait and initialisation, the first requests), the ad-unit ids, the
// reload after a long absence, the full reset and the diagnostics.
#include "services/ads/admob/AdsInstanceAdmob.h"

#include <cstdlib>
#include <utility>

#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/services/AnalyticsService.h"
#include "platform/core/Log.h"
#include "platform/engine/Dispatcher.h"
#include "platform/engine/Time.h"
#include "platform/sdk/Consent.h"
#include "platform/sdk/MobileAds.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/BaseVorelAnalyticLog.h"
#include "services/analytics/FireBaseController.h"

namespace tovan {
namespace {

using Self = engine::Ref<AdsInstanceAdmob>;
using Format = AdsInstanceAdmob::Format;

/// The sample unit ids that always serve test ads; the native banner takes the banner's.
const char* SampleId(Format format) {
  switch (format) {
    case Format::Interstitial:
      return sdk::MobileAds::kSampleInterstitialId;
    case Format::AppOpen:
      return sdk::MobileAds::kSampleAppOpenId;
    case Format::Rewarded:
      return sdk::MobileAds::kSampleRewardedId;
    case Format::Banner:
    case Format::NativeBanner:
      return sdk::MobileAds::kSampleBannerId;
  }
  // Reached only by a value outside the enumeration, since each format returns above.
  return "";
}

/// The stored, "pam" and by-level remote keys of a format's id.
struct IdKeys {
  RemoteConfigKey stored;
  RemoteConfigKey pam;
  RemoteConfigKey byLevel;
};

IdKeys KeysOf(Format format) {
  // The braces fill IdKeys by position: stored, pam, by-level. All three have the same type, so a
  // swapped pair would still compile and quietly read the wrong setting.
  switch (format) {
    case Format::Interstitial:
      return {RemoteConfigKey::admob_inter_ad_id, RemoteConfigKey::pam_admob_interstitial_id,
              RemoteConfigKey::by_level_condition_admob_interstitial_id};
    case Format::AppOpen:
      return {RemoteConfigKey::admob_open_ad_id, RemoteConfigKey::pam_admob_open_id,
              RemoteConfigKey::by_level_condition_admob_open_id};
    case Format::Rewarded:
      return {RemoteConfigKey::admob_rewarded_ad_id, RemoteConfigKey::pam_admob_rewarded_id,
              RemoteConfigKey::by_level_condition_admob_rewarded_id};
    case Format::Banner:
      return {RemoteConfigKey::admob_banner_ad_id, RemoteConfigKey::pam_admob_banner_id,
              RemoteConfigKey::by_level_condition_admob_banner_id};
    case Format::NativeBanner:
      return {RemoteConfigKey::admob_native_banner_ad_id, RemoteConfigKey::pam_admob_native_id,
              RemoteConfigKey::by_level_condition_admob_native_id};
  }
  return {};
}

void LogFlowStep(const char* event, const char* step) {
  // When no analytics controller resolves, the event is dropped without a trace; nothing queues it
  // for later.
  if (FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>()) {
    analytics->LogEvent(event, LogParameter("flow_seq", step));
  }
}

void LogAnalytics(const char* event) {
  if (FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>()) analytics->LogEvent(event);
}

}  // namespace

// ---- Start-up ----

void AdsInstanceAdmob::Awake() {
  AdsInstance::Awake();
  if (!testDeviceIds.empty()) return;
  if (const char* device = std::getenv(kTestDeviceVariable); device && *device) testDeviceIds = {device};
}

void AdsInstanceAdmob::SetupAction(int index, IntAction& initialized, BooleanAction& videoLoaded,
                                   BaseAction<>& videoRewarded, BooleanAction& bannerShown, bool bannerShow) {
  engine::Debug::Log(std::string("tovan ") + sdk::Consent::StatusName(sdk::Consent::Status()), this);
  // Must come before the consent branch below: the reset clears the cached consent flag that
  // LoadGDPR reads first, so in the other order an old consent would still be accepted.
  if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_reset)) ResetGDPR();
  AdsInstance::SetupAction(index, initialized, videoLoaded, videoRewarded, bannerShown, bannerShow);
  if (!loadGDPR || RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::gdpr_ignore)) {
    MakeConsentReady();
  } else {
    LoadGDPR();
  }
  // Started on both paths. The coroutine polls the consent flag, so it does not matter whether
  // consent is settled already or only after a form has been answered.
  StartCoroutine(WaitForSdk());
}

// The single exit of the consent flow. It marks the instance initialised as soon as consent is
// settled, whereas the ad SDK itself starts later, when WaitForSdk sees the consent flag.
void AdsInstanceAdmob::MakeConsentReady() {
  SetConsentReady(true);
  SetInitialized(true);
  CheckInitialized();
}

void AdsInstanceAdmob::ResetGDPR() {
  engine::Debug::LogError("Reset GDPR", this);
  sdk::Consent::Reset();
  engine::PlayerPrefs::SetInt(kCacheConsentKey, 0);
}

void AdsInstanceAdmob::LoadGDPR() {
  // The cache holds 1 only after OnLoadConsentForm has seen a form answered; in that case no
  // consent request is sent at all.
  if (engine::PlayerPrefs::GetInt(kCacheConsentKey, 0) == 1) return MakeConsentReady();
  sdk::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.debugSettings.debugGeography = sdk::DebugGeography::EEA;
  parameters.debugSettings.testDeviceHashedIds = TestDeviceList();
  engine::Debug::Log("tovan LoadGDPR: update consent information", this);
  // The callback keeps a Ref instead of a raw pointer, because the answer may arrive after the
  // instance is gone. The other SDK callbacks here follow the same rule.
  sdk::Consent::Update(parameters, [me = Self(this)](std::optional<sdk::FormError> error) {
    if (AdsInstanceAdmob* self = me.Get()) self->OnConsentInfoUpdated(error);
  });
}

void AdsInstanceAdmob::OnConsentInfoUpdated(const std::optional<sdk::FormError>& error) {
  const bool available = sdk::Consent::IsConsentFormAvailable();
  engine::Debug::Log(std::string("tovan consent form available: ") + (available ? "True" : "False"), this);
  // With no form to show there is nothing to wait for, so consent counts as settled even if the
  // update also reported an error; otherwise WaitForSdk would keep polling.
  if (!available) MakeConsentReady();
  if (error) {
    engine::Debug::LogError("tovan " + error->message, this);
  } else if (available) {
    engine::Debug::Log("tovan load consent form", this);
    LoadConsentForm();
  }
}

void AdsInstanceAdmob::LoadConsentForm() {
  sdk::Consent::LoadForm([me = Self(this)](std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> e) {
    if (AdsInstanceAdmob* self = me.Get()) self->OnLoadConsentForm(std::move(form), e);
  });
}

// Runs once per loaded form, so usually twice for a player who must consent. First pass: status
// Required, the form is shown and consentFlag is set. Closing it leads through OnShowForm to a
// second load, which now finds Obtained, caches the consent and lets the start-up go on.
void AdsInstanceAdmob::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form,
                                         const std::optional<sdk::FormError>& error) {
  const sdk::ConsentStatus consent = sdk::Consent::Status();
  engine::Debug::Log(std::string("tovan consent status: ") + sdk::Consent::StatusName(consent), this);
  // consentFlag is true only if this instance has shown a form. An Obtained status left from an
  // earlier run therefore neither posts the event again nor writes the cache.
  if (consent == sdk::ConsentStatus::Obtained && consentFlag) {
    engine::PlayerPrefs::SetInt(kCacheConsentKey, 1);
    Vorel::CustomVorelLog("confirm_consent", {}).Post(false);
  }
  // Done before the error check, so a form that fails to load does not hold up the start unless
  // consent is still required.
  if (consent != sdk::ConsentStatus::Required) MakeConsentReady();
  if (error) {
    engine::Debug::LogError("tovan " + error->message, this);
    return;
  }
  // The member keeps the form alive while it is on screen; the parameter alone would release it
  // when this method returns.
  _consentForm = std::move(form);
  if (consent == sdk::ConsentStatus::Required && _consentForm) {
    _consentForm->Show([me = Self(this)](std::optional<sdk::FormError> shown) {
      if (AdsInstanceAdmob* self = me.Get()) self->OnShowForm(shown);
    });
    consentFlag = true;
  }
}

void AdsInstanceAdmob::OnShowForm(const std::optional<sdk::FormError>& error) {
  if (error) {
    engine::Debug::LogError("tovan " + error->message, this);
    return;
  }
  AdsManager::FakeLastTimeShowBanner();
  // Loading again is how the player's answer is read: OnLoadConsentForm looks at the new status,
  // and shows the form once more if consent is still required.
  LoadConsentForm();
}

// Waits in two stages: first for the analytics dependency check, for at most
// kDependencyWaitSeconds, then for consent. The first is a budget reduced by each frame's time, so
// at 0.02 seconds a frame it lasts about 150 frames.
engine::Routine AdsInstanceAdmob::WaitForSdk() {
  float left = kDependencyWaitSeconds;
  while (left > 0.0f && !FireBaseController::DependencyStatusAvailable()) {
    co_await engine::NextFrame{};
    left -= engine::Time::deltaTime();
  }
  while (!ConsentReady()) co_await engine::NextFrame{};
  // The consent wait above has no time limit, so the SDK is not initialised until MakeConsentReady
  // or SetConsentReady has raised the flag.
  engine::Debug::Log("tovan wait to consent ready : pass", this);
  // The status is read again because the first wait may have ended by timeout; false then only
  // leaves out the start event, while the SDK is initialised all the same.
  SetupAdmob(FireBaseController::DependencyStatusAvailable());
}

void AdsInstanceAdmob::SetupAdmob(bool log) {
  engine::Debug::Log("tovan SetupAdmob", this);
  // Set ahead of the initialisation, and so ahead of the first ad requests, which are scheduled
  // from its completion callback.
  sdk::MobileAds::SetTestDeviceIds(TestDeviceList());
  sdk::MobileAds::Initialize([me = Self(this)](const sdk::InitializationStatus& init) {
    if (AdsInstanceAdmob* self = me.Get()) self->HandleInitCompleteAction(init);
  });
  if (Kernel::IsReady() && log) LogFlowStep("admob_sdk_init_start", "1");
}

void AdsInstanceAdmob::HandleInitCompleteAction(const sdk::InitializationStatus& init) {
  engine::Debug::Log("tovan SetupAdmob HandleInitCompleteAction", this);
  if (Kernel::IsReady()) {
    LogFlowStep("admob_sdk_init_complete", "2");
  } else {
    // Analytics is resolved through the kernel, so the event waits until that has loaded. The
    // lambda captures nothing and stays valid even if this instance is destroyed first.
    Kernel::KernelLoaded().Add([] { LogFlowStep("admob_sdk_init_complete", "2"); });
  }
  ShowId();
  std::map<std::string, bool> adapters;
  // Copies the adapter states into a map the posted call can own, since init is only a reference
  // to the callback's argument. If two adapters share a name, the later one wins.
  for (const sdk::AdapterStatus& adapter : init.adapters) adapters[adapter.name] = adapter.ready;
  engine::Dispatcher::Post([me = Self(this), adapters = std::move(adapters)]() mutable {
    AdsInstanceAdmob* self = me.Get();
    if (!self) return;
    UIDebugLog::Log("admob : _initialized", LogType::Ads);
    self->status = std::move(adapters);
    self->LogAdapters();
    // The banner is requested half a second ahead of the other formats, so the requests do not all
    // start together.
    self->RequestLater(Format::Banner, 0.5f);
    for (Format format : {Format::NativeBanner, Format::Interstitial, Format::AppOpen, Format::Rewarded}) {
      self->RequestLater(format, 1.0f);
    }
  });
}

void AdsInstanceAdmob::LogAdapters() const {
  // Empty until the posted part of the initialisation has run, so the ShowId call made just before
  // that logs the ids without adapters on a first start.
  if (!status) return;
  for (const auto& [adapter, ready] : *status) {
    UIDebugLog::Log(engine::Format("admob Adapter={0} InitializationState={1}", adapter, ready ? "Ready" : "NotReady"),
                    LogType::Ads);
  }
}

std::vector<std::string> AdsInstanceAdmob::TestDeviceList() const {
  std::vector<std::string> devices{"SIMULATOR"};
  devices.insert(devices.end(), testDeviceIds.begin(), testDeviceIds.end());
  if (std::string extra = engine::PlayerPrefs::GetString(kTestDeviceIdKey, ""); !extra.empty()) {
    devices.push_back(std::move(extra));
  }
  return devices;
}

bool AdsInstanceAdmob::IsRemoteActive() {
  return RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform) == "admob";
}

// ---- Ad-unit ids ----

const std::string& AdsInstanceAdmob::ChooseId(Format format, const std::string& byDefault,
                                              PlayerPrefRemoteString& stored) {
  // Each format owns one slot, so the returned reference survives reads of other formats. A caller
  // that needs the id beyond the next read of the same format must copy it.
  std::string& id = _ids[static_cast<std::size_t>(format)];
  // Sample ids come before every remote source. Only the remote force_disable_test_ads setting
  // overrides the scene's testAds switch.
  if (testAds && !forceDisableTestAds.Value()) return id.assign(SampleId(format));
  const IdKeys keys = KeysOf(format);
  if (RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::enabled_pam)) {
    // A non-empty pam id ends the search. With pam "A", stored "B" and by-level "C" the result is
    // "A"; with pam disabled or empty it is "C"; without a by-level entry it is "B".
    if (std::string pam = RemoteConfigHelper::GetValueString(keys.pam, false); !pam.empty()) return id.assign(pam);
  }
  // Read before the by-level table: a remote value it reads is stored on the way.
  id.assign(stored.Value());
  if (id.empty()) id.assign(byDefault);
  FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>();
  // A missing analytics controller or remote configuration just leaves byLevel null, and the
  // stored or default id stands.
  const RemoteConfigController* remote = analytics ? analytics->remoteConfigController.Get() : nullptr;
  const std::string* byLevel =
      remote ? remote->FindValueByLevel(keys.byLevel, AnalyticsService::UserPropertyLevel()) : nullptr;
  return byLevel ? id.assign(*byLevel) : id;
}

namespace {

/// The stored remote id setting, created at its first read with the editor default.
PlayerPrefRemoteString& StoredId(std::optional<PlayerPrefRemoteString>& setting, RemoteConfigKey key,
                                 const std::string& byDefault) {
  // The default is taken once, at the first read. Later changes to the configured id do not reach
  // an existing setting; it has to be reset first, as FillTestAdsId does.
  if (!setting) setting.emplace(key, byDefault);
  return *setting;
}

}  // namespace

const std::string& AdsInstanceAdmob::BannerId() {
  return ChooseId(Format::Banner, bannerId,
                  StoredId(playerPrefBannerId, RemoteConfigKey::admob_banner_ad_id, bannerId));
}

const std::string& AdsInstanceAdmob::InterstitialId() {
  return ChooseId(Format::Interstitial, interstitialId,
                  StoredId(playerPrefInterstitialId, RemoteConfigKey::admob_inter_ad_id, interstitialId));
}

const std::string& AdsInstanceAdmob::VideoId() {
  return ChooseId(Format::Rewarded, videoId,
                  StoredId(playerPrefRewardedId, RemoteConfigKey::admob_rewarded_ad_id, videoId));
}

const std::string& AdsInstanceAdmob::OpenId() {
  return ChooseId(Format::AppOpen, openId, StoredId(playerPrefOpenId, RemoteConfigKey::admob_open_ad_id, openId));
}

const std::string& AdsInstanceAdmob::NativeBannerId() {
  return ChooseId(Format::NativeBanner, nativeBannerId,
                  StoredId(playerPrefNativeBannerId, RemoteConfigKey::admob_native_banner_ad_id, nativeBannerId));
}

const std::string& AdsInstanceAdmob::IdOf(Format format) {
  switch (format) {
    case Format::Interstitial:
      return InterstitialId();
    case Format::AppOpen:
      return OpenId();
    case Format::Rewarded:
      return VideoId();
    case Format::Banner:
      return BannerId();
    case Format::NativeBanner:
      return NativeBannerId();
  }
  // The return type is a reference, so the fallback needs a string that outlives the call.
  static const std::string none;
  return none;
}

void AdsInstanceAdmob::FillTestAdsId() {
  for (auto* setting : {&playerPrefBannerId, &playerPrefInterstitialId, &playerPrefRewardedId, &playerPrefOpenId,
                        &playerPrefNativeBannerId}) {
    // Drops the settings that captured the former ids as defaults; the next read recreates each
    // one with the sample id assigned below.
    setting->reset();
  }
  bannerId = SampleId(Format::Banner);
  interstitialId = SampleId(Format::Interstitial);
  videoId = SampleId(Format::Rewarded);
  openId = SampleId(Format::AppOpen);
  nativeBannerId = SampleId(Format::NativeBanner);
}

// ---- Reloads ----

void AdsInstanceAdmob::OnApplicationFocus(bool focused) {
  if (!focused) return;
  const float now = engine::Time::realtimeSinceStartup();
  // The time runs from one focus gain to the next, so play before the app was left counts too.
  // Gains at 100 and 2000 seconds are 1900 apart and trigger a reload; exactly 1800 does not. The
  // first gain is measured from zero, the start of the app.
  if (now - _lastTimeFocus > kLongAbsenceSeconds) {
    // The delays spread the requests out over the first seconds after the return. App-open ads are
    // not part of this reload.
    RequestLater(Format::Banner, 1.0f);
    RequestLater(Format::NativeBanner, 1.0f);
    RequestLater(Format::Interstitial, 5.0f);
    RequestLater(Format::Rewarded, 12.0f);
  }
  _lastTimeFocus = now;
}

// Discards what each format holds, then asks for everything afresh. The state is set after the
// teardown, so each format is at NotStart whatever its ad was doing before.
void AdsInstanceAdmob::RequestNewAds() {
  UIDebugLog::Log("RequestNewAds", LogType::Ads);
  DestroyView(Format::Banner);
  Slot(Format::Banner).state = AdsState::NotStart;
  // The banner flag is among the conditions for a banner request, so it is raised before the new
  // request is scheduled.
  showBanner = true;
  DestroyView(Format::NativeBanner);
  Slot(Format::NativeBanner).state = AdsState::NotStart;
  for (Format format : {Format::Interstitial, Format::AppOpen, Format::Rewarded}) {
    DestroyFullScreen(format);
    Slot(format).state = AdsState::NotStart;
  }
  // The loaded rewarded video has just been destroyed, so listeners are told that none is
  // available until a new one loads.
  if (VideoLoaded()) VideoLoaded()->Invoke(false);
  RequestLater(Format::Banner, 1.0f);
  RequestLater(Format::NativeBanner, 1.0f);
  RequestLater(Format::Interstitial, 2.0f);
  RequestLater(Format::AppOpen, 3.0f);
  RequestLater(Format::Rewarded, 4.0f);
  LogAnalytics("RequestNewAds");
}

// ---- Diagnostics ----

void AdsInstanceAdmob::ShowId() {
  // Only the end of each id is logged. Reading an id runs the full choice in ChooseId, so the log
  // shows what a request made now would use, and each format's kept text is refreshed on the way.
  UIDebugLog::Log("AdmobId :BannerId:" + GetLast(BannerId(), 6), LogType::Ads);
  UIDebugLog::Log("AdmobId :InterstitialId:" + GetLast(InterstitialId(), 6), LogType::Ads);
  UIDebugLog::Log("AdmobId :VideoId:" + GetLast(VideoId(), 6), LogType::Ads);
  UIDebugLog::Log("AdmobId :OpenId:" + GetLast(OpenId(), 6), LogType::Ads);
  UIDebugLog::Log("AdmobId :NativeBannerId:" + GetLast(NativeBannerId(), 6), LogType::Ads);
  LogAdapters();
}

void AdsInstanceAdmob::ShowDebugger() {
  // The ad network's inspector is a developer tool: a release build never opens it.
#if defined(TOVAN_DEVELOPER_BUILD)
  sdk::MobileAds::OpenAdInspector([](std::optional<sdk::AdError> error) {
    // The callback captures nothing, so it may run after the instance is gone; it logs only when
    // the inspector reports an error.
    if (error) UIDebugLog::Log("OpenAdInspector :" + error->message, LogType::Ads);
  });
  UIDebugLog::Log("AdsInstanceAdmob ShowDebugger", LogType::Ads);
#endif
}

}  // namespace tovan
