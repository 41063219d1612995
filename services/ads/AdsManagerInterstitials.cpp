// AdsManager: the interstitial policy: the first-show countdown, the gate with its logged reasons, the time gap on
// real time, the showing and its records, and the pause and focus handlers.
#include <cmath>

#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/RemoteConfigController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LoadingTransition.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelLogCreator.h"

namespace tovan {
namespace {

// Decides when an interstitial may show and carries the request through. Register starts the
// first-show countdown, and until it ends each request is turned down. After that a request meets
// the gate, which answers with a network or none, and goes to ShowInters directly or, when a
// LoadingTransition is registered, between its two fades. ShowInters restarts the time gap and
// posts its records only once the network says an ad showed. The focus handler is a second way in:
// on a return to the app it makes its own checks, then calls ShowInterstitial after a short delay,
// so both ways share one gate.
constexpr const char* kCountDownKey = "count_down_to_first_time_show_ads";
/// Seconds of real time between two "show_interstitial_fail_no_ads" posts, and after an interstitial.
constexpr float kNoAdsThrottle = 60.0f;
// These limits run on two clocks: kAwayTooLong is held against real time, the others against game
// time.
constexpr float kFocusTooSoon = 3.0f;
constexpr float kConsentRecheckAfter = 30.0f;
constexpr float kAwayTooLong = 1800.0f;
constexpr float kFocusDelay = 0.1f;

// Real time runs on at time scale 0 while game time stands still, so the interstitial gap also
// shrinks while the game is paused.
float RealNow() { return engine::Time::realtimeSinceStartup(); }
float GameNow() { return engine::Time::time(); }
int RemoteInt(RemoteConfigKey key) { return static_cast<int>(RemoteConfigHelper::GetValueInt(key)); }

void LogAds(std::string_view text) { UIDebugLog::Log(text, LogType::Ads); }

/// The name of the first set guard flag, in the order they are tested.
const char* SetGuard() {
  // The order only decides which name is logged when several flags are up; a single set flag is
  // enough to refuse the ad.
  const std::pair<const char*, bool> flags[] = {
      {"BannerOpened", AdsManager::BannerOpened()},
      {"OpenAdsOrInterstitialOpened", AdsManager::OpenAdsOrInterstitialOpened()},
      {"VideoOpened", AdsManager::VideoOpened()},
      {"AppLeaving", AdsManager::AppLeaving()}};
  for (const auto& [name, set] : flags) {
    if (set) return name;
  }
  return nullptr;
}

/// Every loaded scene, the one that survives loads included, searched for an overlay, inactive objects too.
LoadingTransition* FindLoadingTransition() {
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  std::vector<engine::Scene*> scenes = world->loadedScenes();
  // Added by hand because a registered overlay is moved to this scene.
  scenes.push_back(&world->dontDestroyOnLoadScene());
  for (engine::Scene* scene : scenes) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      if (auto* found = root->GetComponentInChildren<LoadingTransition>(true)) return found;
    }
  }
  return nullptr;
}

/// Lowers a guard flag once `seconds` of game time have passed.
engine::Routine LowerAfter(float seconds, void (*set)(bool)) {
  // Waits on game time, so at time scale 0 the flag stays up and the wait goes on when time does.
  co_await engine::WaitForSeconds{seconds};
  set(false);
}

}  // namespace

// ---- First-show countdown ----

void AdsManager::Register() {
  BaseService::Register();
  // A stored count wins over countDownFirstTime, which only serves while nothing is stored. Zero
  // or less opens the policy at once, without a coroutine.
  if (engine::PlayerPrefs::GetInt(kCountDownKey, countDownFirstTime) <= 0) {
    _validTimePlayShowAds = true;
    return;
  }
  StartCoroutine(IeCountDown());
}

