// Analytics: the simulated analytics SDK: dependency check, events with typed ordered parameters, user properties,
// user id, and the event log in the data folder. Safe to call from any thread (ad SDK callbacks log from their own).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/sdk/Task.h"

namespace sdk {

TOVAN_ENUM(DependencyStatus, int, Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
           UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther)

/// One event parameter as it is sent: views of the caller's name and text, valid for the call only (the SDK keeps a
/// copy), so that sending takes nothing from the heap.
struct ParameterView {
  std::string_view name;
  std::variant<std::string_view, std::int64_t, double> value;

  static ParameterView Text(std::string_view name, std::string_view value) { return {name, value}; }
  static ParameterView Integer(std::string_view name, std::int64_t value) { return {name, value}; }
  static ParameterView Double(std::string_view name, double value) { return {name, value}; }

  bool operator==(const ParameterView& other) const = default;
};

/// One event parameter: a name and a text, 64-bit integer or double value.
struct Parameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  static Parameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
  static Parameter Integer(std::string name, std::int64_t value) { return {std::move(name), value}; }
  static Parameter Double(std::string name, double value) { return {std::move(name), value}; }
  /// An owned copy of a sent parameter.
  static Parameter Copy(const ParameterView& view);
  ParameterView View() const;

  bool operator==(const Parameter& other) const = default;
};

struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;

  /// The parameter of that name, or nullptr.
  const Parameter* Find(std::string_view parameterName) const;
  /// The parameter names in order.
  std::vector<std::string> Names() const;
};

/// Every event is also appended to "SimulatedAnalytics.log" in the data folder (Application::persistentDataPath(),
/// when set; opened again when it changes), one line per event: its name, then each parameter as " name=value" in
/// order: text in double quotes with backslashes, quotes and control characters escaped (\\, \", \n, \x1f),
/// integers as they are, doubles in their shortest exact form with a point or an exponent. Nothing of the time is
/// written, so two runs that log the same events leave the same file. A log that cannot be opened or written is named
/// once in the engine log.
class Analytics {
 public:
  static constexpr const char* kLogFileName = "SimulatedAnalytics.log";

  /// Checks whether the SDK can run; ends as scripted (without a script: available after 0.1 s).
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(std::string_view name, std::span<const ParameterView> parameters = {});
  static void LogEvent(std::string_view name, std::span<const Parameter> parameters);
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetUserId(std::string_view id);

  // ---- Simulation: scripts and records ----
  static void ScriptDependencyStatus(DependencyStatus status, double delaySeconds = 0.1);
  static std::vector<LoggedEvent> Events();
  static std::vector<LoggedEvent> EventsNamed(std::string_view name);
  static std::vector<std::string> EventNames();
  /// The last value set for a user property.
  static std::optional<std::string> UserProperty(std::string_view name);
  /// Every user property set, in order, as (name, value).
  static std::vector<std::pair<std::string, std::string>> UserPropertyCalls();
  static std::optional<std::string> UserId();
  static bool CollectionEnabled();
  /// Every call in order: "CheckAndFixDependenciesAsync", "SetAnalyticsCollectionEnabled true", "LogEvent <name>",
  /// "SetUserProperty <name>=<value>", "SetUserId <id>".
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk
