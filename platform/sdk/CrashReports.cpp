// CrashReports: records under one lock.
#include "platform/sdk/CrashReports.h"

#include <mutex>

#include "platform/engine/Statics.h"

namespace sdk {
namespace {

struct CrashState {
  std::vector<std::string> lines;
  std::vector<std::string> exceptions;
  std::string userId;
};

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

CrashState& State() {
  static CrashState state;
  static engine::StaticReset reset([] { CrashReports::Reset(); });
  return state;
}

}  // namespace

void CrashReports::Log(std::string_view message) {
  std::lock_guard lock(Mutex());
  State().lines.emplace_back(message);
}

void CrashReports::LogException(const std::exception& error) {
  std::lock_guard lock(Mutex());
  State().exceptions.emplace_back(error.what());
}

void CrashReports::SetUserId(std::string_view id) {
  std::lock_guard lock(Mutex());
  State().userId = std::string(id);
}

std::vector<std::string> CrashReports::Lines() {
  std::lock_guard lock(Mutex());
  return State().lines;
}

std::vector<std::string> CrashReports::Exceptions() {
  std::lock_guard lock(Mutex());
  return State().exceptions;
}

std::string CrashReports::UserId() {
  std::lock_guard lock(Mutex());
  return State().userId;
}

void CrashReports::Reset() {
  std::lock_guard lock(Mutex());
  State() = CrashState();
}

}  // namespace sdk