engine::Routine AdsManager::IeCountDown() {
  int count = engine::PlayerPrefs::GetInt(kCountDownKey, countDownFirstTime);
  while (count > 0) {
    co_await engine::WaitForSeconds{1.0f};
    --count;
    // Stored after each second so that the next launch takes up the rest: from 60, after 25
    // seconds of play, 35 is stored and the next run waits 35 more.
    engine::PlayerPrefs::SetInt(kCountDownKey, count);
  }
  _validTimePlayShowAds = true;
}

// ---- Requests ----

bool AdsManager::ShowInterstitial(const Vorel::VorelLogShowInterstitial& log, bool isOnFocus, bool conditionLevel,
                                  std::function<void()> actionAfterAds, int loadingIndex) {
  if (!_validTimePlayShowAds) return false;
  // Stamped before the gate, so a refused request counts as the last one too.
  TimeStartInters = engine::Time::unscaledTime();
  VorelAnalyticTracker::SetInterstitialLogName(log.placement);
  AdsInstance* instance = IsInterstitialAdsValid(log.level, conditionLevel);
  if (!instance) {
    if (actionAfterAds) {
      UIDebugLog::Log("no ads, invoke action", LogType::Service);
      actionAfterAds();
    }
    return false;
  }
  CheckLoadLoadingTransition();
  if (LoadingTransition::Instance()) {
    // The routine outlives this call, so it gets its own copy of the log and a Ref to the network
    // instead of the caller's references. The true returned below means the request was handed
    // over; the result of ShowInters is not known yet.
    StartCoroutine(IeShowInterInTransition(log, engine::Ref<AdsInstance>(instance), std::move(actionAfterAds),
                                           isOnFocus, loadingIndex));
    return true;
  }
  const bool shown = ShowInters(log, isOnFocus, *instance);
  // Without an overlay the action runs as soon as the network has answered, whether or not an ad
  // showed.
  if (actionAfterAds) actionAfterAds();
  return shown;
}

// The request is logged even if the gate then refuses it. Only the start-level condition is
// dropped: `level` still selects the time gap.
bool AdsManager::ShowInterstitial(const std::string& placement, bool isOnFocus, int level,
                                  std::span<const LogParameter> parameters) {
  Kernel::LogInterstitial(placement, parameters);
  Vorel::VorelLogShowInterstitial log;
  log.level = level;
  log.mode = "classic";
  log.placement = placement;
  return ShowInterstitial(log, isOnFocus, false, nullptr, 0);
}

engine::Routine AdsManager::IeShowInterInTransition(Vorel::VorelLogShowInterstitial log,
                                                    engine::Ref<AdsInstance> instance,
                                                    std::function<void()> actionAfterAds, bool isOnFocus,
                                                    int loadingIndex) {
  engine::Ref<LoadingTransition> overlay(LoadingTransition::Instance());
  if (overlay) co_await overlay->LoadingIn(loadingIndex);
  // The network may have gone during the fade-in. The show is then skipped, but the fade-out and
  // the action still follow, so the caller's flow is not left hanging.
  if (instance) ShowInters(log, isOnFocus, *instance);
  if (overlay) {
    co_await overlay->LoadingOut(std::move(actionAfterAds));
  } else if (actionAfterAds) {
    actionAfterAds();
  }
}

void AdsManager::CheckLoadLoadingTransition() {
  if (LoadingTransition::Instance()) return;
  if (LoadingTransition* found = FindLoadingTransition()) found->CheckRegister();
}

// ---- The gate ----

AdsInstance* AdsManager::IsInterstitialAdsValid(int level, bool conditionLevel) {
  // From here the checks run from the general to the particular, and the first that fails ends the
  // request. This first one logs nothing itself.
  if (!CustomValid()) return nullptr;
  if (IsNoAds()) {
    LogAds("Couldn't start inters Ads : NoAds=true");
    return nullptr;
  }
  if (const char* guard = SetGuard()) {
    UIDebugLog::LogFormat(LogType::Ads, "Couldn't start inters Ads :'{0}:{1}", guard, "True");
    return nullptr;
  }
  const int startLevel = RemoteInt(RemoteConfigKey::start_level_show_interstitial);
  // The start level itself passes: with a start level of 5, level 4 is refused and level 5 goes
  // on.
  if (conditionLevel && level < startLevel) {
    UIDebugLog::LogFormat(LogType::Ads,
                          "Couldn't start inters Ads : Level condition not valid {0}={1} < {2}(condition)", "level",
                          level, startLevel);
    return nullptr;
  }
  if (!CheckConditionTimeGap(level)) {
    // The values are worked out again just for the message, hence only when someone listens to the
    // log.
    if (UIDebugLog::Heard()) {
      UIDebugLog::LogFormat(LogType::Ads,
                            "Couldn't start inters Ads : Time gap invalid {0} < interstitial_time_gap={1})",
                            RealNow() - LastTimeShowInters(), RemoteInt(RemoteConfigKey::interstitial_time_gap));
    }
    return nullptr;
  }
  if (AdsInstance* instance = GetInterstitialAds()) return instance;
  UIDebugLog::LogFormat(LogType::Ads, "Couldn't start inters Ads : No ads ready, total source ={0}",
                        _adsInstances.size());
  // Reached only when policy would have allowed the ad, so the post counts missing ads and not
  // refusals.
  PostNoAdsFailure();
  return nullptr;
}

void AdsManager::PostNoAdsFailure() {
  const float now = RealNow();
  if (!Kernel::IsInternetConnection() || _adsInstances.empty()) return;
  // Both limits must have passed. _lastTimeFailed starts at 0, so nothing is posted in the first
  // 60 seconds of real time either.
  if (now - _lastTimeFailed <= kNoAdsThrottle || now - LastTimeShowInters() <= kNoAdsThrottle) return;
  Vorel::CustomVorelLog("show_interstitial_fail_no_ads", {}).Post(true);
  _lastTimeFailed = now;
}

bool AdsManager::CheckConditionTimeGap(int level) const {
  // The plain remote value is the fallback: it holds when there is no analytics service or no
  // remote controller, and is passed on as the default of the by-level lookup.
  const int byDefault = RemoteInt(RemoteConfigKey::interstitial_time_gap);
  int gap = byDefault;
  FireBaseController* analytics = Kernel::ResolveDirty<FireBaseController>();
  if (RemoteConfigController* remote = analytics ? analytics->remoteConfigController.Get() : nullptr) {
    gap = remote->GetValueByLevel(RemoteConfigKey::by_level_condition_interstitial_time_gap, level, byDefault);
  }
  // With a gap of 30 and the last show at 100, a request at 129 is refused and one at 130 passes.
  // The start value of -999 lets the first request of a run pass any gap up to 999 seconds.
  return RealNow() - LastTimeShowInters() >= static_cast<float>(gap);
}

AdsInstance* AdsManager::GetInterstitialAds() const {
  // Logged but not a reason to stop. IsInterstitialAdsReady comes through here as well, so merely
  // asking also writes to the log.
  if (_readyAdsInstances.empty()) engine::Debug::LogError("Vorel no AdsIntance initialized", this);
  AdsInstance* instance = FirstReady([](AdsInstance& i) { return i.IsInterstitialReady(); });
  if (instance && engine::Debug::Heard(engine::LogType::Log)) engine::Debug::Log("ads ready:" + instance->name(), this);
  return instance;
}

// ---- Showing ----

bool AdsManager::ShowInters(const Vorel::VorelLogShowInterstitial& log, bool isOnFocus, AdsInstance& instance) {
  if (!instance.ShowInterstitial(isOnFocus)) {
    LogAds("ShowInterstitial showed nothing");
    return false;
  }
  // Must stay behind the check above: a show that failed would otherwise use up the time gap and
  // hold back the next request.
  FakeLastTimeShowBanner();
  Vorel::VorelLogScreenView screen;
  screen.screen_name = engine::EnumName(ParameterValue::IntersAds);
  screen.saveLastScreen = false;
  screen.Post(false);
  onInterstitialShow.Invoke(true);
  Vorel::VorelLogShowInterstitial record = log;
  record.Post(false);
  const LogParameter type(ParameterEnum::af_adrev_ad_type, "show_interstitial");
  Kernel::LogAppFlyer(EventNameEnumForAf::af_ad_view, std::span<const LogParameter>(&type, 1));
  Kernel::LogAppFlyer(EventNameEnumForAf::show_interstitial);
  LogAds("ShowInterstitial invoked");
  return true;
}

