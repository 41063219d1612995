// The meta-game in the running game: the home screen offers the check-in once a day, over relaunches of the same
// data folder, and its buttons open the quest and achievement lists; a won level advances the quests and lights
// their badges until they are visited.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/sources/BindingToStringTextChange.h"
#include "economy/quests/InGameNotificationHandler.h"
#include "economy/quests/NotifyChecker.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupDailyReward.h"
#include "economy/rewards/PopupShowReward.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Analytics.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/kernel/PlayerFile.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix {
namespace {

// Keys into the quest and achievement counters. Under kFinishLevel lies the number of the level
// won, one above its index (a win of index 4 stores 5); under kCompleteQuest, how many daily
// quests were finished that day.
constexpr int kFinishLevel = 5;
constexpr int kCompleteQuest = 3;

// Each test has its own data folder, and the launches within one test share it. A launch drops the
// run before it, so popups, buttons and quest rows must be looked up again after every LaunchOn;
// plain numbers may be carried over.
class MetaGameScene : public scenetest::LaunchedScene {
 protected:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  /// A run over the test's data folder with the wall clock at noon of `day` March 2026, on the home screen.
  void LaunchOn(int day) {
    Launch(3, GameScene::Build);
    // Set before the first frame is stepped here, so the home screen is reached on the wanted day.
    engine::Clock::SetNow(engine::DateTime(2026, 3, day, 12, 0, 0));
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  }
  template <class P>
  static P* Popup() {
    // Finds the popup whether or not it shows, so a test can hold it before it opens.
    return Screens().popupManager->Resolve<P>();
  }
  template <class P>
  static bool Showing() {
    // True only while P is the popup the manager names as current.
    return Screens().popupManager->GetCurrentPopup() == Popup<P>();
  }
  /// A button of the home screen, and the badge on it.
  static engine::ui::Button* Button(const std::string& name) {
    // Null when the home screen has nothing of that name. Lit() uses the result unchecked, so it
    // needs a name that exists.
    engine::Transform* button = Screens().startScreen->transform()->Find(name);
    return button ? button->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
  static bool Lit(const std::string& button) {
    // An unlit badge is an inactive object, so the search has to include inactive ones. Its own
    // switch is read, whatever the state of the objects above it.
    return Button(button)->gameObject()->GetComponentInChildren<tovan::NotifyChecker>(true)->gameObject()->activeSelf();
  }
  /// Takes today's check-in through the popup's take button; the reward popup comes and goes.
  bool TakeCheckIn() {
    auto* daily = Popup<tovan::PopupDailyReward>();
    auto* reward = Popup<tovan::PopupShowReward>();
    // The wait for the popup to show must come first: before it opens it is already "not showing",
    // and the second wait alone would end at once.
    return daily->takeButton->Click() && RunUntil([&] { return reward->IsShowing(); }, 3.0f) &&
           RunUntil([&] { return !reward->IsShowing(); }, 8.0f);
  }
  /// Home, as the quit buttons go.
  bool GoHome() {
    // Hides the base fixture's GoHome. This one closes nothing itself: a popup that stays up over
    // the home screen makes it return false after 3 seconds.
    Screens().ShowScreen(tovan::ScreenEnum::Home, false);
    Controller().Clear();
    Controller().QuitGameHandler();
    return RunUntil([] { return OnHome() && !Screens().popupManager->GetCurrentPopup(); }, 3.0f);
  }
  static int Today(int key) { return tovan::BaseFrameworkView::DailyData().dailyQuestData[key]; }
};

TEST_F(MetaGameScene, TheHomeScreenOffersTheCheckInOnceADayAndItsDayMovesOnAfterATake) {
  LaunchOn(10);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "offered on the first home";
  EXPECT_TRUE(Lit("DailyGiftButton"));
  // Read before the take and compared over all the later launches, so each amount below is counted
  // from this balance.
  const int gold = Player().gold.Value();
  ASSERT_TRUE(TakeCheckIn()) << _messages.str();
  EXPECT_EQ(Player().gold.Value(), gold + 100) << "the first day's reward";
  EXPECT_FALSE(Lit("DailyGiftButton"));
  ASSERT_TRUE(CloseCurrent());

  LaunchOn(10);
  // An expected false runs the full 3 seconds, so an offer that comes late is caught too.
  EXPECT_FALSE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "taken today";
  // The saved record is read here, not the running game's copy, which shows that the take was
  // written out.
  EXPECT_EQ(testkit::StoredPlayerCounter("gold"), gold + 100);
  // A clock set back a day is not a new day: the same gift is not offered again.
  LaunchOn(9);
  EXPECT_FALSE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "the clock went back";
  EXPECT_FALSE(Lit("DailyGiftButton"));
  EXPECT_EQ(testkit::StoredPlayerCounter("gold"), gold + 100);

  LaunchOn(11);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "a new day";
  // One take so far, so the row stands at index 1, the second day's gift.
  EXPECT_TRUE(Popup<tovan::PopupDailyReward>()->items[1]->IsCurrent());
  ASSERT_TRUE(CloseCurrent());
  // Dismissed, it is not offered again that day, but the button still opens it.
  // Past the popup manager's guard against showing one popup twice within a second.
  RunUntil([] { return false; }, 1.1f);
  // Dismissing the popup took nothing, so the badge must still be lit after everything has been
  // notified.
  tovan::SubjectController::NotifyEvent().OnNext(tovan::NotifyEnum::All);
  EXPECT_TRUE(Lit("DailyGiftButton"));
  ASSERT_TRUE(Button("DailyGiftButton")->Click());
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 2.0f));
  ASSERT_TRUE(TakeCheckIn()) << _messages.str();
  // 100 from the first take and 150 from this one.
  EXPECT_EQ(Player().gold.Value(), gold + 250) << "the second day's reward";
}

