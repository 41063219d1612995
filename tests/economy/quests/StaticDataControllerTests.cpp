// StaticDataController: the day event in date by day of the year (with the developer offset), the level threshold,
// the first switched-on event, and events that expire.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/DateExtensions.h"
#include "economy/quests/StaticDataController.h"
#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/services/kernel/data/RecordsFixture.h"

namespace tovan {
namespace {

using StaticDataControllerTest = testkit::RecordsFixture;

// Checks which day event is chosen from the settings for the current day of the year and the
// player's level, and what happens to the saved one. This helper makes an event with two rewards,
// which is why a fresh event has two claim flags. Each test switches events on, calls the loader
// and reads the current event, which is static state shared with the controller. The hook
// installed in set-up records the key of each load, with -1 when no event runs.
EventDescriptor Event(int key, int start, int days, const char* name) {
  EventDescriptor event;
  event.eventKey = key;
  event.startEpochDate = start;
  event.activeDays = days;
  event.eventName = name;
  event.rewards = {Product(Quantity::Gold, 10, 0, 5, 0), Product(Quantity::Diamond, 1, 0, 20, 0)};
  return event;
}

class EventTest : public StaticDataControllerTest {
 protected:
  void SetUp() override {
    StaticDataControllerTest::SetUp();
    // 10 March 2026 is day 69 of the year.
    settings->events = {Event(3, 67, 5, "Spring"), Event(0, 68, 3, "Valentines"), Event(6, 80, 4, "Later")};
    GameHooks::Current().onLoadedEventDay = [this](int key) { loaded.push_back(key); };
  }
  // Returns the controller's own optional by reference, so a test can change or reset the running
  // event directly.
  static std::optional<CurrentEventDayPlayerData>& Current() {
    return StaticDataController::CurrentEventDayPlayerData();
  }

  std::vector<int> loaded;
};

// The first day counts and the end day does not: start 10 with 3 days covers 10, 11 and 12, but
// not 13.
TEST(StaticDataController, InDate) {
  EXPECT_TRUE(StaticDataController::IsInDate(10, 10, 3));
  EXPECT_TRUE(StaticDataController::IsInDate(12, 10, 3));
  EXPECT_FALSE(StaticDataController::IsInDate(13, 10, 3));
  EXPECT_FALSE(StaticDataController::IsInDate(9, 10, 3));
  // The window's end lies past the int range; it must not wrap below its start.
  EXPECT_TRUE(StaticDataController::IsInDate(2147483647, 2147483640, 100));
}

TEST_F(EventTest, TheFirstSwitchedOnEventInDateStarts) {
  // On day 69 event 3 (days 67 to 71) and event 0 (days 68 to 70) are both in date, so the switch
  // alone decides between them.
  settings->existEvents = {0};
  StaticDataController::LoadCurrentEventPlayerData(5);
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->EventKey(), 0) << "event 3 is in date but not switched on";
  EXPECT_EQ(Current()->claimed, (std::vector<bool>{false, false}));
  EXPECT_FALSE(engine::Files::Exists(CurrentEventDayPlayerData::FilePath())) << "a new event is not saved yet";

  // Drops the running event so that the next load has to choose again.
  Current().reset();
  // Event 0 comes first in this list, yet 3 is chosen: the order of the settings' events decides,
  // not the order of the switches.
  settings->existEvents = {0, 3};
  StaticDataController::LoadCurrentEventPlayerData(7);
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->EventKey(), 3) << "the first listed of two events in date";
  EXPECT_EQ(loaded, (std::vector<int>{0, 3}));
}

TEST_F(EventTest, BelowTheLevelThresholdNoEventRunsAndTheFileStays) {
  settings->existEvents = {0};
  StaticDataController::LoadCurrentEventPlayerData(5);
  // A progress of 7 tells the saved event apart from a newly made one when it is loaded again.
  Current()->progress = 7;
  Current()->Save();
  // Level 4 is just below the threshold of 5: the event leaves memory and the hook gets -1, but
  // the file must stay for the later return.
  StaticDataController::LoadCurrentEventPlayerData(4);
  EXPECT_FALSE(Current());
  EXPECT_TRUE(engine::Files::Exists(CurrentEventDayPlayerData::FilePath()));
  StaticDataController::LoadCurrentEventPlayerData(5);
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->progress, 7) << "the saved event comes back";
  EXPECT_EQ(loaded, (std::vector<int>{0, -1, 0}));
}

TEST_F(EventTest, TheDeveloperOffsetMovesTheEventDay) {
  settings->existEvents = {0, 6};
  StaticDataController::LoadCurrentEventPlayerData(5);
  // Saved so that there is a file whose removal can be seen when the event expires.
  Current()->Save();
  // Day 69 + 12 = 81 lies in event 6 only: the running event expires and its file goes.
  engine::PlayerPrefs::SetInt(TovanExtensions::kEpochDayAddKey, 12);
  StaticDataController::LoadCurrentEventPlayerData(5);
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->EventKey(), 6);
  EXPECT_FALSE(engine::Files::Exists(CurrentEventDayPlayerData::FilePath()));
  // Day 69 + 40 = 109 lies past the last day of event 6, which is 83, so no event is left to run.
  engine::PlayerPrefs::SetInt(TovanExtensions::kEpochDayAddKey, 40);
  StaticDataController::LoadCurrentEventPlayerData(5);
  EXPECT_FALSE(Current());
  EXPECT_EQ(loaded, (std::vector<int>{0, 6, -1}));
}

TEST_F(EventTest, AStoredEventWithoutRewardsIsRefilledFromTheSettings) {
  // No event is switched on, so the event that comes back can only be the stored one; its window
  // of days 67 to 71 still holds day 69.
  settings->existEvents = {};
  ASSERT_TRUE(engine::Files::WriteAllText(
      CurrentEventDayPlayerData::FilePath(),
      R"({"eventKey":3,"startEpochDate":67,"activeDays":5,"rewards":[],"eventName":"","progress":6,"claimed":[true]})"));
  StaticDataController::LoadCurrentEventPlayerData(5);
  ASSERT_TRUE(Current());
  EXPECT_EQ(Current()->rewards.size(), 2u);
  EXPECT_EQ(Current()->eventName, "Spring");
  // The file holds one claim flag, but the refilled list has two rewards, so the flags start again
  // as two false ones.
  EXPECT_EQ(Current()->claimed, (std::vector<bool>{false, false})) << "claims of another reward list are dropped";
  // Starts from a value other than the expected one, so that Ready has to be written by the call.
  ProgressState state = ProgressState::NotActive;
  EXPECT_EQ(Current()->GetCurrentTargetIndex(state), 0);
  EXPECT_EQ(state, ProgressState::Ready);
}

}  // namespace
}  // namespace tovan
