// The day event through the program: a self-playing run past the event's level on the simulated calendar's January
// feeds the settings' January event one step per won level, and a second run over the same data continues it.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "economy/quests/CurrentEventDayPlayerData.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"

namespace Mobrix {
namespace {

using tovan::host::testing::ProgramRun;

std::optional<tovan::CurrentEventDayPlayerData> EventFile(const std::string& folder) {
  std::ostringstream text;
  text << std::ifstream(folder + "/CurrentEventDayPlayerData.json").rdbuf();
  return engine::TryParse<tovan::CurrentEventDayPlayerData>(text.str());
}

TEST(DayEventProgram, WonLevelsPastTheEventsLevelFeedTheRunningEventOverRuns) {
  tovan::host::testing::TemporaryFolder folder;
  const std::string data = folder / "data";
  // Levels 1 to 10 lie below the event's level (the remote default 10, counted from 0): only 11 and 12 count.
  ProgramRun first = ProgramRun::Of({"--headless", "--levels", "1-12", "--seed", "3", "--data", data}, {}, 120);
  ASSERT_EQ(first.status, 0) << first.output;
  std::optional<tovan::CurrentEventDayPlayerData> event = EventFile(data);
  ASSERT_TRUE(event) << "no event file after the run";
  EXPECT_EQ(event->eventName, "New Year Rally");
  EXPECT_EQ(event->progress, 2);

  ProgramRun second = ProgramRun::Of({"--headless", "--levels", "13-13", "--seed", "3", "--data", data}, {}, 120);
  ASSERT_EQ(second.status, 0) << second.output;
  event = EventFile(data);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->progress, 3) << "the next run goes on with the same event";
  EXPECT_EQ(event->claimed, std::vector<bool>(3, false)) << "nothing is taken for the player";
}

}  // namespace
}  // namespace Mobrix
