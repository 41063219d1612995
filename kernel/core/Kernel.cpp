// Kernel: registries, start-up routines, frame-rate statistic and analytics helpers.
#include "kernel/core/Kernel.h"

#include <cmath>
#include <limits>

#include "kernel/analytics/AttributionMap.h"
#include "kernel/analytics/DummyLogParameterValueRetriever.h"
#include "kernel/core/OnServiceLoadedScript.h"
#include "kernel/core/OnServiceLoadingScript.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/remote/BaseRemoteDatabaseScript.h"
#include "kernel/remote/SharedRemoteConfigController.h"
#include "kernel/services/AdsService.h"
#include "kernel/services/AnalyticsService.h"
#include "kernel/services/AttributionService.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {
namespace {

// Brings the application up and holds what the rest of it looks up: services, databases and remote
// databases by type. Awake fills the registries, Start measures the device and registers the
// services a second later, and a coroutine begun in Awake polls each frame until the services are
// ready or time runs out, then runs the kernel-loaded step once. All this state sits in one static
// KernelState, shared by the static lookups and the instance. After that, Update reports a frame
// rate now and then, and the Log helpers send events to analytics, attribution or both.
constexpr float kReadyPeriodSeconds = 5.0f;
// Logging of services that are not ready starts with the third period, after about 15 seconds of
// waiting.
constexpr int kFirstLoggedPeriod = 3;
// Six periods of 5 seconds: start-up goes on without the missing services after about 30 seconds.
constexpr int kTimeOutPeriod = 6;
// At 60 frames a second this is one report every 300 seconds.
constexpr std::uint64_t kStatisticsFrames = 18000;
constexpr const char* kLogSystemStateKey = "logSystemState";

// A vector rather than a map, so walks follow registration order, which decides the winner where
// several keys match.
template <class T>
using Registry = std::vector<std::pair<const engine::Type*, engine::Ref<T>>>;

// Assigning a fresh KernelState resets everything at once, so a new field with a default value is
// covered by the static reset.
struct KernelState {
  Registry<BaseService> services;
  Registry<engine::ScriptableObject> databases;
  Registry<BaseRemoteDatabaseScript> remoteDatabases;
  bool ready = false;
  BaseAction<> kernelLoaded;
  const ILogParameterValueRetriever* retriever = nullptr;
  /// Set when the retriever is an engine object, so a destroyed one reads as none.
  std::shared_ptr<engine::detail::Lifetime> retrieverLife;
  DeviceSegment segment = DeviceSegment::low_end;
  int ram = 0;
};

KernelState& State() {
  static KernelState state;
  static engine::StaticReset reset([] { state = KernelState(); });
  return state;
}

template <class T>
T* Find(const Registry<T>& registry, const engine::Type& key) {
  // Types are compared by address: only the exact key matches, not a base or derived type.
  for (const auto& [type, entry] : registry) {
    if (type == &key) return entry.Get();
  }
  return nullptr;
}

/// Adds `entry` under `key` unless the key is taken: then the first registration stays and the second is logged.
template <class T>
bool AddOnce(Registry<T>& registry, const engine::Type& key, T* entry, std::string_view kind) {
  for (const auto& [type, existing] : registry) {
    if (type != &key) continue;
    engine::Debug::LogError(engine::Format("tovan : a second {0} under {1} is ignored; the first one stays registered",
                                           kind, key.FullName()),
                            entry);
    return false;
  }
  registry.emplace_back(&key, engine::Ref<T>(entry));
  return true;
}

// The tests run in this order, so 5 and 6 are what is left for mid_range_high: 2 gives low_end, 4
// mid_range_low, 6 mid_range_high and 7 high_end.
DeviceSegment SegmentOf(int ramGigabytes) {
  if (ramGigabytes <= 2) return DeviceSegment::low_end;
  if (ramGigabytes <= 4) return DeviceSegment::mid_range_low;
  if (ramGigabytes > 6) return DeviceSegment::high_end;
  return DeviceSegment::mid_range_high;
}

// Resolved anew at each call, so nothing here holds on to a service that has since been replaced.
AnalyticsService& Analytics() { return Kernel::ResolveDerived<AnalyticsService>(); }
AttributionService& Attribution() { return Kernel::ResolveDerived<AttributionService>(); }

void SendAttribution(std::string_view eventName, std::span<const LogParameter> parameters) {
  Attribution().SendEvent(eventName, AttributionMap(parameters, "LogAppFlyer"));
}

/// Both services get the same bare event.
void LogBoth(const std::string& eventName) {
  Analytics().LogEvent(eventName);
  Attribution().SendEvent(eventName);
}

}  // namespace

