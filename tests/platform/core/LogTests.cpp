// Log: entries reach listeners in order, with the context object's name.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Drives the static Debug log through listeners and captured output streams, and checks which
// entries arrive, which are printed and how Guard::Run turns an exception into an entry.
// Listeners, console switch and console level are shared by the whole process, so a test that
// changes one sets it back, with the console on at level Debug. The fatal assertions come after
// that reset, so a failure cannot leak a changed setting into the next test.
TEST(Log, ListenersHearEveryEntryWithItsType) {
  std::vector<LogEntry> seen;
  auto id = Debug::AddListener([&](const LogEntry& e) { seen.push_back(e); });
  Debug::SetConsoleEnabled(false);
  Debug::Log("one");
  Debug::LogWarning("two");
  Debug::LogError("three");
  // Removed before the last Log call: a fourth entry in `seen` would mean that removal has no
  // effect.
  Debug::RemoveListener(id);
  Debug::Log("after removal");
  Debug::SetConsoleEnabled(true);

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].type, LogType::Log);
  EXPECT_EQ(seen[1].message, "two");
  EXPECT_EQ(seen[2].type, LogType::Error);
}

TEST(Log, TheConsoleLevelChoosesWhatPrintsAndOnlyWarningsAndErrorsAreNamed) {
  struct Case {
    LogLevel level;
    std::string out;
    std::string err;
  };
  // Plain and debug entries go to stdout without a prefix, warnings and above to stderr. Level
  // Error still lets exceptions through.
  const Case cases[] = {
      {LogLevel::Error, "", "Error: e\nException: std.runtime_error: x\n"},
      {LogLevel::Warning, "", "Warning: w\nError: e\nException: std.runtime_error: x\n"},
      {LogLevel::Info, "i\n", "Warning: w\nError: e\nException: std.runtime_error: x\n"},
      {LogLevel::Debug, "d\ni\n", "Warning: w\nError: e\nException: std.runtime_error: x\n"},
  };
  // Counts over all cases: five calls at each of four levels make 20, although at level Error only
  // two of the five are printed.
  int heard = 0;
  auto id = Debug::AddListener([&](const LogEntry&) { ++heard; });
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    Debug::SetConsoleLevel(c.level);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Debug::LogDebug("d");
    Debug::Log("i");
    Debug::LogWarning("w");
    Debug::LogError("e");
    Debug::LogException(std::runtime_error("x"));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err);
  }
  Debug::RemoveListener(id);
  Debug::SetConsoleLevel(LogLevel::Debug);
  // Listeners hear every entry whatever the console shows.
  EXPECT_EQ(heard, 5 * 4);
}

TEST(Log, AnEntryIsHeardWhereTheConsoleLevelLetsItThroughOrAListenerIsAttached) {
  struct Case {
    bool console;
    LogLevel level;
    bool listener;
    bool plainHeard;
    bool warningHeard;
  };
  // With the console off and no listener, nothing is heard even at level Debug. A listener alone
  // makes both types heard even at level Error.
  const Case cases[] = {
      {false, LogLevel::Debug, false, false, false}, {true, LogLevel::Warning, false, false, true},
      {true, LogLevel::Error, false, false, false},  {true, LogLevel::Info, false, true, true},
      {false, LogLevel::Error, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Debug::SetConsoleEnabled(c.console);
    Debug::SetConsoleLevel(c.level);
    const std::uint64_t id = c.listener ? Debug::AddListener([](const LogEntry&) {}) : 0;
    EXPECT_EQ(Debug::Heard(LogType::Log), c.plainHeard);
    EXPECT_EQ(Debug::Heard(LogType::Warning), c.warningHeard);
    if (c.listener) Debug::RemoveListener(id);
  }
  Debug::SetConsoleEnabled(true);
  Debug::SetConsoleLevel(LogLevel::Debug);
}

TEST(Log, LevelsAreReadByTheirNamesOnly) {
  EXPECT_EQ(ParseLogLevel("error"), LogLevel::Error);
  EXPECT_EQ(ParseLogLevel("warning"), LogLevel::Warning);
  EXPECT_EQ(ParseLogLevel("info"), LogLevel::Info);
  EXPECT_EQ(ParseLogLevel("debug"), LogLevel::Debug);
  // Matching is case sensitive, and an unknown or empty name gives nullopt rather than some
  // default level.
  EXPECT_EQ(ParseLogLevel("Warning"), std::nullopt);
  EXPECT_EQ(ParseLogLevel(""), std::nullopt);
}

TEST(Guard, LogsTheExceptionAndReportsFailure) {
  std::vector<LogEntry> seen;
  auto id = Debug::AddListener([&](const LogEntry& e) { seen.push_back(e); });
  Debug::SetConsoleEnabled(false);
  // A null context is accepted. The throw ends inside Run, which logs one Exception entry and
  // returns false; the second call returns true and logs nothing, so `seen` holds one entry.
  bool ok = Guard::Run(nullptr, [] { throw std::out_of_range("index 12"); });
  bool fine = Guard::Run(nullptr, [] {});
  Debug::SetConsoleEnabled(true);
  Debug::RemoveListener(id);

  EXPECT_FALSE(ok);
  EXPECT_TRUE(fine);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].type, LogType::Exception);
  EXPECT_EQ(seen[0].message, "std.out_of_range: index 12");
}

}  // namespace
}  // namespace engine
