// Analytics: records every call under one lock and appends each event to the data folder's log.
#include "platform/sdk/Analytics.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Delivery.h"
#include "platform/sdk/KeptTexts.h"
#include "platform/sdk/SharedState.h"
#include "platform/storage/Files.h"

namespace sdk {
namespace {

using detail::KeptTexts;
using detail::TextRange;

// Lets the log's unique_ptr close the file on reset or destruction; unique_ptr skips the deleter
// for null, which fclose does not accept.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

/// The open log of one data folder. The line buffer is reused, so an event costs no allocation once it has grown.
struct EventLog {
  // The folder that `file` and `failed` speak for; OpenLog starts over when the data path differs
  // from it.
  std::string folder;
  std::unique_ptr<std::FILE, CloseFile> file;
  /// Opening or writing failed in this folder: told once, then nothing more is written there.
  bool failed = false;
  std::string line;
};

// Name and text value are ranges into Records::texts, so a kept parameter can be read only through
// the Records that made it.
struct KeptParameter {
  TextRange name;
  std::variant<TextRange, std::int64_t, double> value;
};

struct KeptEvent {
  TextRange name;
  // An event owns the slice of Records::parameters that starts here and runs for parameterCount
  // entries. If the first event has 3 parameters and the second has 2, the second holds
  // firstParameter 3 and covers indexes 3 and 4.
  std::size_t firstParameter = 0;
  std::size_t parameterCount = 0;
};

/// Every call kept in a few buffers reserved once, so that recording an event takes nothing from the heap until they
/// must grow (and then they double); the readers build the records' owned form.
struct Records {
  // Sizes the first reservation and is no limit: the vectors take 1024 events, 8192 parameters,
  // 256 user properties and 2048 calls before they must grow.
  static constexpr std::size_t kReservedEvents = 1024;

  KeptTexts texts{kReservedEvents * 128};
  std::vector<KeptEvent> events;
  std::vector<KeptParameter> parameters;
  std::vector<std::pair<TextRange, TextRange>> userProperties;
  std::vector<TextRange> calls;

  Records() {
    events.reserve(kReservedEvents);
    parameters.reserve(kReservedEvents * 8);
    userProperties.reserve(kReservedEvents / 4);
    calls.reserve(kReservedEvents * 2);
  }

  TextRange Keep(std::initializer_list<std::string_view> pieces) { return texts.Keep(pieces); }
  // The pieces are joined when the call is made, so Calls() only has to copy: "SetUserProperty ",
  // "coins", "=" and "5" read back as "SetUserProperty coins=5".
  void Call(std::initializer_list<std::string_view> pieces) { calls.push_back(Keep(pieces)); }
  std::string_view Text(TextRange range) const { return texts.Text(range); }

  void KeepEvent(std::string_view name, std::span<const ParameterView> sent) {
    // parameters.size() is read before the loop below appends anything, so it is the index that
    // this event's first parameter will get. Adding the parameters first would break the slice.
    events.push_back(KeptEvent{Keep({name}), parameters.size(), sent.size()});
    for (const ParameterView& parameter : sent) {
      // The integer 0 only fills the variant until one of the branches below stores the real
      // value.
      KeptParameter kept{Keep({parameter.name}), std::int64_t{0}};
      if (const auto* text = std::get_if<std::string_view>(&parameter.value)) {
        kept.value = Keep({*text});
      } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
        kept.value = *integer;
      } else {
        kept.value = std::get<double>(parameter.value);
      }
      parameters.push_back(kept);
    }
  }
  // Turns the ranges into owned strings, so the result stays valid after the lock is released and
  // more events are recorded. Parameters come out in the order they were sent.
  LoggedEvent Event(const KeptEvent& kept) const {
    LoggedEvent event{std::string(Text(kept.name)), {}};
    event.parameters.reserve(kept.parameterCount);
    for (std::size_t i = 0; i < kept.parameterCount; ++i) {
      const KeptParameter& parameter = parameters[kept.firstParameter + i];
      std::string name(Text(parameter.name));
      if (const auto* text = std::get_if<TextRange>(&parameter.value)) {
        event.parameters.push_back(Parameter::Text(std::move(name), std::string(Text(*text))));
      } else if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
        event.parameters.push_back(Parameter::Integer(std::move(name), *integer));
      } else {
        event.parameters.push_back(Parameter::Double(std::move(name), std::get<double>(parameter.value)));
      }
    }
    return event;
  }
};

// Everything the static methods share, reached under the lock through Locked. collectionEnabled is
// kept for CollectionEnabled() alone: LogEvent records and writes events whatever it holds.
struct AnalyticsState {
  DependencyStatus status = DependencyStatus::Available;
  double delaySeconds = 0.1;
  bool collectionEnabled = false;
  // Stays nullopt until SetUserId, so an id set to an empty text can be told from no id.
  std::optional<std::string> userId;
  Records records;
  EventLog log;
};