// ---- Registries ----------------------------------------------------------------------------------------------------

BaseService* Kernel::FindService(const engine::Type& key) { return Find(State().services, key); }

BaseService* Kernel::FindServiceFor(const engine::Type& type) {
  for (const auto& [key, service] : State().services) {
    // Matches a service whose key is `type` itself or a base of it. The first match ends the
    // search, even when its service is gone and the result is null.
    if (key->IsAssignableFrom(type)) return service.Get();
  }
  return nullptr;
}

BaseService* Kernel::FindServiceDerivedFrom(const engine::Type& type) {
  for (const auto& [key, service] : State().services) {
    // The opposite direction: the key is `type` itself or derives from it, so asking for a base
    // class finds a service registered under a derived one.
    if (type.IsAssignableFrom(*key)) return service.Get();
  }
  return nullptr;
}

// The remote copy wins over the local database; the local one answers when no remote is registered
// for the type or it has no copy to give.
engine::ScriptableObject* Kernel::FindDatabase(const engine::Type& type) {
  if (BaseRemoteDatabaseScript* remote = Find(State().remoteDatabases, type)) {
    if (engine::ScriptableObject* copy = remote->GetDatabase()) return copy;
  }
  return Find(State().databases, type);
}

std::string Kernel::MissingServiceText(const engine::Type& key, bool registered) {
  if (registered) return "Kernel.Resolve: the service under " + key.FullName() + " is gone or of another type";
  return "Kernel.Resolve: the given key '" + key.FullName() + "' was not present in the services";
}

// Returns a copy, so a caller can go through it while the registry itself changes.
std::vector<std::pair<const engine::Type*, BaseService*>> Kernel::Services() {
  std::vector<std::pair<const engine::Type*, BaseService*>> services;
  for (const auto& [key, service] : State().services) services.emplace_back(key, service.Get());
  return services;
}

bool Kernel::IsReady() { return State().ready; }

BaseAction<>& Kernel::KernelLoaded() { return State().kernelLoaded; }

const ILogParameterValueRetriever& Kernel::ParameterValueRetriever() {
  // Static, because the function returns a reference that must stay valid after it ends.
  static const DummyLogParameterValueRetriever fallback;
  const KernelState& state = State();
  // Without a lifetime record the retriever counts as alive, so one that is not an engine object
  // must be unset before it is destroyed.
  bool alive = !state.retrieverLife || state.retrieverLife->alive;
  return state.retriever && alive ? *state.retriever : fallback;
}

void Kernel::SetParameterValueRetriever(const ILogParameterValueRetriever* retriever) {
  KernelState& state = State();
  state.retriever = retriever;
  // The cast gives null both for a null retriever and for one that is not an engine object; either
  // way no lifetime is tracked.
  auto* tracked = dynamic_cast<const engine::Trackable*>(retriever);
  state.retrieverLife = tracked ? tracked->lifetime() : nullptr;
}

// Holds low_end, and ram 0, until Start has measured the device.
DeviceSegment Kernel::segment() { return State().segment; }

int Kernel::ram() { return State().ram; }

