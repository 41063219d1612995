// RemoteConfig: scripted fetches over installed defaults and activated remote values.
#include "platform/sdk/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/Delivery.h"

namespace sdk {
namespace {

// Models a remote configuration client in which tests script how each fetch ends. FetchAsync takes
// the next script and delivers its end after a delay. EndFetch then records the status, parks any
// fetched values and settles the task. Parked values stay invisible to GetValue until
// ActivateAsync swaps them in, so callers fetch, wait for the task, activate, then read. Values
// are held as text, and ConfigValue converts them only when asked.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Turns a default into text so that ConfigValue's conversions treat it like a remote value: the
// bool true becomes "true", which BooleanValue reads as true and LongValue as none.
std::string DefaultText(const ConfigDefault& value) {
  struct Visitor {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(double number) const { return engine::ToString(number, "R"); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  };
  return std::visit(Visitor{}, value);
}

/// A whole number text of kind T: an optional sign, surrounding blanks allowed, nothing else.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  std::string_view digits = Trim(text);
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first: "
  // +42 " gives 42.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing must consume the whole text. For an integer, "1.5" stops at the dot and gives none, as
  // do blank text and a number out of T's range.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

FetchScript Failed(TaskStatus task, FetchFailureReason reason, double delaySeconds) {
  FetchScript script;
  script.task = task;
  script.status = LastFetchStatus::Failure;
  script.reason = reason;
  script.delaySeconds = delaySeconds;
  return script;
}

// Searches from the front, so the first of several pairs with the same key wins.
template <class Pairs>
auto FindKey(Pairs& pairs, std::string_view key) {
  return std::find_if(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == key; });
}

}  // namespace

std::optional<std::int64_t> ConfigValue::LongValue() const { return ParseNumber<std::int64_t>(text); }

std::optional<double> ConfigValue::DoubleValue() const { return ParseNumber<double>(text); }

std::optional<bool> ConfigValue::BooleanValue() const {
  std::string lower = Lower(Trim(text));
  for (const char* truth : {"1", "true", "t", "yes", "y", "on"}) {
    if (lower == truth) return true;
  }
  for (const char* falsehood : {"0", "false", "f", "no", "n", "off", ""}) {
    if (lower == falsehood) return false;
  }
  return std::nullopt;
}

FetchScript FetchScript::Completed(std::vector<std::pair<std::string, std::string>> values, double delaySeconds) {
  FetchScript script;
  script.values = std::move(values);
  script.delaySeconds = delaySeconds;
  return script;
}

FetchScript FetchScript::Faulted(double delaySeconds) {
  return Failed(TaskStatus::Faulted, FetchFailureReason::Error, delaySeconds);
}

FetchScript FetchScript::Canceled(double delaySeconds) {
  return Failed(TaskStatus::Canceled, FetchFailureReason::Invalid, delaySeconds);
}

FetchScript FetchScript::Throttled(engine::DateTime until, double delaySeconds) {
  // Starts from a faulted fetch, so the task still ends as faulted; only the reason and the end
  // time set throttling apart.
  FetchScript script = Faulted(delaySeconds);
  script.reason = FetchFailureReason::Throttled;
  script.throttledUntil = until;
  return script;
}

RemoteConfig& RemoteConfig::DefaultInstance() {
  static RemoteConfig instance;
  static engine::StaticReset reset([] { instance.Reset(); });
  return instance;
}

// Assigns in place, so references from DefaultInstance stay valid while values, scripts, info and
// recorded calls all start afresh.
void RemoteConfig::Reset() { *this = RemoteConfig(); }

Task<> RemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, ConfigDefault>> defaults) {
  _calls.emplace_back("SetDefaultsAsync");
  _defaults = std::move(defaults);
  Task<> task;
  task.SetResult({});
  return task;
}

Task<> RemoteConfig::FetchAsync(engine::TimeSpan cacheExpiration) {
  _calls.emplace_back("FetchAsync");
  _lastCacheExpiration = cacheExpiration;
  FetchScript script;
  // The script is taken when the fetch starts, so overlapping fetches each keep their own. With
  // none queued, the default script succeeds with an empty set of values.
  if (!_scripts.empty()) {
    script = std::move(_scripts.front());
    _scripts.pop_front();
  }
  Task<> task;
  _info.lastFetchStatus = LastFetchStatus::Pending;
  // The callback holds `this`, so the object must still exist when the delay ends.
  DeliverAfter(script.delaySeconds, [this, script, task] { EndFetch(script, task); });
  return task;
}

void RemoteConfig::EndFetch(const FetchScript& script, const Task<>& task) {
  // The info is updated before the task settles, so code reacting to the task reads this fetch's
  // status. A failure leaves earlier fetched values and fetchTime untouched.
  _info.lastFetchStatus = script.status;
  _info.lastFetchFailureReason = script.reason;
  if (script.reason == FetchFailureReason::Throttled) _info.throttledEndTime = script.throttledUntil;
  if (script.task == TaskStatus::Completed) {
    _fetched = script.values;
    _info.fetchTime = engine::Clock::Now();
    task.SetResult({});
  } else if (script.task == TaskStatus::Canceled) {
    task.SetCanceled();
  } else {
    task.SetFaulted({TaskError{std::nullopt, "the fetch failed"}});
  }
}

Task<bool> RemoteConfig::ActivateAsync() {
  _calls.emplace_back("ActivateAsync");
  bool changed = _fetched.has_value();
  if (_fetched) {
    // Replaces the active set whole instead of merging: if a and b were active and the fetch held
    // only a, b falls back to its default.
    _active = std::move(*_fetched);
    // Moving out of the vector leaves the optional engaged. Without this reset, a second
    // activation would report a change again and replace the active values with the moved-from
    // vector.
    _fetched.reset();
  }
  Task<bool> task;
  task.SetResult(changed);
  return task;
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
  // An active key wins even when its text is empty; the default serves only keys missing from the
  // active set.
  if (auto found = FindKey(_active, key); found != _active.end()) return {found->second, ValueSource::RemoteValue};
  if (auto found = FindKey(_defaults, key); found != _defaults.end()) {
    return {DefaultText(found->second), ValueSource::DefaultValue};
  }
  return {};
}

}  // namespace sdk
