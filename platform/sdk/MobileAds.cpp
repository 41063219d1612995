// MobileAds: scripted answers queued under one lock and run by the pump once their real time has come.
#include "platform/sdk/MobileAds.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

// Plays ad requests from scripts. A load, show or tap queues closures with a due time, and the
// pump, hooked into the frame loop, takes out those that are due and runs them in order with the
// lock released. Callbacks therefore come from the pump, not from inside the call that asked for
// them, and may use the SDK again. The shared state holds the queue, the scripts and the
// foreground record, while each ad or banner keeps its own flags.
struct Pending {
  double due = 0.0;
  std::uint64_t order = 0;
  engine::InlineFunction<void()> run;
};

struct AdsState {
  bool initialized = false;
  std::vector<AdapterStatus> adapters{{"sim.MediationAdapter", true, "Ready"}};
  std::map<std::string, AdScript> scripts;
  AdScript defaultScript;
  FocusOrder focusOrder = FocusOrder::FocusFirst;
  // Goes up by one when an ad opens and down by one when it closes; above zero means an ad is
  // showing.
  int fullScreenShowing = 0;
  std::uint64_t nextOrder = 0;
  std::vector<Pending> pending;
  /// The pump's list of due answers, kept with its room between pumps.
  std::vector<Pending> due;
  std::vector<std::string> calls;
  std::vector<std::string> testDeviceIds;
  // Weak, so the list does not keep a banner alive; expired entries are dropped at the next
  // LoadAd.
  std::vector<std::weak_ptr<BannerView>> banners;
  std::shared_ptr<FullScreenAd> inFront;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<AdsState>().Locked(std::forward<F>(f));
}

double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

/// The frame loop pumps the SDK once per frame, from the first use of the SDK on.
void InstallPump() {
  // The initialiser of a local static runs once, even with several threads arriving together, so
  // the hook is added a single time.
  static const bool installed = [] {
    engine::FrameHooks::Add(engine::FramePhase::Input, [] { MobileAds::Pump(); });
    return true;
  }();
  (void)installed;
}

// For callers already inside Locked; the overload without a state takes the lock itself.
void Record(AdsState& state, std::string call) { state.calls.push_back(std::move(call)); }

/// Queues `run` for the SDK's context `delay` seconds of real time from now.
void Later(AdsState& state, double delay, engine::InlineFunction<void()> run) {
  // A negative delay counts as zero. A delay of 1.5 queued at 10.0 is due at 11.5 and runs in the
  // first pump at or after that time.
  state.pending.push_back({Now() + std::max(0.0, delay), state.nextOrder++, std::move(run)});
}

void Record(std::string call) {
  Locked([&](AdsState& state) { Record(state, std::move(call)); });
}

void Later(double delay, engine::InlineFunction<void()> run) {
  InstallPump();
  Locked([&](AdsState& state) { Later(state, delay, std::move(run)); });
}

AdScript ScriptFor(const std::string& adUnitId) {
  return Locked([&](AdsState& state) {
    auto found = state.scripts.find(adUnitId);
    // Returned by value, so replacing a script later does not alter requests already made with it.
    return found == state.scripts.end() ? state.defaultScript : found->second;
  });
}

template <class F, class... Args>
void Call(const F& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

/// The app leaves the foreground (`leaving`) or comes back, as a phone reports it around a full-screen ad.
void AppForeground(const std::shared_ptr<FullScreenAd>& ad, bool leaving) {
  // The count and the ad in front are updated before the engine is told, so code that reacts to
  // the change of foreground already sees the new state. The lock is released by then.
  FocusOrder order = Locked([&](AdsState& state) {
    state.fullScreenShowing += leaving ? 1 : -1;
    state.inFront = leaving ? ad : nullptr;
    return state.focusOrder;
  });
  engine::Application::SetInFront(!leaving, order == FocusOrder::FocusFirst);
}

const char* LoadName(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial:
      return "LoadInterstitial ";
    case FullScreenFormat::Rewarded:
      return "LoadRewarded ";
    case FullScreenFormat::AppOpen:
      return "LoadAppOpen ";
  }
  return "Load ";
}

