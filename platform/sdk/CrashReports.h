// CrashReports: the simulated crash-report SDK: log lines, caught exceptions and the user id. Safe from any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class CrashReports {
 public:
  static void Log(std::string_view message);
  static void LogException(const std::exception& error);
  static void SetUserId(std::string_view id);

  // ---- Simulation: records ----
  static std::vector<std::string> Lines();
  /// The text of every exception reported, in order.
  static std::vector<std::string> Exceptions();
  static std::string UserId();
  static void Reset();
};

}  // namespace sdk
