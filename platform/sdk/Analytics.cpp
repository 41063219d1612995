// Analytics: records every call under one lock.
#include "platform/sdk/Analytics.h"

#include "platform/sdk/Delivery.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

struct AnalyticsState {
  DependencyStatus status = DependencyStatus::Available;
  double delaySeconds = 0.1;
  bool collectionEnabled = false;
  std::optional<std::string> userId;
  std::vector<LoggedEvent> events;
  std::vector<std::pair<std::string, std::string>> userProperties;
  std::vector<std::string> calls;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<AnalyticsState>().Locked(std::forward<F>(f));
}

}  // namespace

const Parameter* LoggedEvent::Find(std::string_view parameterName) const {
  for (const Parameter& parameter : parameters) {
    if (parameter.name == parameterName) return &parameter;
  }
  return nullptr;
}

std::vector<std::string> LoggedEvent::Names() const {
  std::vector<std::string> names;
  for (const Parameter& parameter : parameters) names.push_back(parameter.name);
  return names;
}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync() {
  auto [status, delay] = Locked([](AnalyticsState& state) {
    state.calls.emplace_back("CheckAndFixDependenciesAsync");
    return std::pair(state.status, state.delaySeconds);
  });
  Task<DependencyStatus> task;
  DeliverAfter(delay, [task, status = status] { task.SetResult(status); });
  return task;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  Locked([&](AnalyticsState& state) {
    state.collectionEnabled = enabled;
    state.calls.push_back(std::string("SetAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
  });
}

void Analytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  Locked([&](AnalyticsState& state) {
    state.events.push_back(LoggedEvent{std::string(name), {parameters.begin(), parameters.end()}});
    state.calls.push_back("LogEvent " + std::string(name));
  });
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Locked([&](AnalyticsState& state) {
    state.userProperties.emplace_back(name, value);
    state.calls.push_back("SetUserProperty " + std::string(name) + "=" + std::string(value));
  });
}

void Analytics::SetUserId(std::string_view id) {
  Locked([&](AnalyticsState& state) {
    state.userId = std::string(id);
    state.calls.push_back("SetUserId " + std::string(id));
  });
}

void Analytics::ScriptDependencyStatus(DependencyStatus status, double delaySeconds) {
  Locked([&](AnalyticsState& state) {
    state.status = status;
    state.delaySeconds = delaySeconds;
  });
}

std::vector<LoggedEvent> Analytics::Events() {
  return Locked([](AnalyticsState& state) { return state.events; });
}

std::vector<LoggedEvent> Analytics::EventsNamed(std::string_view name) {
  return Locked([&](AnalyticsState& state) {
    std::vector<LoggedEvent> found;
    for (const LoggedEvent& event : state.events) {
      if (event.name == name) found.push_back(event);
    }
    return found;
  });
}

std::vector<std::string> Analytics::EventNames() {
  return Locked([](AnalyticsState& state) {
    std::vector<std::string> names;
    for (const LoggedEvent& event : state.events) names.push_back(event.name);
    return names;
  });
}

std::optional<std::string> Analytics::UserProperty(std::string_view name) {
  return Locked([&](AnalyticsState& state) -> std::optional<std::string> {
    for (auto it = state.userProperties.rbegin(); it != state.userProperties.rend(); ++it) {
      if (it->first == name) return it->second;
    }
    return std::nullopt;
  });
}

std::vector<std::pair<std::string, std::string>> Analytics::UserPropertyCalls() {
  return Locked([](AnalyticsState& state) { return state.userProperties; });
}

std::optional<std::string> Analytics::UserId() {
  return Locked([](AnalyticsState& state) { return state.userId; });
}

bool Analytics::CollectionEnabled() {
  return Locked([](AnalyticsState& state) { return state.collectionEnabled; });
}

std::vector<std::string> Analytics::Calls() {
  return Locked([](AnalyticsState& state) { return state.calls; });
}

void Analytics::Reset() { detail::Shared<AnalyticsState>().Reset(); }

}  // namespace sdk
