// FireBaseController: dependency check, initialisation and the gated analytics operations.
#include "services/analytics/FireBaseController.h"

#include "kernel/core/UIDebugLog.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/sdk/CrashReports.h"
#include "platform/sdk/Messaging.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/VorelAnalyticTracker.h"
#include "services/analytics/VorelTrackingHelper.h"

namespace tovan {
namespace {

constexpr const char* kNotReady = "Firebase Not ready to log event";
// Available appends the time directly to its text, so the trailing blank here keeps the two apart.
constexpr const char* kNotReadyBlank = "Firebase Not ready to log event ";
constexpr float kFlushDelaySeconds = 5.0f;

// The defaults mean "not available", so the gated operations send nothing until the dependency
// check has succeeded.
struct AnalyticsServiceState {
  sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;
  bool dependencyAvailable = false;
};

// The state belongs to the class, not to one controller. The reset object is static too, so it is
// registered just once, on first use, and its function puts the defaults back.
AnalyticsServiceState& State() {
  static AnalyticsServiceState state;
  static engine::StaticReset reset([] { state = AnalyticsServiceState(); });
  return state;
}

// This does not check readiness: callers pass the gate first. The parameters are views, so what
// they refer to must live until the call returns.
void Send(std::string_view eventName, std::span<const sdk::ParameterView> parameters = {}) {
  sdk::Analytics::LogEvent(eventName, parameters);
}

}  // namespace

// ---- Class-wide state ----------------------------------------------------------------------------------------------

sdk::DependencyStatus FireBaseController::dependencyStatus() { return State().dependencyStatus; }
bool FireBaseController::DependencyStatusAvailable() { return State().dependencyAvailable; }

bool FireBaseController::Available() { return State().dependencyAvailable; }

// Gate for the operations below: a refusal is logged as an error with the engine time, and the
// caller then drops its event. Nothing is queued here, unlike records sent through
// BaseVorelAnalyticLog::Post.
bool FireBaseController::Available(std::string_view notReadyText) {
  if (Available()) return true;
  engine::Debug::LogError(std::string(notReadyText) + engine::ToString(engine::Time::time()));
  return false;
}

// This readiness is separate from dependencyAvailable: that flag gates the operations of this
// class, while this one is set on the tracker once the remote configuration is active.
void FireBaseController::OnRemoteConfigActivated() { VorelAnalyticTracker::SetFirebaseReady(true); }

// ---- Registration and initialisation -------------------------------------------------------------------------------

void FireBaseController::Register() {
  BaseService::Register();
  // Initialised here means registered. The dependency check has yet to finish, so events can still
  // be refused after this point.
  SetInitialized(true);
  engine::Ref<FireBaseController> self(this);
  // The continuation runs on the main thread, where it may start coroutines and touch the
  // controller, and it tests self in case the controller is gone by then.
  sdk::Analytics::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
      [self](const sdk::Task<sdk::DependencyStatus>& task) {
        if (self) self->OnDependencyChecked(task.Result());
      });
  RemoteConfigReady().Add([self](bool) {
    if (!self) return;
    UIDebugLog::Log("FireBaseController initialized", LogType::Service);
    self->StartCoroutine(self->HandlerRemote());
    // Every handler of the first Ready runs once: later fetches find the action empty.
    self->RemoteConfigReady().Destroy();
  });
}

void FireBaseController::OnDependencyChecked(sdk::DependencyStatus status) {
  AnalyticsServiceState& state = State();
  state.dependencyStatus = status;
  engine::Debug::Log(engine::EnumName(status), this);
  if (status != sdk::DependencyStatus::Available) {
    state.dependencyAvailable = false;
    engine::Debug::LogError("Could not resolve all Fire base dependencies: " + engine::EnumName(status), this);
  } else {
    // The flag must be set before InitializeFirebase, which logs its first events through the
    // gate; the other way round they would be refused.
    state.dependencyAvailable = true;
    InitializeFirebase();
  }
  // Started after a failed check as well, so the queues get their flush attempt either way.
  StartCoroutine(WaitToLog());
}

