// Log: the engine's console and error log, with listeners that tests and the on-screen log attach to.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// The channel of one log entry, as the engine's console shows it.
enum class LogType { Log, Warning, Error, Exception, Assert };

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
  static void Write(LogType type, std::string_view message, const Object* context = nullptr);

  /// Listeners hear every entry in order; the id removes the listener again.
  static std::uint64_t AddListener(LogListener listener);
  static void RemoveListener(std::uint64_t id);

  /// When off, entries still reach the listeners but not stdout/stderr.
  static void SetConsoleEnabled(bool enabled);
  static bool ConsoleEnabled();

  /// Breaks into an attached debugger; does nothing otherwise.
  static void Break();
};

}  // namespace engine
