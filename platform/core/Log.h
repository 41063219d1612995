// Log: the engine's console and error log, with listeners that tests and the on-screen log attach to.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// The channel of one log entry, as the engine's console shows it.
enum class LogType { Log, Warning, Error, Exception, Assert, Debug };

/// How much of the log the console shows, from the least to the most: each level adds the entries of its kind.
enum class LogLevel { Error, Warning, Info, Debug };

/// The level an entry belongs to: errors, exceptions and assertions are errors, plain entries information.
LogLevel LevelOf(LogType type);
/// "error", "warning", "info" or "debug"; none for another text.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  /// Name of the object the entry was logged against (empty without one).
  std::string context;
};

using LogListener = std::function<void(const LogEntry&)>;

class Debug {
 public:
  static void Log(std::string_view message, const Object* context = nullptr);
  static void LogWarning(std::string_view message, const Object* context = nullptr);
  static void LogError(std::string_view message, const Object* context = nullptr);
  /// Logs a caught exception as "<type>: <what>".
  static void LogException(const std::exception& error, const Object* context = nullptr);
  static void LogAssertion(std::string_view message, const Object* context = nullptr);
  /// Developer detail, shown only at the debug level.
  static void LogDebug(std::string_view message, const Object* context = nullptr);
  static void Write(LogType type, std::string_view message, const Object* context = nullptr);

  /// Listeners hear every entry in order; the id removes the listener again.
  static std::uint64_t AddListener(LogListener listener);
  static void RemoveListener(std::uint64_t id);

  /// When off, entries still reach the listeners but not stdout/stderr.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();
  /// The console shows the entries at `level` and above (default: everything); listeners hear every entry.
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  /// Whether the console level lets an entry of `type` through.
  static bool ConsoleShows(LogType type);
  /// Whether an entry of `type` would reach anyone: the console, or a listener. A text built only to be logged need
  /// not be built when it would not.
  static bool Heard(LogType type);

  /// Breaks into an attached debugger; does nothing otherwise.
  static void Break();
};

}  // namespace engine