// Makes one flush attempt, five seconds after the dependency check has reported.
engine::Routine FireBaseController::WaitToLog() {
  co_await engine::WaitForSeconds{kFlushDelaySeconds};
  VorelTrackingHelper::TryToPostQueues();
}

// Waiting one frame lets the Ready handlers finish before OnRemoteFetched runs.
engine::Routine FireBaseController::HandlerRemote() {
  co_await engine::NextFrame{};
  OnRemoteFetched();
}

// Analytics comes first, so that app_loading is logged before the remote configuration starts. The
// installation id arrives later, through a task.
void FireBaseController::InitializeFirebase() {
  InitFireBaseAnalytics();
  remoteConfigController->InitRemoteConfig(defaultConfig());
  installations = &sdk::Installations::DefaultInstance();
  engine::Ref<FireBaseController> self(this);
  GetIdAsync().ContinueWithOnMainThread([self](const sdk::Task<std::string>& task) {
    // The result is read only after LogTaskCompletion has confirmed success. Until then
    // FirebaseInstanceId keeps its earlier value, which is also what LogFirebaseRevenue passes on.
    if (!self || !LogTaskCompletion(task, "GetIdAsync")) return;
    self->FirebaseInstanceId = task.Result();
    engine::Debug::Log(engine::Format("Installations {0}", self->FirebaseInstanceId), self.Get());
  });
  ListenToMessaging();
}

void FireBaseController::InitFireBaseAnalytics() {
  // Collection is switched on before the first event is logged.
  sdk::Analytics::SetAnalyticsCollectionEnabled(true);
  LogEvent(EventNameEnum::app_loading);
  std::string firstOpen = engine::EnumName(FireBaseDefaultEvent::my_first_open);
  // The event's name is also the preference key, and the stored 1 keeps later starts from sending
  // it again. Renaming the enumerator or clearing the preferences would make it go out once more.
  if (engine::PlayerPrefs::GetInt(firstOpen, 0) == 0) {
    LogEvent(firstOpen);
    engine::PlayerPrefs::SetInt(firstOpen, 1);
  }
}

void FireBaseController::ListenToMessaging() {
  engine::Ref<FireBaseController> self(this);
  // The token is a credential of the install: it is never written to a log.
  _messagingListeners.push_back(sdk::Messaging::AddTokenReceived([self](const std::string&) {
    if (self) engine::Debug::Log("Received Registration Token", self.Get());
  }));
  _messagingListeners.push_back(sdk::Messaging::AddMessageReceived([self](const sdk::MessageData& message) {
    if (self) engine::Debug::Log("Received a new message from: " + message.from, self.Get());
  }));
}

// The listeners are registered with the SDK, not with this object, so they have to be removed by
// id. Clearing the list makes a repeated call harmless.
void FireBaseController::OnDestroy() {
  for (std::uint64_t id : _messagingListeners) sdk::Messaging::RemoveListener(id);
  _messagingListeners.clear();
}

sdk::Task<std::string> FireBaseController::GetIdAsync() {
  // Fetched on demand, so the id can be requested before InitializeFirebase has run. The pointer
  // refers to the SDK's own instance and is not owned here.
  if (!installations) installations = &sdk::Installations::DefaultInstance();
  return installations->GetIdAsync();
}

