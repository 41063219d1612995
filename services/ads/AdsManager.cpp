// AdsManager: the networks, the forwarders over the ready ones and the rewarded-video flow.
#include "services/ads/AdsManager.h"

#include <algorithm>

#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelLogCreator.h"

namespace tovan {
namespace {

// Picks the ad networks on the manager's object, sets them up and passes the game's calls on to
// those that have reported ready. Start hooks up the callbacks, ActiveAds chooses the networks,
// and after half a second Wait gives each one its index and the callbacks. A network reports back
// with that index, and CheckInitialized puts it on the ready list that the commands and queries
// walk. ShowVideoAds stores a reward that OnVideoFinishHandler later pays. Flags shared by the
// whole process live in one Shared value, outside the manager.
struct Shared {
  bool appLeaving = false;
  bool videoOpened = false;
  bool openAdsOrInterstitialOpened = false;
  bool bannerOpened = false;
  bool notShowBanner = false;
  float bannerHeight = 0.0f;
  // Starts far in the past, so the time since the last interstitial is large from launch: 5
  // seconds in, it comes to 1004.
  float lastTimeShowInters = -999.0f;
  std::function<void(bool)> onInterstitialAdsNotShow;
};

// The statics reset assigns a fresh Shared, so a field added to the struct with a default is reset
// along with the others.
Shared& State() {
  static Shared state;
  static engine::StaticReset reset([] { state = Shared{}; });
  return state;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---- Process-wide state ----

bool AdsManager::AppLeaving() { return State().appLeaving; }
void AdsManager::SetAppLeaving(bool leaving) { State().appLeaving = leaving; }
bool AdsManager::VideoOpened() { return State().videoOpened; }
void AdsManager::SetVideoOpened(bool opened) { State().videoOpened = opened; }
bool AdsManager::OpenAdsOrInterstitialOpened() { return State().openAdsOrInterstitialOpened; }
void AdsManager::SetOpenAdsOrInterstitialOpened(bool opened) { State().openAdsOrInterstitialOpened = opened; }
bool AdsManager::BannerOpened() { return State().bannerOpened; }
void AdsManager::SetBannerOpened(bool opened) { State().bannerOpened = opened; }
float AdsManager::BannerHeight() { return State().bannerHeight; }
void AdsManager::SetBannerHeight(float height) { State().bannerHeight = height; }
bool AdsManager::NotShowBanner() { return State().notShowBanner; }
void AdsManager::SetNotShowBanner(bool notShow) { State().notShowBanner = notShow; }
// Returns the stored function itself, so a caller can set or clear it; there is one slot, and a
// new function replaces the old one.
std::function<void(bool)>& AdsManager::OnInterstitialAdsNotShow() { return State().onInterstitialAdsNotShow; }
// A bought product: stored in the step of the purchase that grants it.
void AdsManager::SetNoAds(bool noAds) { ProgressSaves::SetMark("NoAds", noAds ? 1 : 0); }
int AdsManager::PlayTimesOrLevel() { return engine::PlayerPrefs::GetInt("PlayTimesOrLevel", 0); }
void AdsManager::SetPlayTimesOrLevel(int value) { engine::PlayerPrefs::SetInt("PlayTimesOrLevel", value); }
// One of the three flags is enough, the banner's included.
bool AdsManager::IsAdsOpened() { return VideoOpened() || OpenAdsOrInterstitialOpened() || BannerOpened(); }
float AdsManager::LastTimeShowInters() { return State().lastTimeShowInters; }
// Moves the interstitial time that LastTimeShowInters returns to now, without an interstitial
// having been shown.
void AdsManager::FakeLastTimeShowBanner() { State().lastTimeShowInters = engine::Time::realtimeSinceStartup(); }

// ---- Readiness ----

bool AdsManager::Initialized() const { return _initilized && (!waitConsentForm || _consentReady); }
// Sets only one half of Initialized(), which with `waitConsentForm` on also needs the consent
// gathered in CheckInitialized.
void AdsManager::SetInitialized(bool initialized) { _initilized = initialized; }

void AdsManager::Start() {
  // The listeners are added before any network is set up, so one that reports during its own
  // SetupAction is already heard.
  _onAnAdsInstanceInitialized.Add([this](int index) { CheckInitialized(index); });
  onVideoLoaded.Add([this](bool loaded) { OnVideoLoadedChangedHandler(loaded); });
  _onVideoRewardReported.Add([this] { OnVideoFinishHandler(); });
  onBannerShow.Add([this](bool shown) { OnBannerShowHandler(shown); });
  _screenContainer.clear();
  ActiveAds();
  StartCoroutine(Wait(0.5f));
  // Set at once, while the networks are still waiting for set-up; `_trueInitialized` marks the
  // later moment when all of them have reported.
  SetInitialized(true);
}

void AdsManager::ActiveAds() {
  _adsInstances.clear();
  std::vector<AdsInstance*> candidates = GetComponents<AdsInstance>();
  // A lone network is taken whatever its `isDefault` or the remote platform says; with none, the
  // list stays empty.
  if (candidates.size() <= 1) {
    for (AdsInstance* candidate : candidates) _adsInstances.emplace_back(candidate);
    return;
  }
  // Only a choice reads the platform, so a scene of one network never asks for its remote default.
  _mediationPlatform = PlayerPrefRemoteString(engine::EnumName(RemoteConfigKey::mediation_platform),
                                              RemoteConfigHelper::GetValueString(RemoteConfigKey::mediation_platform));
  const std::string platform = _mediationPlatform.DefaultValueWhenEmpty();
  auto firstDefault = std::find_if(candidates.begin(), candidates.end(), [](AdsInstance* c) { return c->isDefault; });
  // Without a platform name only a network marked default is taken, so the list can stay empty
  // here.
  if (platform.empty()) {
    if (firstDefault != candidates.end()) _adsInstances.emplace_back(*firstDefault);
    return;
  }
  UIDebugLog::Log("mediation_platform is " + platform, LogType::Service);
  for (AdsInstance* candidate : candidates) {
    if (candidate->IsRemoteActive()) _adsInstances.emplace_back(candidate);
  }
  if (!_adsInstances.empty()) return;
  // The platform named none of the networks present, for instance "iron_source" in a scene without
  // that one. The first default steps in, or else the first candidate, which exists because at
  // least two were found.
  _adsInstances.emplace_back(firstDefault != candidates.end() ? *firstDefault : candidates.front());
}

engine::Routine AdsManager::Wait(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  for (std::size_t i = 0; i < _adsInstances.size(); ++i) {
    // A network may have been destroyed during the wait. It is skipped, but the others keep their
    // position in `_adsInstances` as index, which CheckInitialized looks them up by.
    AdsInstance* instance = _adsInstances[i].Get();
    if (!instance) continue;
    // The key is the network's actual class, not AdsInstance, so of two networks of one class the
    // later one is kept.
    _screenContainer[std::type_index(typeid(*instance))] = _adsInstances[i];
    // The callbacks are members passed by reference and kept by the network as pointers. The
    // banner flag is read at this moment; a later purchase reaches the ready networks through
    // CheckNoAds.
    instance->SetupAction(static_cast<int>(i), _onAnAdsInstanceInitialized, onVideoLoaded, _onVideoRewardReported,
                          onBannerShow, !IsNoAds());
  }
}

void AdsManager::CheckInitialized(int index) {
  // The index comes back from the network, so it is checked before the list is read; the test for
  // negatives has to precede the cast to size_t.
  if (index < 0 || index >= static_cast<int>(_adsInstances.size())) return;
  const engine::Ref<AdsInstance>& instance = _adsInstances[static_cast<std::size_t>(index)];
  // A network that reports ready twice would otherwise be counted, and asked, twice.
  if (std::find(_readyAdsInstances.begin(), _readyAdsInstances.end(), instance) != _readyAdsInstances.end()) {
    UIDebugLog::Log("ads instance " + std::to_string(index) + " reported ready again", LogType::Ads);
    return;
  }
  _readyAdsInstances.push_back(instance);
  // The rest waits for the last network: with three set up, the first two reports end here.
  if (_readyAdsInstances.size() != _adsInstances.size()) return;
  if (onReady.HasListeners()) onReady.Invoke();
  _trueInitialized = true;
  onReady.Destroy();
  std::vector<AdsInstance*> ready = ReadyAdsInstances();
  // One ready network without consent is enough to make this false.
  _consentReady = std::all_of(ready.begin(), ready.end(), [](AdsInstance* i) { return i->ConsentReady(); });
}

// Returns plain pointers in the order the networks reported, leaving out destroyed ones; they are
// meant for use at once, as they do not notice a later destruction.
std::vector<AdsInstance*> AdsManager::ReadyAdsInstances() const {
  std::vector<AdsInstance*> ready;
  for (const auto& instance : _readyAdsInstances) {
    if (instance) ready.push_back(instance.Get());
  }
  return ready;
}

// Also holds networks that were chosen but have not reported ready yet.
std::vector<AdsInstance*> AdsManager::ActiveAdsInstances() const {
  std::vector<AdsInstance*> active;
  for (const auto& instance : _adsInstances) {
    if (instance) active.push_back(instance.Get());
  }
  return active;
}

void AdsManager::LogNotActive(const std::string& typeName) const {
  engine::Debug::LogError("tovan : no active ads instance of type " + typeName, this);
}

// Both walk the held list itself: the commands run from frame calls, which must not allocate a copy each time.
void AdsManager::ForEachReady(const std::function<void(AdsInstance&)>& call) const {
  // The loop holds iterators into the list, so `call` must not cause another network to be added
  // to it.
  for (const auto& instance : _readyAdsInstances) {
    if (instance) call(*instance);
  }
}

AdsInstance* AdsManager::FirstReady(const std::function<bool(AdsInstance&)>& test) const {
  // Networks are asked in the order they reported ready, not by index, and the first to pass ends
  // the search.
  for (const auto& instance : _readyAdsInstances) {
    if (instance && test(*instance)) return instance.Get();
  }
  return nullptr;
}

// ---- Commands over the networks ----

void AdsManager::EnableNoAds() {
  // Stored first, because CheckNoAds reads the mark back to decide what the networks are told.
  SetNoAds(true);
  CheckNoAds();
}

void AdsManager::CheckNoAds() {
  const bool showBanner = !IsNoAds();
  ForEachReady([showBanner](AdsInstance& instance) {
    // The flag is written before the banner goes, so DestroyBanner already runs under the new
    // choice.
    instance.showBanner = showBanner;
    instance.DestroyBanner();
  });
}

void AdsManager::ClearAds() {
  ForEachReady([](AdsInstance& instance) { instance.RequestNewAds(); });
}

void AdsManager::StartEnableBanner() {
  // The block is lifted before the networks are asked, so a check that consults it sees the new
  // value.
  SetNotShowBanner(false);
  CheckShowBanner();
}

void AdsManager::CheckShowBanner() {
  const bool noAds = IsNoAds();
  engine::Debug::Log(std::string("Vorel :CheckShowBanner :NoAds=") + TrueFalse(noAds), this);
  if (noAds) return;
  ForEachReady([](AdsInstance& instance) { instance.CheckShowBanner(); });
}

void AdsManager::DestroyBanner() {
  ForEachReady([](AdsInstance& instance) { instance.DestroyBanner(); });
}

void AdsManager::SwitchBanner(bool toNative) {
  // The test accepts any network, so this is the first ready one still alive; the others are left
  // as they are.
  if (AdsInstance* first = FirstReady([](AdsInstance&) { return true; })) first->SwitchNativeBanner(toNative);
}

void AdsManager::HideNative() {
  ForEachReady([](AdsInstance& instance) { instance.HideNativeBanner(); });
}

void AdsManager::EnableTestAdsThenClearAds() {
  // Test mode has to be on before ClearAds, which makes the networks request their ads anew.
  ForEachReady([](AdsInstance& instance) { instance.EnableTestAds(); });
  ClearAds();
}

void AdsManager::ShowAdsIds() {
  ForEachReady([](AdsInstance& instance) { instance.ShowId(); });
}

void AdsManager::ShowDebugInspector() {
  if (AdsInstance* first = FirstReady([](AdsInstance&) { return true; })) first->ShowDebugger();
}

void AdsManager::test() { engine::Debug::LogError(TrueFalse(_initilized), this); }

// ---- Queries ----

bool AdsManager::IsVideoAdsReady() const {
  return FirstReady([](AdsInstance& i) { return i.IsVideoAdsReady(); }) != nullptr;
}
bool AdsManager::IsBannerShowing() const {
  return FirstReady([](AdsInstance& i) { return i.BannerIsShowing(); }) != nullptr;
}
bool AdsManager::IsVideoShowing() const {
  return FirstReady([](AdsInstance& i) { return i.VideoIsShowing(); }) != nullptr;
}
bool AdsManager::IsIntersShowing() const {
  return FirstReady([](AdsInstance& i) { return i.IntersIsShowing(); }) != nullptr;
}

// ---- Rewarded videos ----

void AdsManager::ShowVideoAds(std::function<void()> onRewarded, const Vorel::VorelLogVideoRewarded& log) {
  // The placement and start time are recorded even if no video turns out to be ready.
  VorelAnalyticTracker::SetRewardedLogName(log.placement);
  TimeStartVideo = engine::Time::unscaledTime();
  AdsInstance* instance = FirstReady([](AdsInstance& i) { return i.IsVideoAdsReady(); });
  // Returns before anything is stored, so `onRewarded` is dropped and a reward already pending
  // stays.
  if (!instance) return;
  // The reward is kept only for a video that really shows, so a later report cannot pay an old request.
  _videoLog = log;
  // Stored before the video is shown, so a network that reports the reward from within
  // ShowVideoAds finds it.
  _rewardedAction = std::move(onRewarded);
  if (!instance->ShowVideoAds()) {
    // Ready yet unable to show: no video opens, so nothing may hold the interstitials back or pay later.
    _videoLog.reset();
    _rewardedAction = nullptr;
    return;
  }
  SetVideoOpened(true);
  // The interstitial time gap counts from the video.
  FakeLastTimeShowBanner();
  Kernel::LogStartVideo(log.placement);
  Vorel::VorelLogScreenView screen;
  screen.screen_name = engine::EnumName(ParameterValue::RewardedAds);
  screen.saveLastScreen = false;
  screen.Post(false);
}

void AdsManager::ShowVideoAds(std::function<void()> onRewarded, const std::string& placement,
                              std::span<const LogParameter> parameters) {
  ShowVideoAds(std::move(onRewarded), VorelLogCreator::CreateDefaultLogRewarded(placement, "", "", parameters));
}

void AdsManager::OnVideoFinishHandler() {
  // Each stored reward pays once; a second report for the same video ends up here.
  if (!_rewardedAction) {
    UIDebugLog::Log("a rewarded video reported a reward with none pending; nothing granted", LogType::Ads);
    return;
  }
  // Reward and log are both taken out before the reward runs. It may itself ask for another video,
  // whose own reward and log are then stored without being wiped or mixed up with these.
  std::function<void()> reward = std::exchange(_rewardedAction, nullptr);
  std::optional<Vorel::VorelLogVideoRewarded> log = std::exchange(_videoLog, std::nullopt);
  reward();
  if (log) log->Post(false);
  // Asked again after the reward and before the listeners are called, so they find the reward
  // granted and `isVideoReady` up to date.
  isVideoReady = IsVideoAdsReady();
  Kernel::LogAppFlyer(EventNameEnumForAf::video_rewarded);
  const LogParameter type(ParameterEnum::af_adrev_ad_type, "video_rewarded");
  // The span points at the local `type`, so it is good only for the length of this call.
  Kernel::LogAppFlyer(EventNameEnumForAf::af_ad_view, std::span<const LogParameter>(&type, 1));
  onVideoRewarded.Invoke();
}

}  // namespace tovan