TEST_F(MetaGameScene, AWonLevelAdvancesTheQuestsAndLightsTheirBadgesUntilVisited) {
  LaunchOn(10);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f));
  ASSERT_TRUE(CloseCurrent());
  EXPECT_FALSE(Lit("AchievementsButton")) << "nothing won yet";
  EXPECT_FALSE(Lit("QuestsButton"));

  // Starts above what the win will store: a counter that kept the larger value would stay at 9 and
  // fail the check for 5.
  Player().achievementData.Set(kFinishLevel, 9);
  ASSERT_TRUE(WinLevel(4)) << _messages.str();
  EXPECT_EQ(Player().achievementData[kFinishLevel], 5) << "the won level's number, even below what it held";
  EXPECT_EQ(Today(kFinishLevel), 5);
  EXPECT_EQ(Today(kCompleteQuest), 1) << "\"Reach level 3\" is finished";
  auto* toast = Screens().GetComponentInChildren<tovan::InGameNotificationHandler>();
  ASSERT_NE(toast, nullptr);
  // The text is compared as set, with its colour tags still in it.
  EXPECT_EQ(toast->textChange->_text->text(), "<color=green>Complete:</color> Reach level 3");

  ASSERT_TRUE(GoHome());
  EXPECT_TRUE(Lit("AchievementsButton"));
  EXPECT_TRUE(Lit("QuestsButton"));
  ASSERT_TRUE(Button("QuestsButton")->Click());
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyQuest>(); }, 2.0f));
  // Opening the list is enough to put the badge out; nothing has been claimed yet.
  EXPECT_FALSE(Lit("QuestsButton")) << "visited";
  ASSERT_TRUE(CloseCurrent());
  RunUntil([] { return false; }, 1.1f);

  ASSERT_TRUE(Button("AchievementsButton")->Click());
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupAchievement>(); }, 2.0f));
  EXPECT_FALSE(Lit("AchievementsButton"));
  tovan::GenericQuestItemView* first = Popup<tovan::PopupAchievement>()->items[0].Get();
  ASSERT_EQ(first->State(), tovan::QuestState::Complete);
  const int gold = Player().gold.Value();
  ASSERT_TRUE(first->btnGet->Click());
  // The claimed milestone is recorded at the press, before the reward popup has come and gone.
  EXPECT_EQ(Player().achievementChecker[kFinishLevel], 1);
  auto* reward = Popup<tovan::PopupShowReward>();
  ASSERT_TRUE(RunUntil([&] { return reward->IsShowing(); }, 3.0f));
  ASSERT_TRUE(RunUntil([&] { return !reward->IsShowing(); }, 8.0f));
  EXPECT_EQ(Player().gold.Value(), gold + 100);
  // The row moves on to its next milestone after a claim, and the stored 5 already meets that one,
  // so it can be claimed again straight away.
  EXPECT_EQ(first->State(), tovan::QuestState::Complete) << "5 wins reach the second milestone too";
  const auto posted = sdk::Analytics::EventsNamed("achievement");
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].parameters,
            (std::vector<sdk::Parameter>{sdk::Parameter::Integer("gold", 100),
                                         sdk::Parameter::Text("name", "AchievementItem_FinishLevel")}));
}

