// RemoteConfigController: defaults, fetch, activation, remembered values, pause refetch.
#include "kernel/remote/RemoteConfigController.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "kernel/core/Kernel.h"
#include "kernel/services/AnalyticsService.h"
#include "kernel/services/AttributionService.h"
#include "platform/core/Format.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {
namespace {

// Drives the remote configuration from defaults to usable values. InitRemoteConfig hands the
// merged defaults to the SDK and starts a fetch, whose continuation on the main thread sets the
// shared fetch status and then acts on the SDK's own record of the fetch. A success activates the
// values, tells the listeners, remembers the values in the preferences and reloads the by-level
// tables, in that order. Later pauses start further fetches, at most one per period of this
// length.
constexpr double kRefetchPeriodSeconds = 300.0;

sdk::RemoteConfig& Sdk() { return sdk::RemoteConfig::DefaultInstance(); }

// Converts a default to the type handed to the SDK: an int widens to 64 bits, a float to double,
// and Json goes in as its asset's text. A dataType outside the five members throws, naming the
// key.
sdk::ConfigDefault DefaultValueOf(const BaseRemoteConfigDefault& entry) {
  switch (entry.dataType) {
    case DataType::String:
      return entry.defaultString;
    case DataType::Int:
      return static_cast<std::int64_t>(entry.defaultInt);
    case DataType::Float:
      return static_cast<double>(entry.defaultFloat);
    case DataType::Boolean:
      return entry.defaultBoolean;
    case DataType::Json:
      return entry.JsonText();
  }
  throw std::out_of_range("remote default " + entry.GetKey() + " has an unknown data type " +
                          engine::EnumName(entry.dataType));
}

void WarnNotKept(const std::string& key, std::string_view kind, const std::string& text) {
  engine::Debug::LogWarning(
      engine::Format("tovan : the remote value of {0} is not {1} ({2}); it is not remembered", key, kind, text));
}

}  // namespace

void RemoteConfigController::InitRemoteConfig(std::optional<RemoteDefaultMap> defaults) {
  SetDefaults(std::move(defaults));
  FetchData(true);
}

void RemoteConfigController::SetDefaults(std::optional<RemoteDefaultMap> injectDict) {
  RemoteDefaultMap map = injectDict ? std::move(*injectDict) : RemoteDefaultMap();
  const auto& merged = MergedDefaults();
  // A set of the keys so far: a shipped or remote list may hold hundreds of thousands of entries.
  std::unordered_set<std::string> seen;
  seen.reserve(map.size() + merged.size());
  // Injected keys are entered first, so an injected value beats the merged default of the same
  // key; between two merged entries the earlier one wins.
  for (const auto& [key, value] : map) seen.insert(key);
  map.reserve(map.size() + merged.size());
  for (const auto& entry : merged) {
    std::string key = entry->GetKey();
    if (!seen.insert(key).second) {
      engine::Debug::LogError("duplicate key " + key, this);
      engine::Debug::Break();
      continue;
    }
    // The insert above copied the key, so it can be moved here; DefaultValueOf reads the entry and
    // not the moved string.
    map.emplace_back(std::move(key), DefaultValueOf(*entry));
  }
  (void)Sdk().SetDefaultsAsync(std::move(map));
}

void RemoteConfigController::FetchData(bool first) {
  // A refetch leaves the earlier status standing while it runs, so after a success the string
  // getters go on serving the service's text.
  if (first) SetFetchStatus(ConfigFetchStatus::Fetching);
  // The continuation can run after this component is gone, so it holds a Ref and tests it before
  // the call.
  engine::Ref<RemoteConfigController> self(this);
  Sdk().FetchAsync(engine::TimeSpan::Zero).ContinueWithOnMainThread([self](const sdk::Task<>& task) {
    if (self) self->OnFetchCompleted(task);
  });
}

void RemoteConfigController::OnFetchCompleted(const sdk::Task<>& task) {
  // Cancellation and fault are tested before completion, so neither can pass for a success if the
  // task also counts as completed. A cancelled fetch leaves the status as it was.
  if (task.IsCanceled()) {
    engine::Debug::Log("Fetch canceled.", this);
  } else if (task.IsFaulted()) {
    engine::Debug::Log("Fetch encountered an error.", this);
    SetFetchStatus(ConfigFetchStatus::FetchedFail);
  } else if (task.IsCompleted()) {
    engine::Debug::Log("Fetch completed successfully!", this);
    SetFetchStatus(ConfigFetchStatus::Fetched);
  }

  // The status above comes from the task, but activation hangs on the SDK's record alone. If the
  // two differ, as with a cancelled task and a recorded Success, OnFetchSucceeded still runs, and
  // SavePlayerPref then decides by the status.
  const sdk::ConfigInfo& info = Sdk().Info();
  switch (info.lastFetchStatus) {
    case sdk::LastFetchStatus::Success:
      OnFetchSucceeded();
      break;
    case sdk::LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled) {
        engine::Debug::Log("Fetch throttled until " + info.throttledEndTime.ToString(), this);
      } else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error) {
        engine::Debug::Log("Fetch failed for unknown reason", this);
      }
      break;
    case sdk::LastFetchStatus::Pending:
      engine::Debug::Log("Latest Fetch call still pending.", this);
      break;
  }

  // Raised with true after every outcome, failure and cancellation included: it tells that the
  // attempt ended, not that values arrived.
  if (Ready.HasListeners()) Ready.Invoke(true);
  // Each is sent on its own: a scene without one of the services still sends the other.
  engine::Guard::Run(this, [] { Kernel::ResolveDerived<AttributionService>().SendEvent("LaunchApp"); });
  engine::Guard::Run(this, [] { Kernel::ResolveDerived<AnalyticsService>().LogEvent("app_loading"); });
}

