// DateExtensions: day counts truncate toward zero, the day of the year carries the developer offset, weeks start on
// Monday for StartOfWeek and on Sunday for the week number.
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/extensions/DateExtensions.h"
#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using engine::DateTime;
using DateExtensionsTest = testkit::EngineFixture;

TEST(DateExtensions, EpochDateTruncatesTowardZero) {
  struct Case {
    DateTime date;
    int expected;
  };
  const Case cases[] = {
      {DateTime(1970, 1, 1), 0},
      {DateTime(1970, 1, 2, 23, 59), 1},
      {DateTime(1969, 12, 31, 12, 0), 0},
      {DateTime(1969, 12, 30, 12, 0), -1},
      {DateTime(2026, 3, 10, 23, 59, 59), 20522},
  };
  for (const Case& c : cases) EXPECT_EQ(TovanExtensions::GetEpochDate(c.date), c.expected) << c.date.ToString();
}

TEST_F(DateExtensionsTest, TodayChangesAtLocalMidnight) {
  engine::Clock::SetNow(DateTime(2026, 3, 10, 23, 59, 59));
  const int today = TovanExtensions::GetEpochDate();
  engine::Clock::Advance(0.5);
  EXPECT_EQ(TovanExtensions::GetEpochDate(), today);
  engine::Clock::Advance(0.5);
  EXPECT_EQ(TovanExtensions::GetEpochDate(), today + 1);
}

TEST_F(DateExtensionsTest, DayOfYearAddsTheDeveloperOffset) {
  engine::Clock::SetNow(DateTime(2024, 12, 31, 8, 0, 0));
  EXPECT_EQ(TovanExtensions::GetEpochDayOfYear(), 366);
  engine::PlayerPrefs::SetInt(TovanExtensions::kEpochDayAddKey, 2);
  EXPECT_EQ(TovanExtensions::GetEpochDayOfYear(), 368);
  // The offset moves only the day of the year, never the epoch day of the resets.
  EXPECT_EQ(TovanExtensions::GetEpochDate(), TovanExtensions::GetEpochDate(DateTime(2024, 12, 31)));
}

TEST(DateExtensions, DayOfYearOf2023) {
  EXPECT_EQ(TovanExtensions::GetEpochDayOfYear(1, 1), 1);
  EXPECT_EQ(TovanExtensions::GetEpochDayOfYear(3, 1), 60);
  EXPECT_EQ(TovanExtensions::GetEpochDayOfYear(12, 31), 365);
  EXPECT_THROW(TovanExtensions::GetEpochDayOfYear(2, 29), std::invalid_argument);
  EXPECT_THROW(TovanExtensions::GetEpochDayOfYear(13, 1), std::invalid_argument);
}

TEST(DateExtensions, WeekStartsOnMondayMidnight) {
  // 2026-03-15 is a Sunday.
  EXPECT_EQ(TovanExtensions::StartOfWeek(DateTime(2026, 3, 15, 18, 0, 0)), DateTime(2026, 3, 9));
  EXPECT_EQ(TovanExtensions::StartOfWeek(DateTime(2026, 3, 9, 9, 0, 0)), DateTime(2026, 3, 9));
  EXPECT_EQ(TovanExtensions::StartOfWeek(DateTime(2026, 3, 14, 23, 59, 59)), DateTime(2026, 3, 9));
  EXPECT_EQ(TovanExtensions::EndOfWeek(DateTime(2026, 3, 11, 12, 0, 0)), DateTime(2026, 3, 15));
}

TEST_F(DateExtensionsTest, WeekNumberTurnsOnSunday) {
  // 1 January 2026 is a Thursday: week 1 runs to Saturday the 3rd.
  engine::Clock::SetNow(DateTime(2026, 1, 3, 23, 0, 0));
  EXPECT_EQ(TovanExtensions::GetEpochWeek(), 1);
  engine::Clock::SetNow(DateTime(2026, 1, 4, 1, 0, 0));
  EXPECT_EQ(TovanExtensions::GetEpochWeek(), 2);
}

TEST(DateExtensions, TotalSecondsKeepsTheFraction) {
  EXPECT_DOUBLE_EQ(TovanExtensions::TotalSeconds(DateTime(1970, 1, 1, 0, 0, 1, 500)), 1.5);
  EXPECT_DOUBLE_EQ(TovanExtensions::TotalSeconds(DateTime(1969, 12, 31, 23, 59, 59)), -1.0);
}

}  // namespace
}  // namespace tovan
