// AppFlyerController: start-up, user ids and the conversion-data forwarding.
#include "services/analytics/AppFlyerController.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReports.h"
#include "platform/storage/JsonParse.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/analytics/AttributionConfig.h"
#include "services/analytics/VorelAnalyticTracker.h"

namespace tovan {
namespace {

// Starts the attribution SDK, gives it and the analytics services one lasting user id, and
// forwards the first conversion data to analytics as a single event. Register sets the id, starts
// the SDK and launches two waiting routines; the SDK later answers through callbacks, of which
// only onConversionDataSuccess does more than log. That one runs ForwardConversion, which filters,
// ranks and trims the values before sending. The user id and the mark for data already forwarded
// are kept in the preferences, so both outlast a launch.
constexpr const char* kCustomerUserId = "CustomerUserId";
constexpr const char* kConversionLogged = "ConversionLogged";
constexpr float kInitializedDelaySeconds = 2.0f;
constexpr float kAfterReadySeconds = 3.0f;
// Counted in bytes, as std::string::size gives them; a longer value is skipped whole, not cut.
constexpr std::size_t kMaxValueLength = 100;
constexpr std::size_t kMaxForwarded = 25;

/// A conversion value as text: strings as they are, flags as True/False, anything else as JSON.
std::string ValueText(const engine::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return value.dump();
}

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](std::string_view prefix) { return text.starts_with(prefix); });
}

}  // namespace

std::string AppFlyerController::CustomerUserId() {
  // The id is made on first use and stored, so later calls and launches read the same one.
  if (!engine::PlayerPrefs::HasKey(kCustomerUserId)) SetCustomerUserId(Util::generateVorelZemUserID());
  return engine::PlayerPrefs::GetString(kCustomerUserId, "");
}

void AppFlyerController::SetCustomerUserId(const std::string& id) {
  engine::PlayerPrefs::SetString(kCustomerUserId, id);
}

bool AppFlyerController::ConversionLogged() { return engine::PlayerPrefs::GetInt(kConversionLogged, 0) == 1; }

void AppFlyerController::SetConversionLogged(bool logged) {
  engine::PlayerPrefs::SetInt(kConversionLogged, logged ? 1 : 0);
}