// Returns true only for a completed task, so a caller can use the answer to decide whether the
// result may be read.
bool FireBaseController::LogTaskOutcome(sdk::TaskStatus status, const std::vector<sdk::TaskError>& errors,
                                        std::string_view operation) {
  std::string name(operation);
  switch (status) {
    case sdk::TaskStatus::Canceled:
      engine::Debug::Log(name + " canceled.");
      return false;
    case sdk::TaskStatus::Faulted:
      engine::Debug::Log(name + " encounted an error.");
      for (const sdk::TaskError& error : errors) {
        // The code is optional. An error with code 5 and message "timeout" is logged as "Error
        // code=5: timeout", one without a code as "timeout" alone.
        std::string prefix = error.errorCode ? engine::Format("Error code={0}: ", *error.errorCode) : std::string();
        engine::Debug::Log(prefix + error.message);
      }
      return false;
    case sdk::TaskStatus::Completed:
      engine::Debug::Log(name + " completed");
      return true;
    // A task that is still running has no outcome: nothing is logged and the answer is false.
    case sdk::TaskStatus::Running:
      break;
  }
  return false;
}

// ---- Events --------------------------------------------------------------------------------------------------------

void FireBaseController::LogEvent(std::string_view eventName) {
  if (Available(kNotReadyBlank)) LogEventName(eventName);
}

// Checks the gate itself, since it can be called directly. A call through LogEvent that is refused
// stops there, so the refusal is logged once.
void FireBaseController::LogEventName(std::string_view eventName) {
  if (Available(kNotReady)) Send(eventName);
}

void FireBaseController::LogEvent(EventNameEnum eventName) {
  if (Available(kNotReadyBlank)) Send(engine::EnumName(eventName));
}

void FireBaseController::LogEvent(std::string_view eventName, std::string_view paramName, std::string_view text) {
  if (!Available(kNotReadyBlank)) return;
  const sdk::ParameterView parameter = sdk::ParameterView::Text(paramName, text);
  // The single local parameter is passed as a span of length one; it lives until Send returns.
  Send(eventName, {&parameter, 1});
}

void FireBaseController::LogEvent(std::string_view eventName, std::string_view paramName, int value) {
  if (!Available(kNotReady)) return;
  const sdk::ParameterView parameter = sdk::ParameterView::Integer(paramName, value);
  Send(eventName, {&parameter, 1});
}

void FireBaseController::LogEvent(std::string_view eventName, std::string_view paramName, float value) {
  if (!Available(kNotReady)) return;
  // The float is widened to double, which keeps its rounding: 0.1f goes out as about 0.100000001,
  // not as 0.1.
  const sdk::ParameterView parameter = sdk::ParameterView::Double(paramName, static_cast<double>(value));
  Send(eventName, {&parameter, 1});
}

void FireBaseController::LogEvent(std::string_view eventName, const sdk::Parameter& parameter) {
  if (!Available(kNotReady)) return;
  const sdk::ParameterView view = parameter.View();
  Send(eventName, {&view, 1});
}

void FireBaseController::LogEvent(std::string_view eventName, std::span<const sdk::Parameter> parameters) {
  // These parameters are of the SDK's owning type, not views, so they go straight to the SDK
  // instead of through Send.
  if (Available(kNotReady)) sdk::Analytics::LogEvent(eventName, parameters);
}

void FireBaseController::LogEvent(EventNameEnum eventName, std::span<const LogParameter> parameters) {
  // The enum is only turned into its name here; the overload that takes a name does the readiness
  // check.
  WithEventName(eventName, [&](std::string_view name) { LogEvent(name, parameters); });
}

void FireBaseController::LogEvent(std::string_view eventName, std::span<const LogParameter> parameters) {
  if (!Available(kNotReady)) return;
  // The converted list is built only after the gate, so a refused event costs no conversion.
  SdkParameters sent;
  AppendSdkParameters(parameters, sent);
  Send(eventName, sent);
}

void FireBaseController::LogEvent(std::string_view eventName, const LogParameter& parameter) {
  // Uses the gate without a text, so a refused event is dropped silently here, while the other
  // overloads log an error.
  if (!Available()) return;
  const sdk::ParameterView view = parameter.Param();
  Send(eventName, {&view, 1});
}

void FireBaseController::SetUserProperty(std::string_view property, std::string_view value) {
  if (Available(kNotReady)) sdk::Analytics::SetUserProperty(property, value);
}