void Load(FullScreenFormat format, const std::string& adUnitId, FullScreenAd::LoadCallback callback) {
  Record(LoadName(format) + adUnitId);
  // Chosen at the request, not at the answer. The loaded ad carries the same copy, so its show
  // follows the script that was current when it was loaded.
  AdScript script = ScriptFor(adUnitId);
  // The callback gets either a null ad with an error or an ad without one.
  Later(script.fillAfter, [format, adUnitId, script, callback = std::move(callback)] {
    if (script.noFillCode) {
      Call(callback, nullptr, AdError{*script.noFillCode, "No fill."});
      return;
    }
    Call(callback, std::make_shared<FullScreenAd>(format, adUnitId, script), std::nullopt);
  });
}

}  // namespace

// ---- Full-screen ads ----

FullScreenAd::FullScreenAd(FullScreenFormat format, std::string adUnitId, AdScript script)
    : _format(format),
      _adUnitId(std::move(adUnitId)),
      _script(std::move(script)),
      _response{"sim-response/" + _adUnitId, "sim.MediationAdapter"} {}

// An ad is good for one showing: once shown or destroyed it cannot be shown again.
bool FullScreenAd::CanShowAd() const { return !_shown && !_destroyed; }

void FullScreenAd::Show(std::function<void(const Reward&)> onReward) {
  Record("Show " + _adUnitId);
  // The queued closures share ownership, so the ad lives until its closing events have run even if
  // the caller lets go of it. This requires the ad to be owned by a shared_ptr.
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  // A scripted failure takes precedence over the general error and leaves the ad unshown, so
  // CanShowAd can still be true afterwards.
  if (!CanShowAd() || _script.showFailure) {
    AdError error = _script.showFailure.value_or(AdError{1, "The ad has already been shown or destroyed."});
    Later(0.0, [self, error] { Call(self->events.failedToShow, error); });
    return;
  }
  // Set now rather than when the ad opens, so a second Show before the next pump fails.
  _shown = true;
  const bool rewarded = _format == FullScreenFormat::Rewarded;
  // Interstitial and app-open ads give no reward, whatever their script says.
  const RewardTiming timing = rewarded ? _script.reward : RewardTiming::None;
  auto reward = [onReward, item = _script.rewardItem] { Call(onReward, item); };
  Later(0.0, [self] {
    AppForeground(self, true);
    Call(self->events.opened);
    if (self->_script.paid) Call(self->events.paid, *self->_script.paid);
    if (self->_script.click) Call(self->events.clicked);
  });
  // Queued after the opening, so even with a showSeconds of 0 the ad opens first: equal due times
  // fall back to queue order.
  Later(_script.showSeconds, [self, timing, reward] {
    // BeforeClose gives reward, foreground, closed; AfterClose gives foreground, closed, reward.
    if (timing == RewardTiming::BeforeClose) reward();
    AppForeground(self, false);
    Call(self->events.closed);
    if (timing == RewardTiming::AfterClose) reward();
  });
}

void FullScreenAd::Destroy() {
  Record("Destroy " + _adUnitId);
  // Nothing queued is cancelled: an ad destroyed while open still runs its closing step, which
  // brings the app back to the foreground and the count back down.
  _destroyed = true;
}

void LoadInterstitialAd(const std::string& adUnitId, FullScreenAd::LoadCallback callback) {
  Load(FullScreenFormat::Interstitial, adUnitId, std::move(callback));
}
void LoadRewardedAd(const std::string& adUnitId, FullScreenAd::LoadCallback callback) {
  Load(FullScreenFormat::Rewarded, adUnitId, std::move(callback));
}
void LoadAppOpenAd(const std::string& adUnitId, FullScreenAd::LoadCallback callback) {
  Load(FullScreenFormat::AppOpen, adUnitId, std::move(callback));
}