// ---- Pause and focus ----

void AdsManager::OnApplicationPause(bool paused) {
  UIDebugLog::Log(paused, LogType::Service);
  _applicationOutTime = RealNow();
}

void AdsManager::OnApplicationFocus(bool focused) {
  UIDebugLog::Log(focused, LogType::Service);
  // Stands before the focus test, so networks without consent are asked again both on leaving and
  // on returning.
  if (GameNow() > kConsentRecheckAfter) {
    ForEachReady([](AdsInstance& instance) {
      if (!instance.ConsentReady()) instance.LoadGDPR();
    });
  }
  if (!focused) {
    _lastOutFocusTime = engine::Clock::Now();
    return;
  }
  // The guards of a return fall on every return, whatever the gate below decides, so none can stay set for good.
  if (AppLeaving()) StartCoroutine(WaitForShopClosed());
  if (BannerOpened()) StartCoroutine(WaitForBannerOpenedFalse());
  if (!Initialized()) return;
  if (FireBaseController::FireBaseRemoteReady() && _lastOutFocusTime) {
    // Whole seconds, compared strictly: with a limit of 600, an absence of 600.9 seconds keeps the
    // ads and one of 601 clears them. Before the first loss of focus there is no time to compare
    // and the check is skipped.
    const double away = std::floor((engine::Clock::Now() - *_lastOutFocusTime).TotalSeconds());
    if (away > static_cast<double>(RemoteConfigHelper::GetValueInt(RemoteConfigKey::seconds_to_dispose_ads))) {
      ClearAds();
      LogAds("Show inters fail :Dispose all ads");
      return;
    }
  }
  if (!Kernel::IsReady()) {
    LogAds("Show inters fail : Kernel not ready");
    return;
  }
  if (GameNow() < kFocusTooSoon) {
    LogAds("Show inters fail : Time too soon < 3s");
    return;
  }
  if (!FocusInterstitialValid()) {
    LogAds("Show inters fail : focus interstitial not valid");
    return;
  }
  if (RealNow() - _applicationOutTime > kAwayTooLong) {
    LogAds("Show inters fail : _applicationOutTime too long");
    _applicationOutTime = RealNow();
    return;
  }
  StartCoroutine(DelayActionRoutine(kFocusDelay, [this] { ShowIntersOnFocus(); }));
}

void AdsManager::ShowIntersOnFocus() {
  const bool shown = ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial("on_focus"), true,
                                      inFocusIntersLevelCondition, nullptr, 0);
  // With an overlay registered, ShowInterstitial returns true on handing over, so this callback
  // stays silent even if the network then shows nothing.
  if (!shown && OnInterstitialAdsNotShow()) OnInterstitialAdsNotShow()(true);
}

engine::Routine AdsManager::DelayActionRoutine(float delay, std::function<void()> action) {
  co_await engine::WaitForSeconds{delay};
  if (action) action();
}

engine::Routine AdsManager::WaitForShopClosed() { return LowerAfter(10.0f, &SetAppLeaving); }
engine::Routine AdsManager::WaitForBannerOpenedFalse() { return LowerAfter(3.0f, &SetBannerOpened); }
engine::Routine AdsManager::WaitForVideoOpenedFalse() { return LowerAfter(3.0f, &SetVideoOpened); }
engine::Routine AdsManager::WaitForInterstitialOpenedFalse() {
  return LowerAfter(3.0f, &SetOpenAdsOrInterstitialOpened);
}

}  // namespace tovan
