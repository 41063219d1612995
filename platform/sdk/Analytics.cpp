// Analytics: records every call under one lock and appends each event to the data folder's log.
#include "platform/sdk/Analytics.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Delivery.h"
#include "platform/sdk/SharedState.h"
#include "platform/storage/Files.h"

namespace sdk {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// The open log of one data folder. The line buffer is reused, so an event costs no allocation once it has grown.
struct EventLog {
  std::string folder;
  std::unique_ptr<std::FILE, CloseFile> file;
  /// Opening or writing failed in this folder: told once, then nothing more is written there.
  bool failed = false;
  std::string line;
};

struct AnalyticsState {
  DependencyStatus status = DependencyStatus::Available;
  double delaySeconds = 0.1;
  bool collectionEnabled = false;
  std::optional<std::string> userId;
  std::vector<LoggedEvent> events;
  std::vector<std::pair<std::string, std::string>> userProperties;
  std::vector<std::string> calls;
  EventLog log;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<AnalyticsState>().Locked(std::forward<F>(f));
}

/// Appends `text` with backslash, the double quote (when `quoted`) and control characters escaped, so that every
/// event stays on one line whatever its texts hold.
void AppendEscaped(std::string& line, std::string_view text, bool quoted) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || (quoted && c == '"')) {
      line += '\\';
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      line += "\\x";
      line += kDigits[byte >> 4];
      line += kDigits[byte & 0xf];
    } else {
      line += c;
    }
  }
}

template <class Number>
void AppendNumber(std::string& line, Number value) {
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  line.append(text, static_cast<std::size_t>(end - text));
  // A whole double keeps a point, so it reads back as a double and not as an integer.
  if constexpr (std::is_floating_point_v<Number>) {
    if (std::string_view(text, end).find_first_of(".ein") == std::string_view::npos) line += ".0";
  }
}

void AppendValue(std::string& line, const Parameter& parameter) {
  if (const auto* text = std::get_if<std::string>(&parameter.value)) {
    line += '"';
    AppendEscaped(line, *text, true);
    line += '"';
  } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
    AppendNumber(line, *integer);
  } else {
    AppendNumber(line, std::get<double>(parameter.value));
  }
}

/// The log of the current data folder, opened on its first event; null without a folder or after a failure there.
/// Sets `problem` when the failure is new.
std::FILE* OpenLog(EventLog& log, std::string& problem) {
  const std::string& folder = engine::Application::persistentDataPath();
  if (folder != log.folder) {
    log.file.reset();
    log.failed = false;
    log.folder = folder;
  }
  if (log.file || log.failed || folder.empty()) return log.file.get();
  const std::string path = engine::Files::Combine(folder, Analytics::kLogFileName);
  log.file.reset(std::fopen(path.c_str(), "a"));
  if (!log.file) {
    log.failed = true;
    problem = "Analytics: could not open the event log " + path + " (" + std::strerror(errno) + ")";
  }
  return log.file.get();
}

/// Writes the event's line and flushes it, so a run that is killed keeps every event logged before. Returns the
/// problem to tell, if any.
std::string WriteToLog(EventLog& log, std::string_view name, std::span<const Parameter> parameters) {
  std::string problem;
  std::FILE* file = OpenLog(log, problem);
  if (!file) return problem;
  log.line.clear();
  AppendEscaped(log.line, name, false);
  for (const Parameter& parameter : parameters) {
    log.line += ' ';
    AppendEscaped(log.line, parameter.name, false);
    log.line += '=';
    AppendValue(log.line, parameter);
  }
  log.line += '\n';
  if (std::fwrite(log.line.data(), 1, log.line.size(), file) != log.line.size() || std::fflush(file) != 0) {
    problem = "Analytics: could not write the event log in " + log.folder + " (" + std::strerror(errno) + ")";
    log.file.reset();
    log.failed = true;
  }
  return problem;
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
    state.calls.emplace_back(enabled ? "SetAnalyticsCollectionEnabled true" : "SetAnalyticsCollectionEnabled false");
  });
}

void Analytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  const std::string problem = Locked([&](AnalyticsState& state) {
    state.events.push_back(LoggedEvent{std::string(name), {parameters.begin(), parameters.end()}});
    state.calls.push_back("LogEvent " + std::string(name));
    return WriteToLog(state.log, name, parameters);
  });
  // Outside the lock: a log listener may log an event itself.
  if (!problem.empty()) engine::Debug::LogError(problem);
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
