// The day and week records on a simulated calendar: resets while running and at load, the forced new day, the week
// that survives a relaunch, the day's clear and quest bookkeeping, and the session and run records.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/extensions/DateExtensions.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/services/kernel/data/RecordsFixture.h"

namespace tovan {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using DayWeekRecordTest = testkit::RecordsFixture;

// The events of one reset, in posting order. Tests compare the whole vector with what was heard,
// so a reordered, missing or repeated event fails them, not just a wrong name.
const std::vector<std::string> kDayReset = {"OnAdsItemKeyDataUpdated True", "NotifyCustomGameCondition True",
                                            "CheckDailyQuestComplete True", "Notify All", "OnDailyDataReset True"};

/// Marks every kind of thing a day reset must empty.
void UseTheDay(ReactivePlayerDailyData& daily) {
  // Each value here differs from the one a fresh day has, and ExpectAFreshDay reads the same
  // fields and keys back. A field filled here but not checked there could outlive a reset
  // unnoticed.
  daily.dailyGiftChecked = true;
  daily.onlineGiftStep = 2;
  daily.gameControllerChecked = true;
  daily.GetCustomProperty(3).SetValue(5);
  daily.dailyQuestData.Set(1, 4);
  daily.dailyQuestChecker.Set(1, true);
  daily.shopPriceStock.Set(7, 1);
  daily.adsTimeTick.Set(2, 99);
  daily.offerBought.Set(4, true);
  daily.gameChecker.Set(9, true);
  daily.checks = {1};
}

// The map checks read the exact keys UseTheDay filled. An absent key reads as the map's default,
// so they hold whether a reset removes the entries or replaces the map.
void ExpectAFreshDay(ReactivePlayerDailyData& daily) {
  EXPECT_FALSE(daily.dailyGiftChecked);
  EXPECT_EQ(daily.onlineGiftStep, 0);
  EXPECT_FALSE(daily.gameControllerChecked);
  EXPECT_EQ(daily.GetCustomProperty(3).Value(), 0);
  EXPECT_EQ(daily.dailyQuestData[1], 0);
  EXPECT_FALSE(daily.dailyQuestChecker[1]);
  EXPECT_EQ(daily.shopPriceStock[7], 0);
  EXPECT_EQ(daily.adsTimeTick[2], 0);
  EXPECT_FALSE(daily.offerBought[4]);
  EXPECT_FALSE(daily.gameChecker[9]);
  EXPECT_TRUE(daily.checks.empty());
}

// Follows one running record through three looks at the clock: the day it was loaded, one second
// into the next day, and the last second of that day. Only the second look may reset.
TEST_F(DayWeekRecordTest, TheDayResetsOnceWhenTheDayChangesWhileRunning) {
  ReactivePlayerDailyData& daily = Daily();
  EXPECT_EQ(Player().days, 1) << "the first load is a new day";
  EXPECT_EQ(PlayerPrefs::GetInt("LastEpochDate"), TovanExtensions::GetEpochDate());
  UseTheDay(daily);
  events.clear();
  daily.CheckNewDay();
  EXPECT_EQ(Player().days, 1);
  EXPECT_TRUE(events.empty());

  // One second past midnight is enough, because the calendar day decides and not the hours since
  // the last reset.
  engine::Clock::SetNow(DateTime(2026, 3, 11, 0, 0, 1));
  daily.CheckNewDay();
  EXPECT_EQ(Player().days, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("LastEpochDate"), TovanExtensions::GetEpochDate());
  ExpectAFreshDay(daily);
  EXPECT_EQ(events, kDayReset);
  EXPECT_EQ(log().Count("Service:Vorel Clear ReactivePlayerDailyData"), 1);

  events.clear();
  // Written after the reset, so a second reset on 11 March would turn this 2 back into 0.
  daily.dailyQuestData.Set(1, 2);
  engine::Clock::SetNow(DateTime(2026, 3, 11, 23, 59, 59));
  daily.CheckNewDay();
  EXPECT_EQ(Player().days, 2);
  EXPECT_EQ(daily.dailyQuestData[1], 2);
  EXPECT_TRUE(events.empty());
}

// Covers the load path, where the day is judged while the record is being made and not by a later
// CheckNewDay.
TEST_F(DayWeekRecordTest, ANewDayAtLoadMakesANewRecordWithoutTheResetEvent) {
  UseTheDay(Daily());
  Daily().Save();
  // The day count lives in the player's file. With 1 stored there, a relaunch that wrongly took 10
  // March for a new day would show 2.
  Player().Save();

  RelaunchWithKernel();
  EXPECT_EQ(Daily().dailyQuestData[1], 4) << "the same day keeps the file";
  EXPECT_EQ(Daily().gameChecker[9], true);
  EXPECT_EQ(Player().days, 1);
  Player().Save();

  engine::Clock::SetNow(DateTime(2026, 3, 12, 8, 0, 0));
  RelaunchWithKernel();
  ExpectAFreshDay(Daily());
  EXPECT_EQ(Player().days, 2);
  EXPECT_TRUE(events.empty()) << "a day made at load is not announced";
}

// A reset needs a clock day later than the stored LastEpochDate; a different day is not enough.
// With 10 March stored, 9 March and 10 March keep the record and 11 March clears it.
TEST_F(DayWeekRecordTest, AClockSetBackStartsNoNewDayRunningOrAtLoadAndTheRealNextDayStillDoes) {
  // Today's gift, quests, stock and ad counts, taken on 10 March.
  UseTheDay(Daily());
  // UseTheDay leaves this counter alone, so it is filled here to be followed through the relaunch
  // as well.
  Daily().adsRewardCounter.Set(3, 2);
  Daily().Save();
  Player().Save();
  const int lastReset = PlayerPrefs::GetInt("LastEpochDate");
  events.clear();
  // Only the start of the message is matched. The day it names is one less than the stored mark,
  // since the clock is about to go from 10 to 9 March.
  const std::string warning = "the clock shows day " + std::to_string(lastReset - 1) + ", before the day of the last";

  engine::Clock::SetNow(DateTime(2026, 3, 9, 12, 0, 0));
  Daily().CheckNewDay();
  Daily().CheckNewDay();
  EXPECT_EQ(log().Count(warning), 1) << "once a run, however often it looks";
  RelaunchWithKernel();
  // Taken after the relaunch, so these checks read the record loaded from the file and not the one
  // filled above.
  const ReactivePlayerDailyData& daily = Daily();
  EXPECT_TRUE(daily.dailyGiftChecked);
  EXPECT_EQ(daily.dailyQuestData[1], 4);
  EXPECT_TRUE(daily.dailyQuestChecker[1]);
  EXPECT_EQ(daily.shopPriceStock[7], 1);
  EXPECT_EQ(daily.adsRewardCounter[3], 2);
  EXPECT_EQ(daily.adsTimeTick[2], 99);
  EXPECT_EQ(Player().days, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LastEpochDate"), lastReset) << "the later day stays the mark";
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(log().Count(warning), 2) << "and once more in the relaunched run";

  engine::Clock::SetNow(DateTime(2026, 3, 10, 23, 0, 0));
  Daily().CheckNewDay();
  EXPECT_EQ(Daily().dailyQuestData[1], 4) << "the stored day again";
  // The first day past the mark. The count goes from 1 to 2, so the detour through 9 March added
  // no day of its own.
  engine::Clock::SetNow(DateTime(2026, 3, 11, 0, 0, 1));
  Daily().CheckNewDay();
  ExpectAFreshDay(Daily());
  EXPECT_EQ(Player().days, 2);
  EXPECT_EQ(events, kDayReset);
}

// The clock never moves here, so the stored flag alone causes the reset. CheckNewDay clears the
// flag as it acts on it, otherwise each later look would empty the day again.
TEST_F(DayWeekRecordTest, AForcedNewDayHappensOnce) {
  ReactivePlayerDailyData& daily = Daily();
  UseTheDay(daily);
  ReactivePlayerDailyData::SetForceNewDay(true);
  // The stored key is spelled this way, and a lookup under another spelling would miss the flag.
  EXPECT_EQ(PlayerPrefs::GetInt("ForeNewDay"), 1);
  events.clear();
  daily.CheckNewDay();
  EXPECT_EQ(PlayerPrefs::GetInt("ForeNewDay"), 0);
  EXPECT_FALSE(ReactivePlayerDailyData::ForceNewDay());
  ExpectAFreshDay(daily);
  EXPECT_EQ(Player().days, 2);
  UseTheDay(daily);
  daily.CheckNewDay();
  EXPECT_EQ(daily.dailyQuestData[1], 4);
  EXPECT_EQ(Player().days, 2);
  // Still exactly one reset's events after the second look, so neither refilling the day nor that
  // look posted anything here.
  EXPECT_EQ(events, kDayReset);
}

// The date stays the same and today is already marked, so the count goes from 1 to 2 because of
// the damaged file alone.
TEST_F(DayWeekRecordTest, AnUnreadableDayFileIsKeptAsideAndStartsADay) {
  Daily().Save();
  Player().Save();
  // This is well-formed JSON, but a list field holds text. The whole file is refused for it, not
  // just the one field.
  ASSERT_TRUE(engine::Files::WriteAllText(ReactivePlayerDailyData::FilePath(), R"({"checks":"oops"})"));
  RelaunchWithKernel();
  EXPECT_TRUE(Daily().checks.empty());
  EXPECT_EQ(Player().days, 2) << "an unreadable day file counts as a new day";
  EXPECT_TRUE(engine::Files::Exists(ReactivePlayerDailyData::FilePath() + ".corrupt"));
  EXPECT_EQ(log().Count(ReactivePlayerDailyData::FilePath()), 1);
}

// Walks one stock entry over the week's edge: kept on Saturday 14 March, gone on Sunday 15 March.
TEST_F(DayWeekRecordTest, TheWeekResetsOnANewWeekAndSurvivesARelaunchWithinIt) {
  // Asked before the first Weekly() call, while no week has been recorded yet.
  EXPECT_TRUE(ReactivePlayerWeeklyData::IsNewWeek());
  Weekly().shopPriceStock.Set(4, 1);
  EXPECT_TRUE(engine::Files::Exists(ReactivePlayerWeeklyData::FilePath())) << "written when it is made";
  EXPECT_EQ(ReactivePlayerWeeklyData::LastEpochWeek(), TovanExtensions::GetEpochWeek());
  // Saving the day writes the week too. The week's file was made before the stock was set, so
  // without this save the relaunch would not find the 1.
  Daily().Save();

  // Saturday of the same week (weeks start on Sunday).
  engine::Clock::SetNow(DateTime(2026, 3, 14, 22, 0, 0));
  RelaunchWithKernel();
  EXPECT_EQ(Weekly().shopPriceStock[4], 1);

  engine::Clock::SetNow(DateTime(2026, 3, 15, 9, 0, 0));
  RelaunchWithKernel();
  EXPECT_EQ(Weekly().shopPriceStock[4], 0);
  EXPECT_EQ(ReactivePlayerWeeklyData::LastEpochWeek(), TovanExtensions::GetEpochWeek());
}

// The ignore-save switch holds back the day's file, yet Daily().Save() still passes the week on to
// its own file.
TEST_F(DayWeekRecordTest, TheWeekIsWrittenWithTheDayEvenWhileTheDayIsHeld) {
  Daily();
  Weekly().adsRewardCounter.Set(1, 3);
  BaseLoadReactiveData::SetIgnoreSave(true);
  const std::string dayFile = FileText(ReactivePlayerDailyData::FilePath());
  Daily().dailyQuestData.Set(5, 5);
  Daily().Save();
  EXPECT_EQ(FileText(ReactivePlayerDailyData::FilePath()), dayFile);
  // Maps are stored as two parallel lists: key 1 in the first belongs to item 3 in the second.
  EXPECT_NE(FileText(ReactivePlayerWeeklyData::FilePath()).find(R"("adsRewardCounter":{"keys":[1],"items":[3]})"),
            std::string::npos);
}

TEST_F(DayWeekRecordTest, AnOlderDayFileGetsEveryMap) {
  // Loading the day first marks today as started. Otherwise the relaunch would begin a new day
  // with a fresh record and the short file below would not be what is tested.
  Daily().Save();
  ASSERT_TRUE(engine::Files::WriteAllText(ReactivePlayerDailyData::FilePath(), R"({"onlineGiftStep":1})"));
  RelaunchWithKernel();
  ReactivePlayerDailyData& daily = Daily();
  EXPECT_EQ(daily.onlineGiftStep, 1);
  // The file has no such list, so the load has to create all ten entries before anything indexes
  // them.
  EXPECT_EQ(daily.customPropertyList.size(), 10u);
  daily.gameChecker.Set(2, true);
  daily.offerPopupShowed.Set(2, true);
  EXPECT_TRUE(daily.gameChecker[2]);
  EXPECT_TRUE(log().Problems().empty());
}

// Fills of 6, 6 and 1 bring quest 1 to 6, 12 and 13 against a need of 10. The second crosses the
// line and adds 1 to counter 3; the third finds the quest already listed in checks and adds
// nothing there.
TEST_F(DayWeekRecordTest, AQuestFinishedTwiceCountsOnceTowardCompleteQuest) {
  DailyQuestItem spendGold;
  spendGold.key = 1;
  spendGold.reward = Product(Quantity::Gold, 10, 0, 10, 0);
  settings->dailyQuestItems = {spendGold};
  settings->onlineRewards = {Product(Quantity::Gold, 1), Product(Quantity::Gold, 2)};
  ReactivePlayerDailyData& daily = Daily();
  events.clear();
  BaseFrameworkView::FillQuest(1, 6);
  EXPECT_EQ(daily.dailyQuestData[3], 0);
  EXPECT_EQ(events, (std::vector<std::string>{"Notify Achievement", "Notify DailyQuest"}));
  BaseFrameworkView::FillQuest(1, 6);
  BaseFrameworkView::FillQuest(1, 1);
  EXPECT_EQ(daily.dailyQuestData[3], 1);
  EXPECT_EQ(Player().achievementData[3], 1);
  EXPECT_EQ(daily.checks, std::vector<int>{1});
  EXPECT_EQ(Player().achievementData[1], 13);
  EXPECT_TRUE(settings->IsQuestFinish(1));
  EXPECT_GE(std::count(events.begin(), events.end(), "Notify All"), 1);

  // UpdateQuest replaces the value where FillQuest adds to it, so both counters drop from 13 to 2.
  BaseFrameworkView::UpdateQuest(1, 2);
  EXPECT_EQ(daily.dailyQuestData[1], 2);
  EXPECT_EQ(Player().achievementData[1], 2);

  // Two online rewards are configured: step 0 is unfinished and step 2, equal to their number, is
  // finished.
  EXPECT_FALSE(daily.FinishOnlineGift());
  daily.onlineGiftStep = 2;
  EXPECT_TRUE(daily.FinishOnlineGift());
}

TEST_F(DayWeekRecordTest, TheDayHandsItsCustomPropertiesToTheGame) {
  // Must be set before the first Daily() call, because the hook runs when the record's list is
  // created. It gets the list by reference, so the change lands in the record itself.
  GameHooks::Current().onDailyDataCustomPropertyCreated = [](std::vector<IntReactiveProperty>& list) {
    list[0].SetValue(3);
  };
  EXPECT_EQ(Daily().GetCustomProperty(0).Value(), 3);
}

// The two Clear calls differ: the session keeps its play mode and drops the rest checked here,
// while the run also empties its coin and posts events.
TEST_F(DayWeekRecordTest, SessionAndRunRecords) {
  ReactiveSessionData& session = BaseFrameworkView::SessionData();
  session.playMode.SetValue(2);
  session.packShowed.Set(100, 1);
  session.GetCustomProperty(1).SetValue(4);
  session.Clear();
  EXPECT_EQ(session.playMode.Value(), 2);
  EXPECT_EQ(session.packShowed[100], 0);
  EXPECT_EQ(session.GetCustomProperty(1).Value(), 0);

  ReactiveWaveData& wave = BaseFrameworkView::WaveData();
  wave.GetCustomProperty(9).SetValue(1);
  wave.coin.SetValue(30);
  wave.adsRewardTaken.Set(1, 1);
  events.clear();
  wave.Clear();
  EXPECT_EQ(wave.coin.Value(), 0);
  EXPECT_EQ(wave.adsRewardTaken[1], 0);
  EXPECT_EQ(wave.GetCustomProperty(9).Value(), 0);
  // The same events as a day reset, without the closing OnDailyDataReset.
  EXPECT_EQ(events, (std::vector<std::string>{"OnAdsItemKeyDataUpdated True", "NotifyCustomGameCondition True",
                                              "CheckDailyQuestComplete True", "Notify All"}));
  // The lookup returns the address of the field itself, so a caller can watch or change it by
  // name.
  EXPECT_EQ(wave.GetPropertyByName("coin"), &wave.coin);
}

}  // namespace
}  // namespace tovan