TEST_F(MetaGameScene, FinishedDailyQuestsCountOncePerQuestAndDayOverRelaunches) {
  LaunchOn(10);
  // Closes the check-in popup without waiting for it, so it must already be current when LaunchOn
  // returns; CloseCurrent is false when nothing shows.
  ASSERT_TRUE(CloseCurrent());
  ASSERT_TRUE(WinLevel(4)) << _messages.str();
  ASSERT_EQ(Today(kCompleteQuest), 1);
  ASSERT_TRUE(GoHome());
  // Index 5 is level 6: the level counter moves from 5 to 6, while "Reach level 3" was already
  // finished by the first win.
  ASSERT_TRUE(WinLevel(5)) << _messages.str();
  EXPECT_EQ(Today(kFinishLevel), 6);
  EXPECT_EQ(Today(kCompleteQuest), 1) << "the same quest counts once a day";

  LaunchOn(10);
  EXPECT_EQ(Today(kCompleteQuest), 1) << "kept over a relaunch";
  // The quests already counted today, by key. Two wins met the quest, yet its key is listed once,
  // and the list outlives the relaunch.
  EXPECT_EQ(tovan::BaseFrameworkView::DailyData().checks, (std::vector<int>{kFinishLevel}));
  LaunchOn(11);
  EXPECT_EQ(Today(kCompleteQuest), 0) << "a new day";
  ASSERT_TRUE(CloseCurrent());
  // The same win as on the first day counts again, because the new day cleared the counters.
  ASSERT_TRUE(WinLevel(4)) << _messages.str();
  EXPECT_EQ(Today(kCompleteQuest), 1);
}

// A claim of a finished daily quest from its popup: its reward reaches the saved record once, the claim posts
// "daily_quest" with the reward and the quest's name, and the economy logs the earn with the quest's placement.
TEST_F(MetaGameScene, AFinishedDailyQuestClaimedFromItsPopupPaysOnceAndIsLogged) {
  LaunchOn(10);
  ASSERT_TRUE(CloseCurrent());
  // Index 2 is level 3, exactly what the quest asks for, so this also covers the boundary.
  ASSERT_TRUE(WinLevel(2)) << _messages.str();
  ASSERT_TRUE(GoHome());
  ASSERT_TRUE(Button("QuestsButton")->Click());
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyQuest>(); }, 2.0f));
  tovan::GenericQuestItemView* reach = nullptr;
  // The row is found by its quest's key, not its place in the list; empty rows and rows without
  // data are passed over.
  for (const auto& item : Popup<tovan::PopupDailyQuest>()->items)
    if (item && item->Data() && item->Data()->Key() == kFinishLevel) reach = item.Get();
  ASSERT_NE(reach, nullptr);
  ASSERT_EQ(reach->State(), tovan::QuestState::Complete) << "\"Reach level 3\" after a win of level 3";
  // Read after the win, so gold from anything before the claim is left out of the 150.
  const int gold = Player().gold.Value();
  ASSERT_TRUE(reach->btnGet->Click());
  EXPECT_EQ(reach->State(), tovan::QuestState::Taken) << "recorded at the press";
  auto* reward = Popup<tovan::PopupShowReward>();
  ASSERT_TRUE(RunUntil([&] { return reward->IsShowing(); }, 3.0f));
  ASSERT_TRUE(RunUntil([&] { return !reward->IsShowing(); }, 8.0f));
  EXPECT_EQ(Player().gold.Value(), gold + 150);
  EXPECT_EQ(testkit::StoredPlayerCounter("gold"), gold + 150);

  // The button still accepts the press, so it is the quest's Taken state that has to stop a second
  // payment. The 3 seconds give such a payment time to arrive.
  ASSERT_TRUE(reach->btnGet->Click()) << "a second press";
  RunUntil([] { return false; }, 3.0f);
  EXPECT_EQ(Player().gold.Value(), gold + 150) << "a taken quest pays nothing more";
  const auto claims = sdk::Analytics::EventsNamed("daily_quest");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].parameters, (std::vector<sdk::Parameter>{sdk::Parameter::Integer("gold", 150),
                                                               sdk::Parameter::Text("name", "QuestItem_FinishLevel")}));
  // The typed records go out once remote configuration has been fetched.
  const auto earnedHere = [] {
    // Narrowed to this quest's item id, so currency earned elsewhere doesn't upset the count.
    std::vector<sdk::LoggedEvent> found;
    for (const sdk::LoggedEvent& event : sdk::Analytics::EventsNamed("earn_virtual_currency"))
      if (const sdk::Parameter* id = event.Find("item_id");
          id && *id == sdk::Parameter::Text("item_id", "daily_finish_level"))
        found.push_back(event);
    return found;
  };
  ASSERT_TRUE(RunUntil([&] { return !earnedHere().empty(); }, 10.0f)) << _messages.str();
  // The wait above ends at the first record; another second lets a duplicate turn up before the
  // count is checked.
  RunUntil([] { return false; }, 1.0f);
  const std::vector<sdk::LoggedEvent> earned = earnedHere();
  ASSERT_EQ(earned.size(), 1u);
  const std::vector<sdk::Parameter>& sent = earned[0].parameters;
  ASSERT_GE(sent.size(), 5u);
  // Only the first five parameters are compared, in order; more may follow them. The size check
  // above keeps the range within the list.
  EXPECT_EQ(std::vector<sdk::Parameter>(sent.begin(), sent.begin() + 5),
            (std::vector<sdk::Parameter>{
                sdk::Parameter::Text("virtual_currency_name", "Gold"), sdk::Parameter::Double("value", 150.0),
                sdk::Parameter::Text("placement", "quest"), sdk::Parameter::Text("item_type", "quest"),
                sdk::Parameter::Text("item_id", "daily_finish_level")}));
}