bool Kernel::IsInternetConnection() {
  auto reachability = engine::Application::internetReachability();
  return reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

// ---- Creation ------------------------------------------------------------------------------------------------------

void Kernel::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  State().ready = false;
  for (OnServiceLoadingScript* hook : GetComponents<OnServiceLoadingScript>()) hook->Register();
  // Local databases come first, because each remote one looks up its local origin while it
  // registers.
  RegisterDatabase();
  RegisterRemoteDatabase();
  if (!AnalyticsService::FireBaseRemoteReady()) {
    // The listener can be called after this kernel is destroyed, so it holds a Ref and tests it
    // instead of capturing `this`.
    engine::Ref<Kernel> self(this);
    SharedRemoteConfigController::OnInitialized().Add([self](bool) {
      if (self) self->RegisterRemoteDatabase();
    });
  }
  SharedRemoteConfigController::OnInitialized().Add(&Kernel::OnFireBaseInitialized);
  RegisterServices();
  LoadParameterValueRetriever();
  // Started after RegisterServices: an empty service registry passes CheckReady as ready.
  StartCoroutine(WaitForOnKernelLoaded());
}

void Kernel::RegisterDatabase() {
  Registry<engine::ScriptableObject>& registry = State().databases;
  registry.clear();
  for (const auto& database : databases) {
    if (!database) {
      engine::Debug::LogError("tovan : Kernel has an empty database entry; it is skipped", this);
      continue;
    }
    AddOnce(registry, database->GetType(), database.Get(), "database");
  }
}

void Kernel::RegisterRemoteDatabase() {
  Registry<BaseRemoteDatabaseScript>& registry = State().remoteDatabases;
  // This runs again when the remote configuration arrives. Clearing first lets the same entries
  // register anew instead of being logged as duplicates.
  registry.clear();
  for (const auto& remote : remoteDatabases) {
    if (!remote) {
      engine::Debug::LogError("tovan : Kernel has an empty remote database entry; it is skipped", this);
      continue;
    }
    const engine::Type& type = remote->GetDatabaseType();
    engine::ScriptableObject* origin = Find(State().databases, type);
    if (!origin) {
      engine::Debug::LogWarning("tovan : no local database of type " + type.FullName() + " for its remote database",
                                remote.Get());
    }
    // The origin is null when no local database of the type exists; that was only warned about
    // above, and the remote still registers and loads.
    remote->Register(origin);
    remote->LoadRemote();
    AddOnce(registry, type, remote.Get(), "remote database");
  }
}

void Kernel::RegisterServices() {
  Registry<BaseService>& registry = State().services;
  registry.clear();
  for (BaseService* service : GetComponentsInChildren<BaseService>()) {
    const engine::Type& key = service->GetThisType();
    engine::Debug::Log(key.FullName());
    // Only the accepted service is given its initial state. With forceInitialized true it counts
    // as ready from here on; with false start-up waits until it reports itself.
    if (AddOnce(registry, key, service, "service")) service->ForceInit();
  }
}

void Kernel::LoadParameterValueRetriever() {
  if (parameterValueRetriever) {
    if (auto* retriever = parameterValueRetriever->GetComponent<ILogParameterValueRetriever>()) {
      SetParameterValueRetriever(retriever);
      return;
    }
  }
  // Clears any retriever set before, which makes ParameterValueRetriever fall back to the stored
  // user properties.
  SetParameterValueRetriever(nullptr);
  engine::Debug::Log("current game doesn't have CustomParameterRetriver'");
}

// ---- Start and readiness -------------------------------------------------------------------------------------------

void Kernel::Start() {
  KernelState& state = State();
  // Divides by 1000 and rounds down: a memory size of 3950 gives 3 and mid_range_low, 5900 gives 5
  // and mid_range_high.
  state.ram = static_cast<int>(std::floor(static_cast<float>(engine::SystemInfo::systemMemorySize()) / 1000.0f));
  state.segment = SegmentOf(state.ram);
  StartCoroutine(WaitForRegister());
}