// ---- Banners ----

const char* PrecisionName(int precision) {
  static constexpr const char* kNames[] = {"Unknown", "Estimated", "PublisherProvided", "Precise"};
  // Values outside 0 to 3 read as "Unknown": 3 gives "Precise", while 4 and -1 give "Unknown".
  return precision >= 0 && precision < 4 ? kNames[precision] : kNames[0];
}

// The height is a tenth of the width, held between 50 and 90: a width of 320 gives 50, 600 gives
// 60 and 1200 gives 90.
AdSize AdSize::AnchoredAdaptive(int widthDp) { return {widthDp, std::clamp(widthDp / 10, 50, 90)}; }

BannerView::BannerView(std::string adUnitId, int heightPixels)
    : _adUnitId(std::move(adUnitId)), _heightPixels(heightPixels), _size{320, heightPixels} {}

// The size is in density-independent units, with 160 dpi as one pixel per unit: a height of 50 at
// 440 dpi is 137.5, cut to 137 pixels.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : _adUnitId(std::move(adUnitId)),
      _heightPixels(static_cast<int>(static_cast<float>(size.height) * engine::Screen::dpi() / 160.0f)),
      _size(size),
      _position(position) {}

void BannerView::LoadAd() {
  Locked([&](AdsState& state) {
    std::erase_if(state.banners, [](const std::weak_ptr<BannerView>& banner) { return banner.expired(); });
    state.banners.push_back(weak_from_this());
  });
  Record("LoadBanner " + _adUnitId);
  AdScript script = ScriptFor(_adUnitId);
  std::weak_ptr<BannerView> weak = weak_from_this();
  // Holds the banner weakly, unlike a full-screen ad's closures: a pending load does not keep it
  // alive, and a banner released or destroyed in the meantime gets no event.
  Later(script.fillAfter, [weak, script] {
    std::shared_ptr<BannerView> self = weak.lock();
    if (!self || self->_destroyed) return;
    if (script.noFillCode) {
      Call(self->events.loadFailed, AdError{*script.noFillCode, "No fill."});
      return;
    }
    // Set before the event, so a handler that asks for the height gets the real one rather than 0.
    self->_loaded = true;
    Call(self->events.loaded);
    if (script.paid) Call(self->events.paid, *script.paid);
    if (script.click) Call(self->events.clicked);
  });
}

void BannerView::Show() {
  Record("ShowBanner " + _adUnitId);
  _visible = true;
}

void BannerView::Hide() {
  Record("HideBanner " + _adUnitId);
  _visible = false;
}

void BannerView::Destroy() {
  Record("DestroyBanner " + _adUnitId);
  _destroyed = true;
  // Brings the reported height back to 0 as well.
  _loaded = false;
}

void BannerView::Tap() {
  // A tap counts only on a banner that has loaded and is not destroyed.
  if (!_loaded || _destroyed) return;
  std::shared_ptr<BannerView> self = shared_from_this();
  Later(0.0, [self] { Call(self->events.opened); });
  // Uses the script current at the tap, which may differ from the one the banner loaded with. The
  // closure keeps the banner alive until then.
  Later(ScriptFor(_adUnitId).showSeconds, [self] { Call(self->events.closed); });
}

// Show may come before the load has finished; the banner then becomes visible as soon as it loads.
bool BannerView::IsVisible() const { return _loaded && _visible && !_destroyed; }

// Depends on loading alone, so a hidden banner still reports its height.
float BannerView::GetHeightInPixels() const { return _loaded ? static_cast<float>(_heightPixels) : 0.0f; }

ResponseInfo BannerView::GetResponseInfo() const { return {"sim-response/" + _adUnitId, "sim.MediationAdapter"}; }

