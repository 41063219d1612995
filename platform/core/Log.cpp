// Log: console output and listener fan-out.
#include "platform/core/Log.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace {

// Sends each log entry to two places: the console and the attached listeners. The Log methods all
// end in Write, which takes the lock, decides whether the console shows the entry, prints it, then
// builds a LogEntry and hands it to a copy of the listener list. State() owns the one shared
// LogState, and its callers hold the mutex while they use it. Break stands apart and touches none
// of this.
struct Registered {
  std::uint64_t id;
  LogListener listener;
};

// Logging may come from an SDK thread; the lock keeps the listener list whole.
struct LogState {
  // Recursive because Write calls the listeners with the lock held: one that logs, or adds or
  // removes a listener, locks again on the same thread, which a plain mutex does not allow.
  std::recursive_mutex mutex;
  std::vector<Registered> listeners;
  std::uint64_t nextId = 1;
  bool console = true;
  LogLevel level = LogLevel::Debug;
};

LogState& State() {
  // Built on first use, so a log call from another file's static initialiser finds it ready.
  static LogState state;
  // Listeners and the console switch belong to whoever attached them; the level is the run's.
  static StaticReset levelReset([] {
    std::lock_guard lock(state.mutex);
    state.level = LogLevel::Debug;
  });
  return state;
}

/// Runs `use` on the state under its lock.
template <class Use>
auto Locked(Use use) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Plain `auto` returns by value, so the result is copied out before the lock is released.
  return use(state);
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Log:
      return "";
    case LogType::Warning:
      return "Warning: ";
    case LogType::Error:
      return "Error: ";
    case LogType::Exception:
      return "Exception: ";
    case LogType::Assert:
      return "Assert: ";
    case LogType::Debug:
      return "";
  }
  return "";
}

}  // namespace

LogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Log:
      return LogLevel::Info;
    case LogType::Warning:
      return LogLevel::Warning;
    case LogType::Debug:
      return LogLevel::Debug;
    case LogType::Error:
    case LogType::Exception:
    case LogType::Assert:
      break;
  }
  // Errors, exceptions and assertions land here, and so would a value outside the enum: it counts
  // as most severe, and no console level hides it.
  return LogLevel::Error;
}

// The match is exact and case-sensitive: "Error" gives none.
std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  if (name == "error") return LogLevel::Error;
  if (name == "warning") return LogLevel::Warning;
  if (name == "info") return LogLevel::Info;
  if (name == "debug") return LogLevel::Debug;
  return std::nullopt;
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void Debug::LogAssertion(std::string_view message, const Object* context) { Write(LogType::Assert, message, context); }
void Debug::LogDebug(std::string_view message, const Object* context) { Write(LogType::Debug, message, context); }

void Debug::LogException(const std::exception& error, const Object* context) {
  Write(LogType::Exception, TypeNameOf(error) + ": " + error.what(), context);
}

void Debug::Write(LogType type, std::string_view message, const Object* context) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // A smaller level is more severe: at Warning (1), Error (0) and Warning pass, while Info (2) and
  // Debug (3) do not.
  const bool shown = state.console && LevelOf(type) <= state.level;
  // An entry nobody sees or hears is not built: a steady frame that logs then allocates nothing.
  if (!shown && state.listeners.empty()) return;
  if (shown) {
    // Info and Debug go to stdout, Warning and Error to stderr.
    std::FILE* out = LevelOf(type) >= LogLevel::Info ? stdout : stderr;
    // A string_view need not end in NUL, so the print is bounded by this length, which "%.*s"
    // takes as an int.
    const int length = static_cast<int>(message.size());
    if (!context || context->name().empty()) {
      std::fprintf(out, "%s%.*s\n", Prefix(type), length, message.data());
    } else {
      std::fprintf(out, "%s%.*s [%s]\n", Prefix(type), length, message.data(), context->name().c_str());
    }
  }
  if (state.listeners.empty()) return;
  // The entry owns copies of both texts, so they stay valid even if a listener destroys the
  // context object.
  LogEntry entry{type, std::string(message), context ? context->name() : std::string()};
  // A listener may add or remove listeners; deliver to a snapshot.
  auto snapshot = state.listeners;
  // A listener removed during delivery still hears this entry; one added now first hears the next.
  for (auto& registered : snapshot) registered.listener(entry);
}

std::uint64_t Debug::AddListener(LogListener listener) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.push_back({state.nextId, std::move(listener)});
  return state.nextId++;
}

void Debug::RemoveListener(std::uint64_t id) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [id](const Registered& r) { return r.id == id; });
}

void Debug::SetConsoleEnabled(bool enabled) {
  Locked([enabled](LogState& state) { state.console = enabled; });
}

bool Debug::ConsoleEnabled() {
  return Locked([](LogState& state) { return state.console; });
}

void Debug::SetConsoleLevel(LogLevel level) {
  Locked([level](LogState& state) { state.level = level; });
}

LogLevel Debug::ConsoleLevel() {
  return Locked([](LogState& state) { return state.level; });
}

// Looks at the level alone, even when the console is switched off; Heard also weighs that switch
// and the listeners.
bool Debug::ConsoleShows(LogType type) { return LevelOf(type) <= ConsoleLevel(); }

bool Debug::Heard(LogType type) {
  return Locked(
      [type](LogState& state) { return (state.console && LevelOf(type) <= state.level) || !state.listeners.empty(); });
}

void Debug::Break() {
  // Only trap when a tracer (debugger) is attached: outside one a trap would kill the game.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("TracerPid:", 0) == 0) {
      // "TracerPid:" is 10 characters long, and stoi skips the whitespace after it; 0 means that
      // no tracer is attached.
      if (std::stoi(line.substr(10)) != 0) std::raise(SIGTRAP);
      return;
    }
  }
}

}  // namespace engine