void FireBaseController::SetScreenView(std::string_view screenName, std::string_view screenClass) {
  if (!Available(kNotReady)) return;
  const sdk::ParameterView parameters[] = {sdk::ParameterView::Text("screen_name", screenName),
                                           sdk::ParameterView::Text("screen_class", screenClass)};
  Send("screen_view", parameters);
}

// Level and mode are stored before the gated call, so they are kept even while analytics is not
// ready. Only the level is sent as a user property from here; the mode is just stored.
void FireBaseController::SetUserLevel(int level, const std::string& mode) {
  SetUserPropertyLevel(level);
  SetUserPropertyMode(mode);
  SetUserProperty("level", engine::ToString(level));
}

// The event name and the keys "value" and "virtual_currency_name" are among Firebase's predefined
// ones, so changing their spelling would turn them into custom ones. The placement is an addition
// of this program.
void FireBaseController::EventEarnVirtualCurrency(std::string_view currency, int amount, std::string_view placement) {
  if (!Available(kNotReady)) return;
  const sdk::ParameterView parameters[] = {sdk::ParameterView::Integer("value", amount),
                                           sdk::ParameterView::Text("virtual_currency_name", currency),
                                           sdk::ParameterView::Text("placement", placement)};
  Send("earn_virtual_currency", parameters);
}

// The amount is sent as given, with no change of sign: the event name alone tells spending from
// earning.
void FireBaseController::EventSpendVirtualCurrency(std::string_view itemName, int amount, std::string_view currency,
                                                   std::string_view placement) {
  if (!Available(kNotReady)) return;
  const sdk::ParameterView parameters[] = {
      sdk::ParameterView::Text("item_name", itemName), sdk::ParameterView::Integer("value", amount),
      sdk::ParameterView::Text("virtual_currency_name", currency), sdk::ParameterView::Text("placement", placement)};
  Send("spend_virtual_currency", parameters);
}

void FireBaseController::EventLevelUp(std::string_view character, int level) {
  if (!Available(kNotReady)) return;
  const sdk::ParameterView parameters[] = {sdk::ParameterView::Text("character", character),
                                           sdk::ParameterView::Integer("level", level)};
  Send("level_up", parameters);
}

void FireBaseController::LogFirebaseRevenue(AdsPlatform platform, std::string_view adNetwork, double revenue,
                                            std::string_view precision, std::string_view adType,
                                            std::string_view currencyCode) {
  std::string placement;
  // Interstitial and app-open ads share one placement name. The comparison is exact, so another
  // type, or "Banner" with a capital, leaves the placement empty; the revenue is passed on all the
  // same.
  if (adType == "interstitial" || adType == "app_open") {
    placement = VorelAnalyticTracker::InterstitialLogName();
  } else if (adType == "banner") {
    placement = "banner";
  } else if (adType == "rewarded") {
    placement = VorelAnalyticTracker::RewardedLogName();
  }
  VorelAnalyticTracker::LogFirebaseRevenue(platform, adNetwork, revenue, precision, adType, FirebaseInstanceId,
                                           placement, currencyCode);
}

// Without a script the input span comes back and rewritten is untouched. With one, the returned
// span points into the caller's rewritten, so that vector must outlive the span, and using it for
// a second call invalidates the first result.
std::span<const LogParameter> FireBaseController::GetAdmobParameter(int step, std::span<const LogParameter> input,
                                                                    AdTypeLog adType,
                                                                    std::vector<LogParameter>& rewritten) {
  if (!customTrackingScript) return input;
  rewritten = customTrackingScript->GetAdmobLog(step, input, adType);
  return rewritten;
}

// Crash reports do not pass the analytics gate, so messages and exceptions are handed over even
// when the dependency check has failed or is still running.
void FireBaseController::LogCrash(std::string_view message) { sdk::CrashReports::Log(message); }

void FireBaseController::LogCrashException(const std::exception& exception) {
  sdk::CrashReports::LogException(exception);
}

}  // namespace tovan