// ---- The SDK ----

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
  Record("Initialize");
  Later(0.0, [onInitialized = std::move(onInitialized)] {
    // Read when the answer runs, so adapters set after Initialize but before the pump are
    // reported. The callback follows outside the lock.
    InitializationStatus status{Locked([](AdsState& state) {
      state.initialized = true;
      return state.adapters;
    })};
    Call(onInitialized, status);
  });
}

void MobileAds::SetTestDeviceIds(std::vector<std::string> ids) {
  Locked([&](AdsState& state) {
    // The count is taken before the ids are moved away on the next line.
    Record(state, "SetTestDeviceIds " + std::to_string(ids.size()));
    state.testDeviceIds = std::move(ids);
  });
}

std::vector<std::string> MobileAds::TestDeviceIds() {
  return Locked([](AdsState& state) { return state.testDeviceIds; });
}

void MobileAds::OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed) {
  Record("OpenAdInspector");
  Later(0.0, [onClosed = std::move(onClosed)] { Call(onClosed, std::nullopt); });
}

std::vector<std::shared_ptr<BannerView>> MobileAds::VisibleBanners() {
  return Locked([](AdsState& state) {
    std::vector<std::shared_ptr<BannerView>> visible;
    for (const std::weak_ptr<BannerView>& weak : state.banners) {
      // A banner that no longer exists locks to null and is passed over.
      if (std::shared_ptr<BannerView> banner = weak.lock(); banner && banner->IsVisible()) visible.push_back(banner);
    }
    return visible;
  });
}

std::shared_ptr<FullScreenAd> MobileAds::FullScreenInFront() {
  return Locked([](AdsState& state) { return state.inFront; });
}

bool MobileAds::IsInitialized() {
  return Locked([](AdsState& state) { return state.initialized; });
}

void MobileAds::Script(const std::string& adUnitId, AdScript script) {
  Locked([&](AdsState& state) { state.scripts[adUnitId] = std::move(script); });
}

void MobileAds::SetDefaultScript(AdScript script) {
  Locked([&](AdsState& state) { state.defaultScript = std::move(script); });
}

void MobileAds::SetAdapters(std::vector<AdapterStatus> adapters) {
  Locked([&](AdsState& state) { state.adapters = std::move(adapters); });
}

void MobileAds::SetFocusOrder(FocusOrder order) {
  Locked([&](AdsState& state) { state.focusOrder = order; });
}

void MobileAds::Pump() {
  // The lock covers only the picking of due answers. What they queue waits for a later pump, even
  // with a delay of 0, because this list is already fixed.
  std::vector<Pending> due = Locked([](AdsState& state) {
    const double now = Now();
    // Taken out of the state while the answers run: a pump from an answer makes its own.
    std::vector<Pending> ready = std::move(state.due);
    // Most frames nothing is due: they take nothing from the heap. (A stable partition would, for its buffer.)
    auto notDue =
        std::partition(state.pending.begin(), state.pending.end(), [now](const Pending& p) { return p.due <= now; });
    // The due entries are moved out first; the erase then removes the emptied slots they leave at
    // the front.
    std::move(state.pending.begin(), notDue, std::back_inserter(ready));
    state.pending.erase(state.pending.begin(), notDue);
    return ready;
  });
  // The queue order breaks ties of due times, so the order of the pending list itself never matters.
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Runs without the lock, so an answer may load, show or destroy ads, which take it themselves.
  for (Pending& pending : due) pending.run();
  // Clearing destroys the closures, and with them their hold on ads and banners, before the lock
  // is taken again. The vector keeps its capacity for the next pump.
  due.clear();
  Locked([&](AdsState& state) { state.due = std::move(due); });
}

bool MobileAds::IsShowingFullScreen() {
  return Locked([](AdsState& state) { return state.fullScreenShowing > 0; });
}

std::vector<std::string> MobileAds::Calls() {
  return Locked([](AdsState& state) { return state.calls; });
}

// Ads and banners still held by callers keep their own flags, which are not part of this state.
void MobileAds::Reset() { detail::Shared<AdsState>().Reset(); }

}  // namespace sdk