std::string AppFlyerController::Util::generateVorelZemUserID() {
  // Whole milliseconds since the Unix epoch: 1.5 seconds after it gives 1500, and an id that
  // starts with 1500 and a hyphen.
  std::int64_t unixMilliseconds =
      (engine::Clock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerMillisecond;
  return std::to_string(unixMilliseconds) + "-" + _AutoId();
}

std::string AppFlyerController::Util::_AutoId() {
  // The engine's seeded generator: a run with a given seed makes the same id.
  const int letters = static_cast<int>(AUTO_ID_ALPHABET.size());
  std::string id;
  for (int i = 0; i < AUTO_ID_LENGTH; ++i) {
    // Relies on Range never returning its upper bound, which would index past the alphabet.
    id.push_back(AUTO_ID_ALPHABET[static_cast<std::size_t>(engine::Random::Range(0, letters))]);
  }
  return id;
}

void AppFlyerController::Register() {
  BaseService::Register();
  // The user id and the debug setting are given before the SDK starts, so they are in place for
  // its first reports.
  sdk::Attribution::SetCustomerUserId(CustomerUserId());
  sdk::Attribution::SetIsDebug(isDebug);
  AttributionKeys keys = AttributionConfig::Load(devKey, appID_GP);
  _simulated = keys.simulated;
  if (_simulated) {
    engine::Debug::Log("tovan : no attribution developer key is configured; attribution runs simulated", this);
  }
  engine::Ref<AppFlyerController> self(this);
  // Builds an SDK callback from a member function. The callback tests its reference on each call,
  // so an answer arriving after the controller is gone is dropped.
  auto forward = [self](void (AppFlyerController::*callback)(const std::string&)) {
    return [self, callback](const std::string& text) {
      if (self) (self.Get()->*callback)(text);
    };
  };
  sdk::Attribution::InitSDK(keys.devKey, keys.appId,
                            sdk::ConversionCallbacks{forward(&AppFlyerController::onConversionDataSuccess),
                                                     forward(&AppFlyerController::onConversionDataFail),
                                                     forward(&AppFlyerController::onAppOpenAttribution),
                                                     forward(&AppFlyerController::onAppOpenAttributionFailure)});
  sdk::Attribution::StartSDK();
  sdk::Attribution::StartAdRevenue();
  StartCoroutine(ReportInitialized());
  StartCoroutine(SetUserIdsWhenReady());
}

engine::Routine AppFlyerController::ReportInitialized() {
  // Initialized is reported after a fixed wait and not on an answer from the SDK, so it does not
  // prove that the start succeeded.
  co_await engine::WaitForSeconds{kInitializedDelaySeconds};
  SetInitialized(true);
}

engine::Routine AppFlyerController::SetUserIdsWhenReady() {
  // Unlike the attribution id, set at once in Register, these two wait until Firebase is ready and
  // 3 seconds more.
  co_await engine::WaitUntil{[] { return VorelAnalyticTracker::FirebaseReady(); }};
  co_await engine::WaitForSeconds{kAfterReadySeconds};
  std::string id = CustomerUserId();
  sdk::Analytics::SetUserId(id);
  sdk::CrashReports::SetUserId(id);
}

void AppFlyerController::SendEvent(std::string_view eventName, const sdk::TextMap& eventValues) {
  sdk::Attribution::SendEvent(eventName, eventValues);
}

void AppFlyerController::SendEvent(std::string_view eventName, std::span<const sdk::TextEntryView> eventValues) {
  sdk::Attribution::SendEvent(eventName, eventValues);
}

void AppFlyerController::SendEvent(std::string_view eventName) {
  SendEvent(eventName, std::span<const sdk::TextEntryView>());
}

// Ranks keys for the cut in ForwardConversion, lower first: campaign gets 0, af_sub3 gets 1 and
// clickid gets 2, so with more than 25 values those ranked 2 are lost first.
int AppFlyerController::GetPrior(std::string_view compare) {
  if (StartsWithAny(compare,
                    {"af_sub", "iscache", "af_r", "is_universal_link", "af_click_lookback", "is_incentivized"})) {
    return 1;
  }
  if (compare == "clickid" || compare == "match_type" || compare == "is_branded_link" || compare == "http_referrer") {
    return 2;
  }
  return 0;
}

void AppFlyerController::onConversionDataSuccess(const std::string& conversionData) {
  sdk::Attribution::Log(conversionData);
  // Spares the wait once the data has been forwarded. ForwardConversion checks again, because two
  // calls may both pass here before either has sent.
  if (ConversionLogged()) return;
  engine::Debug::Log("tovan first conversionData: " + conversionData, this);
  StartCoroutine(ForwardConversion(conversionData));
}

// The text is taken by value because the coroutine outlives the callback's string.
engine::Routine AppFlyerController::ForwardConversion(std::string conversionData) {
  co_await engine::WaitUntil{[] { return VorelAnalyticTracker::FirebaseReady(); }};
  co_await engine::WaitForSeconds{kAfterReadySeconds};
  if (ConversionLogged()) co_return;
  // Marked before anything is sent, so a second routine of the same launch stops here.
  SetConversionLogged(true);
  engine::Debug::Log("tovan: FonConversionDataSuccess" + conversionData, this);

  std::vector<Parameter> parameters;
  engine::Json json;
  if (const engine::JsonReadResult parsed = engine::ParseJson(conversionData, json); !parsed)
    engine::Debug::LogError("tovan : the conversion data is left out: " + parsed.error(), this);
  // Anything but an object leaves the list empty, and the event is still sent, without parameters.
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      if (value.is_null()) continue;
      std::string text = ValueText(value);
      if (text.size() > kMaxValueLength) continue;
      parameters.push_back(Parameter{sdk::Parameter::Text(key, text), GetPrior(key), key + "=" + text});
    }
  }
  // The sort is stable, so values of equal rank keep the order in which the JSON gave them. With
  // 30 values, 4 of them ranked 2, the cut to 25 removes those 4 and the last one of the rank
  // before.
  std::stable_sort(parameters.begin(), parameters.end(),
                   [](const Parameter& a, const Parameter& b) { return a.order < b.order; });
  if (parameters.size() > kMaxForwarded) parameters.resize(kMaxForwarded);

  std::string logs;
  std::vector<sdk::Parameter> sent;
  for (const Parameter& parameter : parameters) {
    if (!logs.empty()) logs += ",";
    logs += parameter.log;
    sent.push_back(parameter.Param);
  }
  engine::Debug::Log("tovan: " + logs, this);
  sdk::Analytics::LogEvent("af_conversion_data", sent);
}

void AppFlyerController::onConversionDataFail(const std::string& error) { sdk::Attribution::Log(error); }
void AppFlyerController::onAppOpenAttribution(const std::string& attributionData) {
  sdk::Attribution::Log(attributionData);
}
void AppFlyerController::onAppOpenAttributionFailure(const std::string& error) { sdk::Attribution::Log(error); }

}  // namespace tovan
