// RemoteConfig: the simulated remote-configuration SDK: defaults, scripted fetches, activation, values with their
// source, and the last fetch's status and time.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "platform/sdk/Task.h"

namespace sdk {

/// Where a value came from: nothing known (empty text), the installed defaults, or the last activated fetch.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };
enum class LastFetchStatus { Success, Failure, Pending };
/// Why the last fetch failed; `Invalid` when no reason was stated.
enum class FetchFailureReason { Invalid, Throttled, Error };

/// A default handed to SetDefaultsAsync: text, integer, double or bool.
using ConfigDefault = std::variant<std::string, std::int64_t, double, bool>;

/// One value as the SDK reads it. The conversions give none when the text is not of that kind.
struct ConfigValue {
  std::string text;
  ValueSource source = ValueSource::StaticValue;

  const std::string& StringValue() const { return text; }
  /// A decimal integer with an optional sign; surrounding blanks allowed.
  std::optional<std::int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;
  /// "1", "true", "t", "yes", "y", "on" are true; "0", "false", "f", "no", "n", "off" and "" are false (any case).
  std::optional<bool> BooleanValue() const;
};

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  engine::DateTime throttledEndTime;
  /// Local time of the last successful fetch.
  engine::DateTime fetchTime;
};

/// How the next fetch ends: the task's outcome, the status the SDK then reports, and the values fetched.
struct FetchScript {
  TaskStatus task = TaskStatus::Completed;
  LastFetchStatus status = LastFetchStatus::Success;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  engine::DateTime throttledUntil;
  /// Real seconds until the fetch ends.
  double delaySeconds = 0.5;
  /// Remote values by key; they replace the active ones when activated.
  std::vector<std::pair<std::string, std::string>> values;

  static FetchScript Completed(std::vector<std::pair<std::string, std::string>> values, double delaySeconds = 0.5);
  static FetchScript Faulted(double delaySeconds = 0.5);
  static FetchScript Canceled(double delaySeconds = 0.5);
  static FetchScript Throttled(engine::DateTime until, double delaySeconds = 0.5);
};

class RemoteConfig {
 public:
  static RemoteConfig& DefaultInstance();

  /// Replaces the defaults, in the given order.
  Task<> SetDefaultsAsync(std::vector<std::pair<std::string, ConfigDefault>> defaults);
  /// Fetches as the next script says (without one: success after 0.5 s with no remote values).
  Task<> FetchAsync(engine::TimeSpan cacheExpiration);
  /// Makes the last fetched values the active ones at once; the task tells whether anything was fetched.
  Task<bool> ActivateAsync();
  /// The active remote value, else the default, else an empty static value.
  ConfigValue GetValue(std::string_view key) const;
  const ConfigInfo& Info() const { return _info; }

  // ---- Simulation: scripts and records ----
  void ScriptFetch(FetchScript script) { _scripts.push_back(std::move(script)); }
  /// Every call in order ("SetDefaultsAsync", "FetchAsync", "ActivateAsync").
  const std::vector<std::string>& calls() const { return _calls; }
  const std::vector<std::pair<std::string, ConfigDefault>>& defaults() const { return _defaults; }
  /// The cache age asked for by the last fetch.
  engine::TimeSpan lastCacheExpiration() const { return _lastCacheExpiration; }
  void Reset();

 private:
  void EndFetch(const FetchScript& script, const Task<>& task);

  std::vector<std::pair<std::string, ConfigDefault>> _defaults;
  std::vector<std::pair<std::string, std::string>> _active;
  std::optional<std::vector<std::pair<std::string, std::string>>> _fetched;
  std::deque<FetchScript> _scripts;
  ConfigInfo _info;
  std::vector<std::string> _calls;
  engine::TimeSpan _lastCacheExpiration;
};

}  // namespace sdk
