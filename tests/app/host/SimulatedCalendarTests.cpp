// The headless calendar: a fixed first morning in UTC whatever the machine's clock and zone, and a level range spread
// over the days asked for, moved on a whole day at a time between levels.
#include <vector>

#include <gtest/gtest.h>

#include "app/host/SimulatedCalendar.h"
#include "platform/core/Clock.h"
#include "platform/engine/Statics.h"

namespace tovan::host {
namespace {

class SimulatedCalendarTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Statics::ResetAll(); }
};

TEST_F(SimulatedCalendarTest, StartsOnItsOwnMondayMorningInUtcWhateverTheMachinesClockAndZone) {
  engine::Clock::SetUtcOffset(engine::TimeSpan(5, 30, 0));
  SimulatedCalendar::Start();
  EXPECT_TRUE(engine::Clock::IsFixed());
  EXPECT_EQ(engine::Clock::UtcOffset(), engine::TimeSpan(0));
  const engine::DateTime now = engine::Clock::Now();
  EXPECT_EQ(now, engine::DateTime(2026, 1, 5, 9, 0, 0));
  EXPECT_EQ(now.DayOfWeek(), engine::DayOfWeek::Monday);
}

TEST_F(SimulatedCalendarTest, SpreadsTheLevelsOverTheDaysAndMovesTheClockOnBetweenThem) {
  struct Case {
    int levels;
    int days;
    /// How many levels each day plays.
    std::vector<int> levelsPerDay;
  };
  const Case cases[] = {
      {30, 7, {5, 4, 4, 5, 4, 4, 4}},
      {6, 3, {2, 2, 2}},
      {5, 1, {5}},
      {4, 4, {1, 1, 1, 1}},
      // More days than levels: some days pass without one.
      {3, 5, {1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels over " + std::to_string(c.days) + " days");
    SimulatedCalendar::Start();
    const SimulatedCalendar calendar(c.levels, c.days);
    std::vector<int> perDay;
    for (int played = 0; played < c.levels; ++played) {
      const int day = (engine::Clock::UtcNow() - kSimulatedCalendarStart).Days();
      EXPECT_EQ(day, calendar.DayOf(played));
      perDay.resize(day + 1);
      ++perDay[day];
      // Ten minutes of frames a level: the day still moves by whole days.
      engine::Clock::Advance(600.0);
      // The player is told a day ends exactly when the clock is to move to another.
      const bool newDay = calendar.NewDayAfter(played + 1);
      calendar.AfterLevel(played + 1);
      EXPECT_EQ((engine::Clock::UtcNow() - kSimulatedCalendarStart).Days() != day, newDay) << "after " << played + 1;
    }
    EXPECT_EQ(perDay, c.levelsPerDay);
    // Nothing moves after the range's last level.
    EXPECT_EQ((engine::Clock::UtcNow() - kSimulatedCalendarStart).Days(), static_cast<int>(c.levelsPerDay.size()) - 1);
  }
}

}  // namespace
}  // namespace tovan::host
