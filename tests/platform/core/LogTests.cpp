// Log: entries reach listeners in order, with the context object's name.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Guard.h"

namespace engine {
namespace {

TEST(Log, ListenersHearEveryEntryWithItsType) {
  std::vector<LogEntry> seen;
  auto id = Debug::AddListener([&](const LogEntry& e) { seen.push_back(e); });
  Debug::SetConsoleEnabled(false);
  Debug::Log("one");
  Debug::LogWarning("two");
  Debug::LogError("three");
  Debug::RemoveListener(id);
  Debug::Log("after removal");
  Debug::SetConsoleEnabled(true);

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].type, LogType::Log);
  EXPECT_EQ(seen[1].message, "two");
  EXPECT_EQ(seen[2].type, LogType::Error);
}

TEST(Guard, LogsTheExceptionAndReportsFailure) {
  std::vector<LogEntry> seen;
  auto id = Debug::AddListener([&](const LogEntry& e) { seen.push_back(e); });
  Debug::SetConsoleEnabled(false);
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
