// CrashReports: records under one lock.
#include "platform/sdk/CrashReports.h"

#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

// Collects log lines, exception texts and one user id under a shared lock, and hands them back as
// copies, so a reader can walk a list while other threads go on adding to it.
struct CrashState {
  std::vector<std::string> lines;
  std::vector<std::string> exceptions;
  std::string userId;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<CrashState>().Locked(std::forward<F>(f));
}

}  // namespace

void CrashReports::Log(std::string_view message) {
  Locked([&](CrashState& state) { state.lines.emplace_back(message); });
}

void CrashReports::LogException(const std::exception& error) {
  // Only the text is kept, so the exception object may end with its catch block; its type is not
  // recorded.
  Locked([&](CrashState& state) { state.exceptions.emplace_back(error.what()); });
}

void CrashReports::SetUserId(std::string_view id) {
  // The new id replaces the last one, whereas lines and exceptions pile up.
  Locked([&](CrashState& state) { state.userId = std::string(id); });
}

std::vector<std::string> CrashReports::Lines() {
  return Locked([](CrashState& state) { return state.lines; });
}

std::vector<std::string> CrashReports::Exceptions() {
  return Locked([](CrashState& state) { return state.exceptions; });
}

std::string CrashReports::UserId() {
  return Locked([](CrashState& state) { return state.userId; });
}

void CrashReports::Reset() { detail::Shared<CrashState>().Reset(); }

}  // namespace sdk