engine::Routine Kernel::WaitForRegister() {
  co_await engine::WaitForSeconds{1.0f};
  // The analytics service comes last: its SDK check starts the remote fetch the others may listen to.
  for (const auto& [key, service] : State().services) {
    // The analytics service is in the registry too, so it is passed over here and handled after
    // the loop. IsRegistered leaves out services that something else has already started.
    if (!service || service.Get() == fireBase.Get() || service->IsRegistered()) continue;
    // Guarded one by one, so a service that fails to start does not keep the next from starting.
    engine::Guard::Run(service.Get(), [&service = service] { service->CheckRegister(); });
  }
  if (fireBase && !fireBase->IsRegistered()) {
    engine::Guard::Run(fireBase.Get(), [&] { fireBase->CheckRegister(); });
  }
}

engine::Routine Kernel::WaitForOnKernelLoaded() {
  KernelState& state = State();
  state.ready = false;
  float elapsed = 0.0f;
  int periods = 0;
  // The first check comes a frame after Awake. If every service is already marked ready, the
  // kernel loads then, before WaitForRegister has finished its one-second wait; OnKernelLoaded in
  // a service therefore cannot assume that Register has run.
  co_await engine::NextFrame{};
  while (true) {
    state.ready = CheckReady(false, false);
    elapsed += engine::Time::deltaTime();
    if (elapsed > kReadyPeriodSeconds) {
      // Elapsed time restarts at 0 and the periods are counted instead, so the logging below
      // happens once per period and not on every frame.
      elapsed = 0.0f;
      ++periods;
      if (periods >= kFirstLoggedPeriod) CheckReady(true, false);
      if (periods == kTimeOutPeriod) {
        CheckReady(true, true);
        engine::Debug::LogError("time out CheckService ready", this);
        // Set before OnKernelLoaded, so that listeners and services which ask IsReady during it
        // get true.
        state.ready = true;
        OnKernelLoaded();
        co_return;
      }
    }
    if (state.ready) {
      OnKernelLoaded();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

bool Kernel::CheckReady(bool log, bool post) const {
  // Stops at the first service that is not ready, so one call names one service; the next shows up
  // only once this one is ready. Services that are gone do not hold up start-up.
  for (const auto& [key, service] : State().services) {
    if (!service || service->Initialized()) continue;
    if (log) UIDebugLog::Log(key->FullName() + " is not ready " + key->Name(), LogType::Service);
    if (post) {
      // A scene without the analytics service must not stop start-up at the time-out.
      engine::Guard::Run(this, [&key = key] {
        Analytics().LogEvent("service_not_ready",
                             std::vector<LogParameter>{LogParameter(ParameterEnum::name, key->Name())});
      });
    }
    return false;
  }
  return true;
}

void Kernel::OnKernelLoaded() {
  KernelState& state = State();
  if (state.kernelLoaded.HasListeners()) state.kernelLoaded.Invoke();
  // Makes the step one-shot: listeners are dropped after they ran, and one added during the Invoke
  // is removed without being called.
  state.kernelLoaded.Destroy();
  // Goes through the copy from Services, since a callback may change the registry. Kernel-loaded
  // listeners come before the services, and the scene's loaded hooks come last.
  for (const auto& [key, service] : Services()) {
    if (service) engine::Guard::Run(service, [service = service] { service->OnKernelLoaded(); });
  }
  for (OnServiceLoadedScript* hook : GetComponents<OnServiceLoadedScript>()) hook->Register();
}

void Kernel::OnFireBaseInitialized(bool finish) {
  // The stored mark limits this to once per installation's saved preferences. A failed
  // initialisation returns before the mark is set, so a later successful one can still send the
  // two properties.
  if (!finish || engine::PlayerPrefs::GetInt(kLogSystemStateKey) != 0) return;
  engine::PlayerPrefs::SetInt(kLogSystemStateKey, 1);
  Analytics().SetUserProperty("system_memory", engine::ToString(State().ram));
  Analytics().SetUserProperty("device_segment", engine::EnumName(State().segment));
}

// ---- Frame ---------------------------------------------------------------------------------------------------------

void Kernel::Update() {
  // Moves a tenth of the way towards the newest frame time, which evens out single slow frames:
  // from 0.020, a frame of 0.030 gives 0.021.
  _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f;
  // If the kernel is not ready on such a frame, that report is skipped and the next chance is
  // 18000 frames later.
  if (engine::Time::frameCount() % kStatisticsFrames != 0 || !State().ready) return;
  // After frames of no time the smoothed time is 0, or so small that its rate overflows an int: no rate then.
  if (!(_deltaTime > 0.0f)) return;
  float rate = 1.0f / _deltaTime;
  if (!(rate < static_cast<float>(std::numeric_limits<int>::max()))) return;
  // Rounds down to a multiple of 3 so that fewer distinct values are reported: 59.5 becomes 59,
  // then 57, while 60 stays 60.
  int fps = static_cast<int>(rate) / 3 * 3;
  Analytics().LogEvent("statistics", "fps_value", engine::ToString(fps));
}

// ---- Analytics helpers ---------------------------------------------------------------------------------------------

void Kernel::LogFirebase(EventNameEnum event) { Analytics().LogEvent(event); }

void Kernel::LogFirebase(EventNameEnum event, std::span<const LogParameter> parameters) {
  Analytics().LogEvent(event, parameters);
}

void Kernel::LogAppFlyer(EventNameEnumForAf event, std::span<const LogParameter> parameters) {
  WithEventName(event, [&](std::string_view name) { SendAttribution(name, parameters); });
}

void Kernel::LogAppFlyer(EventNameEnumForAf event) {
  WithEventName(event, [](std::string_view name) { Attribution().SendEvent(name); });
}

void Kernel::LogInterstitial(std::string_view placement) { LogInterstitial(placement, {}); }

void Kernel::LogInterstitial(std::string_view placement, std::span<const LogParameter> parameters) {
  const ILogParameterValueRetriever& retriever = ParameterValueRetriever();
  // Copied because the caller's span is read-only and entries are appended below.
  std::vector<LogParameter> list(parameters.begin(), parameters.end());
  list.emplace_back(ParameterEnum::placement, std::string(placement));
  list.emplace_back(ParameterEnum::level, retriever.Level());
  list.emplace_back(ParameterEnum::mode, retriever.Mode());
  Analytics().LogEvent(engine::EnumName(EventNameEnum::show_interstitial), list);
  // Added after the analytics event has gone out, so only attribution receives the ad type.
  list.emplace_back(ParameterEnum::af_adrev_ad_type, "show_interstitial");
  LogAppFlyer(EventNameEnumForAf::af_ad_view, list);
  // A second attribution event, sent without parameters, next to the af_ad_view that carries the
  // list.
  LogAppFlyer(EventNameEnumForAf::show_interstitial);
}

void Kernel::LogStartVideo(std::string_view placement) {
  // Covers the analytics side; the rest of the method sends the attribution event, which carries
  // the ad type as well.
  LogShowVideo(placement);
  std::vector<LogParameter> list{LogParameter(ParameterEnum::placement, std::string(placement)),
                                 LogParameter(ParameterEnum::af_adrev_ad_type, "video")};
  LogAppFlyer(EventNameEnumForAf::show_video, list);
}

void Kernel::LogShowVideo(std::string_view placement) {
  std::vector<LogParameter> list{LogParameter(ParameterEnum::placement, std::string(placement))};
  Analytics().LogEvent(engine::EnumName(EventNameEnum::show_video), list);
}

void Kernel::LogStartTutorial(int index) {
  // A negative index means an unnumbered tutorial: -1 sends start_tutorial, 0 sends
  // start_tutorial_0.
  LogBoth(index < 0 ? std::string("start_tutorial") : "start_tutorial_" + engine::ToString(index));
}

void Kernel::LogFinishTutorial(int index) {
  if (index >= 0) {
    // A numbered step returns here, so only the finish without a number goes on to start the
    // banner.
    LogBoth("finish_tutorial_" + engine::ToString(index));
    return;
  }
  LogBoth("finish_tutorial");
  // The ads service is optional here: without one the events are still sent and the banner is left
  // out.
  if (auto* ads = ResolveDirtyDerived<AdsService>()) ads->StartEnableBanner();
  engine::Debug::Log("LogFinishTutorial");
}

}  // namespace tovan