/// One day of a check-in run: launched and taken, launched and left, or not launched.
enum class Visit { Take, Look, Away };

// Eight takes fall on days 1, 2, 4, 5, 7, 8, 9 and 10. The first six pay 1400 gold together, and
// the last two pay 5 gems each.
TEST_F(MetaGameScene, TenDaysOfCheckInsWithSkippedDaysMoveOnOnlyAfterTakes) {
  const Visit days[] = {Visit::Take, Visit::Take, Visit::Look, Visit::Take, Visit::Take,
                        Visit::Away, Visit::Take, Visit::Take, Visit::Take, Visit::Take};
  // By number of takes before, not by calendar day: day 4 is the third take and pays 200.
  const int goldOf[] = {100, 150, 200, 250, 300, 400};
  int takes = 0;
  int gold = 0;
  int gems = 0;
  for (int day = 1; day <= 10; ++day) {
    const Visit visit = days[day - 1];
    if (visit == Visit::Away) continue;
    SCOPED_TRACE("day " + std::to_string(day));
    LaunchOn(day);
    // Starting balances are read once, before the first take. From then on the totals are kept by
    // the test, so a reward lost or repeated over a relaunch shows up as a difference.
    if (day == 1) {
      gold = Player().gold.Value();
      gems = Player().gem.Value();
    }
    ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f));
    EXPECT_EQ(Player().dailyGiftProgress, takes) << "one step per day taken, none for days left or away";
    // The seventh reward, index 6, is the last: before the eighth take `takes` is 7, and the row
    // still stands at 6.
    EXPECT_TRUE(Popup<tovan::PopupDailyReward>()->items[static_cast<std::size_t>(std::min(takes, 6))]->IsCurrent());
    if (visit == Visit::Take) {
      ASSERT_TRUE(TakeCheckIn()) << _messages.str();
      if (takes < 6)
        gold += goldOf[takes];
      else
        gems += 5;
      ++takes;
    }
    // Checked on the day that is only looked at too, when both balances must stay as they were.
    EXPECT_EQ(Player().gold.Value(), gold);
    EXPECT_EQ(Player().gem.Value(), gems) << "past the row the last reward repeats";
  }
  EXPECT_EQ(takes, 8);
  EXPECT_EQ(testkit::StoredPlayerCounter("gem"), gems);
}

}  // namespace
}  // namespace Mobrix