void RemoteConfigController::OnFetchSucceeded() {
  (void)Sdk().ActivateAsync();
  // OnApplicationPause reads this flag: once it is set, refetches no longer put the status back to
  // Fetching.
  AnalyticsService::SetFireBaseRemoteReady(true);
  if (AnalyticsService* analytics = Kernel::ResolveDirtyDerived<AnalyticsService>()) {
    analytics->OnRemoteConfigActivated();
  }
  // The listeners run before the loop below, so any preference they read still holds what an
  // earlier fetch left.
  BooleanAction& initialized = OnInitialized();
  if (initialized.HasListeners()) {
    initialized.Invoke(true);
    initialized.Destroy();
  }
  // Only keys with a merged default are remembered; a remote key without one is never written to
  // the preferences.
  for (const auto& entry : MergedDefaults()) SavePlayerPref(*entry);
  engine::Debug::Log(engine::Format("Remote data loaded and ready (last fetch time {0}).", Sdk().Info().fetchTime),
                     this);
  // Without a database both lists stay empty, and ResolveDataByLevel is still called.
  std::vector<RemoteConfigKey> intKeys;
  std::vector<RemoteConfigKey> stringKeys;
  if (defaultRemoteDatabase) {
    intKeys = defaultRemoteDatabase->listIntCollectionKeys;
    stringKeys = defaultRemoteDatabase->listStringCollectionKeys;
  }
  ResolveDataByLevel(intKeys, stringKeys);
}

void RemoteConfigController::SavePlayerPref(const BaseRemoteConfigDefault& entry) {
  std::string key = entry.GetKey();
  // After a failed fetch, or for an empty remote value, nothing is written and the value
  // remembered earlier stays.
  if (FetchStatus() != ConfigFetchStatus::Fetched || !RemoteHasValue(key)) return;
  sdk::ConfigValue value = GetValue(key);
  std::string prefKey = entry.PlayerPrefKey();
  switch (entry.dataType) {
    case DataType::String:
      engine::PlayerPrefs::SetString(prefKey, value.StringValue());
      break;
    case DataType::Int: {
      std::optional<std::int64_t> number = value.LongValue();
      // A text that does not convert leaves the earlier preference in place instead of overwriting
      // it with 0.
      if (!number) return WarnNotKept(key, "an integer", value.text);
      constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
      constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
      // The preference takes a 32-bit int, so 3000000000 is remembered as 2147483647 instead of
      // wrapping to a negative number.
      if (*number < low || *number > high) {
        std::int64_t clamped = std::clamp(*number, low, high);
        engine::Debug::LogWarning(engine::Format(
            "tovan : the remote value of {0} ({1}) does not fit 32 bits; {2} is remembered", key, *number, clamped));
        number = clamped;
      }
      engine::PlayerPrefs::SetInt(prefKey, static_cast<int>(*number));
      break;
    }
    case DataType::Float: {
      std::optional<double> number = value.DoubleValue();
      // The negated comparison also rejects NaN, which fails every comparison. Unlike an integer,
      // a number out of range is not clamped: 1e39 is past FLT_MAX, about 3.4e38, and is dropped.
      if (!number || !(std::abs(*number) <= FLT_MAX)) return WarnNotKept(key, "a float", value.text);
      engine::PlayerPrefs::SetFloat(prefKey, static_cast<float>(*number));
      break;
    }
    case DataType::Boolean: {
      std::optional<bool> flag = value.BooleanValue();
      if (!flag) return WarnNotKept(key, "a bool", value.text);
      // Stored as 1 or 0 to match GetDefaultBoolean, which reads an int and tests it against 0.
      engine::PlayerPrefs::SetInt(prefKey, *flag ? 1 : 0);
      break;
    }
    case DataType::Json:
      break;
  }
}

bool RemoteConfigController::RemoteHasValue(RemoteConfigKey key) const {
  return RemoteHasValue(engine::EnumNameView(key));
}

bool RemoteConfigController::RemoteHasValue(std::string_view key) const {
  return HasAnswered() && !Sdk().GetValue(key).text.empty();
}

sdk::ConfigValue RemoteConfigController::GetValue(RemoteConfigKey key) const {
  // This only logs; the lookup goes ahead and the caller gets whatever the SDK returns. The string
  // overload does not log.
  if (!HasAnswered()) engine::Debug::LogError("don't call if not initialized'", this);
  return GetValue(engine::EnumNameView(key));
}

sdk::ConfigValue RemoteConfigController::GetValue(std::string_view key) const { return Sdk().GetValue(key); }

void RemoteConfigController::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Slots count from startup: 299 s is slot 0, 300 s slot 1, 750 s slot 2. As fetchTime starts at
  // 0, a pause in the first 300 seconds fetches nothing, and pauses at 310 s and 590 s share one
  // fetch.
  int slot = static_cast<int>(std::floor(engine::Time::realtimeSinceStartupAsDouble() / kRefetchPeriodSeconds));
  if (slot <= fetchTime) return;
  // Recorded before the result is known, so a failed refetch is not repeated by another pause in
  // the same slot.
  fetchTime = slot;
  FetchData(!AnalyticsService::FireBaseRemoteReady());
}

}  // namespace tovan