// Runs `f` on the shared state under its lock and passes its result on. The plain `auto` return
// type turns a reference into a value, so a caller gets its own copy. Work that may call back into
// this class belongs outside `f`, as LogEvent does with its error message.
template <class F>
auto Locked(F&& f) {
  return detail::Shared<AnalyticsState>().Locked(std::forward<F>(f));
}

/// Appends `text` with backslash, the double quote (when `quoted`) and control characters escaped, so that every
/// event stays on one line whatever its texts hold.
void AppendEscaped(std::string& line, std::string_view text, bool quoted) {
  static constexpr char kDigits[] = "0123456789abcdef";
  for (char c : text) {
    // Plain char may be signed: the UTF-8 byte 0xc3 would then be negative, pass the test for
    // control characters and give a negative index into kDigits. As unsigned it falls through and
    // is copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || (quoted && c == '"')) {
      line += '\\';
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (byte < 0x20 || byte == 0x7f) {
      // Always two digits, high half first: a tab, byte 0x09, becomes \x09, where 9 >> 4 gives 0
      // and 9 & 0xf gives 9.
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
  // Large enough that to_chars cannot run out of room, so its error code is not looked at: the
  // longest 64-bit integer takes 20 characters and the longest shortest-form double 24.
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  line.append(text, static_cast<std::size_t>(end - text));
  // A whole double keeps a point, so it reads back as a double and not as an integer.
  if constexpr (std::is_floating_point_v<Number>) {
    // The letters cover the exponent as well as "inf" and "nan", none of which may get a suffix.
    // So 3.0, which to_chars writes as "3", becomes "3.0", while "0.5" and "1e+30" stay as they
    // are.
    if (std::string_view(text, end).find_first_of(".ein") == std::string_view::npos) line += ".0";
  }
}

// The form alone shows the type in the log: a text 5 is written as "5" in quotes, an integer as 5
// and a double as 5.0.
void AppendValue(std::string& line, const ParameterView& parameter) {
  if (const auto* text = std::get_if<std::string_view>(&parameter.value)) {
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
    // Closes the old folder's file and forgets its failure, so the new folder gets its own attempt
    // and its own report. Only the latest folder is remembered: going back to one that failed
    // tries it again.
    log.file.reset();
    log.failed = false;
    log.folder = folder;
  }
  if (log.file || log.failed || folder.empty()) return log.file.get();
  const std::string path = engine::Files::Combine(folder, Analytics::kLogFileName);
  // Append mode keeps the lines that earlier runs left in the file.
  log.file.reset(std::fopen(path.c_str(), "a"));
  if (!log.file) {
    log.failed = true;
    problem = "Analytics: could not open the event log " + path + " (" + std::strerror(errno) + ")";
  }
  return log.file.get();
}

/// Writes the event's line and flushes it, so a run that is killed keeps every event logged before. Returns the
/// problem to tell, if any.
std::string WriteToLog(EventLog& log, std::string_view name, std::span<const ParameterView> parameters) {
  std::string problem;
  std::FILE* file = OpenLog(log, problem);
  if (!file) return problem;
  // The whole line is built first and written in one piece. An event level_end with the integer
  // level 3 and the text mode easy becomes: level_end level=3 mode="easy"
  log.line.clear();
  AppendEscaped(log.line, name, false);
  for (const ParameterView& parameter : parameters) {
    log.line += ' ';
    AppendEscaped(log.line, parameter.name, false);
    log.line += '=';
    AppendValue(log.line, parameter);
  }
  log.line += '\n';
  // fwrite may only fill the stream's buffer, so a full disk can show up as late as the flush;
  // both results count as the write's outcome.
  if (std::fwrite(log.line.data(), 1, log.line.size(), file) != log.line.size() || std::fflush(file) != 0) {
    problem = "Analytics: could not write the event log in " + log.folder + " (" + std::strerror(errno) + ")";
    // With the file closed and the folder marked as failed, OpenLog returns null for later events,
    // so the problem is reported once and not per event. Events are still recorded in memory.
    log.file.reset();
    log.failed = true;
  }
  return problem;
}

}  // namespace

Parameter Parameter::Copy(const ParameterView& view) {
  if (const auto* text = std::get_if<std::string_view>(&view.value))
    return Text(std::string(view.name), std::string(*text));
  if (const auto* integer = std::get_if<std::int64_t>(&view.value)) return Integer(std::string(view.name), *integer);
  return Double(std::string(view.name), std::get<double>(view.value));
}

// The view borrows this parameter's name and text, so it must not outlive the parameter or be used
// after either string changes.
ParameterView Parameter::View() const {
  if (const auto* text = std::get_if<std::string>(&value)) return ParameterView::Text(name, *text);
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return ParameterView::Integer(name, *integer);
  return ParameterView::Double(name, std::get<double>(value));
}

// The first match wins when a name was sent twice. The pointer leads into `parameters` and is good
// only until that vector changes or goes away.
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
  // Status and delay are read in one locked step, so a script set from another thread applies as a
  // pair or not at all.
  auto [status, delay] = Locked([](AnalyticsState& state) {
    state.records.Call({"CheckAndFixDependenciesAsync"});
    return std::pair(state.status, state.delaySeconds);
  });
  Task<DependencyStatus> task;
  // The callback carries the status read above: a later ScriptDependencyStatus leaves a check
  // already under way as it was.
  DeliverAfter(delay, [task, status = status] { task.SetResult(status); });
  return task;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  Locked([&](AnalyticsState& state) {
    state.collectionEnabled = enabled;
    state.records.Call({"SetAnalyticsCollectionEnabled ", enabled ? "true" : "false"});
  });
}

void Analytics::LogEvent(std::string_view name, std::span<const ParameterView> parameters) {
  // Recording and writing share one lock, so events from several threads reach the file in the
  // same order as Events() lists them. Only the problem text is carried out.
  const std::string problem = Locked([&](AnalyticsState& state) {
    state.records.KeepEvent(name, parameters);
    state.records.Call({"LogEvent ", name});
    return WriteToLog(state.log, name, parameters);
  });
  // Outside the lock: a log listener may log an event itself.
  if (!problem.empty()) engine::Debug::LogError(problem);
}

void Analytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  std::vector<ParameterView> views;
  views.reserve(parameters.size());
  // The views point into `parameters`, which outlives the nested call, so no text is copied here.
  for (const Parameter& parameter : parameters) views.push_back(parameter.View());
  LogEvent(name, std::span<const ParameterView>(views));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Locked([&](AnalyticsState& state) {
    Records& records = state.records;
    // Appended even when the name is already there: UserPropertyCalls needs the whole history, and
    // UserProperty picks the newest.
    records.userProperties.emplace_back(records.Keep({name}), records.Keep({value}));
    records.Call({"SetUserProperty ", name, "=", value});
  });
}

void Analytics::SetUserId(std::string_view id) {
  Locked([&](AnalyticsState& state) {
    state.userId = std::string(id);
    state.records.Call({"SetUserId ", id});
  });
}

void Analytics::ScriptDependencyStatus(DependencyStatus status, double delaySeconds) {
  // Holds for every check started from now on, not just the next one, and leaves no entry in
  // Calls().
  Locked([&](AnalyticsState& state) {
    state.status = status;
    state.delaySeconds = delaySeconds;
  });
}

std::vector<LoggedEvent> Analytics::Events() {
  return Locked([](AnalyticsState& state) {
    std::vector<LoggedEvent> events;
    events.reserve(state.records.events.size());
    // Built inside the lock, because the ranges must be read while no other thread can add to the
    // buffers.
    for (const KeptEvent& kept : state.records.events) events.push_back(state.records.Event(kept));
    return events;
  });
}

std::vector<LoggedEvent> Analytics::EventsNamed(std::string_view name) {
  return Locked([&](AnalyticsState& state) {
    std::vector<LoggedEvent> found;
    for (const KeptEvent& kept : state.records.events) {
      // Compares the kept text in place, so only matching events are copied into owned form.
      if (state.records.Text(kept.name) == name) found.push_back(state.records.Event(kept));
    }
    return found;
  });
}

std::vector<std::string> Analytics::EventNames() {
  return Locked([](AnalyticsState& state) {
    std::vector<std::string> names;
    for (const KeptEvent& kept : state.records.events) names.emplace_back(state.records.Text(kept.name));
    return names;
  });
}

std::optional<std::string> Analytics::UserProperty(std::string_view name) {
  return Locked([&](AnalyticsState& state) -> std::optional<std::string> {
    const Records& records = state.records;
    // Searches from the newest entry: after level=1 and then level=2 the first match is 2. A
    // property set to an empty text gives an empty string, one never set gives nullopt.
    for (auto it = records.userProperties.rbegin(); it != records.userProperties.rend(); ++it) {
      if (records.Text(it->first) == name) return std::string(records.Text(it->second));
    }
    return std::nullopt;
  });
}

std::vector<std::pair<std::string, std::string>> Analytics::UserPropertyCalls() {
  return Locked([](AnalyticsState& state) {
    std::vector<std::pair<std::string, std::string>> calls;
    for (const auto& [name, value] : state.records.userProperties) {
      // emplace_back builds both strings from views; push_back of a pair of views would not
      // compile, as that conversion is explicit.
      calls.emplace_back(state.records.Text(name), state.records.Text(value));
    }
    return calls;
  });
}

std::optional<std::string> Analytics::UserId() {
  return Locked([](AnalyticsState& state) { return state.userId; });
}

bool Analytics::CollectionEnabled() {
  return Locked([](AnalyticsState& state) { return state.collectionEnabled; });
}

std::vector<std::string> Analytics::Calls() {
  return Locked([](AnalyticsState& state) {
    std::vector<std::string> calls;
    for (TextRange call : state.records.calls) calls.emplace_back(state.records.Text(call));
    return calls;
  });
}

void Analytics::Reset() { detail::Shared<AnalyticsState>().Reset(); }

}  // namespace sdk
