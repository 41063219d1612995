// The quest popup's tab dependency, the view that shows progress gained since it last looked, the checkers of
// finished daily quests and of today's game flags, date-range art, and the five-day cell.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/quests/CustomClaimScript.h"
#include "economy/quests/CustomDailyGiftClaimScript.h"
#include "economy/quests/DailyDataGameChecker.h"
#include "economy/quests/DailyQuestNotifyChecker.h"
#include "economy/quests/DependencyQuestAchievementPopup.h"
#include "economy/quests/EpochDayBindingManager.h"
#include "economy/quests/GenericQuestItemView.h"
#include "economy/quests/PopupDailyReward.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Button.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "tests/support/animation/CountingAnimator.h"

namespace {

using tovan::Product;
using tovan::Quantity;

// Scene with two daily quests, targets 2 and 0, one achievement at 10 and 20 paying 2 and 4, and a
// home gift. The quest with target 0 is complete from the start, which several expectations here
// rely on.
class QuestViews : public economytest::RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    tovan::DailyQuestItem watch;
    watch.key = 0;
    watch.reward = Product(Quantity::Diamond, 3, 0, 2, 0);
    tovan::DailyQuestItem free;
    free.key = 1;
    free.reward = Product(Quantity::Diamond, 1, 0, 0, 0);
    s.setting->dailyQuestItems = {watch, free};
    tovan::AchievementItem levels;
    levels.key = 5;
    levels.rewards = {Product(Quantity::Diamond, 2, 0, 10, 0), Product(Quantity::Diamond, 4, 0, 20, 0)};
    s.setting->achievementItems = {levels};
    tovan::CustomDailyGift gift;
    gift.key = 0;
    // Two rewards in different currencies, so a test can tell from the balances whether the second
    // was paid as well.
    gift.rewards = {Product(Quantity::Diamond, 2), Product(Quantity::Gold, 30)};
    s.setting->customDailyGifts = {gift};
  }
  static tovan::ReactivePlayerDailyData& Daily() { return tovan::BaseFrameworkView::DailyData(); }
  template <class V>
  V* AddView(const std::string& name) {
    return AddChild<V>(&*scene->screenRoot, name);
  }
};

// One set of item views serves every tab: OnShow reads the tab from the session, fills as many
// items as that list needs and switches off the rest.
TEST_F(QuestViews, TheQuestPopupShowsTheListOfTheSessionsTab) {
  tovan::DependencyQuestAchievementPopup* tabs = nullptr;
  bindingtest::Shown* tabShown = nullptr;
  {
    engine::ConstructionScope scope;
    tabs = AddView<tovan::DependencyQuestAchievementPopup>("QuestTabs");
    tabShown = AddChild<bindingtest::Shown>(tabs, "Tab");
    tabs->questTabBindings.emplace_back(tabShown);
    // Three items are one more than the longest list. The two daily quests use two, the single
    // achievement uses one and tab 2 uses none, so each case leaves spare items to hide.
    for (int i = 0; i < 3; ++i)
      tabs->items.emplace_back(AddChild<tovan::GenericQuestItemView>(tabs, "Item" + std::to_string(i)));
  }
  struct Tab {
    int tab;
    std::vector<bool> active;
    tovan::CustomUpdateEvent update;
  };
  for (const Tab& t : {Tab{0, {true, true, false}, tovan::CustomUpdateEvent::DailyQuest},
                       Tab{1, {true, false, false}, tovan::CustomUpdateEvent::Achievement},
                       Tab{2, {false, false, false}, tovan::CustomUpdateEvent::None}}) {
    SCOPED_TRACE("tab " + std::to_string(t.tab));
    // The session's custom property 1 holds the chosen tab. It has to be set before OnShow, which
    // reads it.
    tovan::BaseFrameworkView::SessionData().GetCustomProperty(1).SetValue(t.tab);
    tabs->OnShow();
    std::vector<bool> active;
    for (const auto& item : tabs->items) active.push_back(item->gameObject()->activeSelf());
    EXPECT_EQ(active, t.active);
    EXPECT_EQ(tabShown->values.back(), t.tab);
    EXPECT_EQ(tabs->CustomUpdateEvent(), t.update);
  }
  // The loop ended on tab 2, whose list is empty, so the achievement tab is opened again before
  // its refresh is tested.
  tovan::BaseFrameworkView::SessionData().GetCustomProperty(1).SetValue(1);
  tabs->OnShow();
  ASSERT_EQ(tabs->items[0]->State(), tovan::QuestState::InProgress);
  Player().achievementData.Set(5, 12);
  // The items are not shown again here; the update event of the open tab alone must bring the
  // first item from InProgress to Complete, 12 being past 10.
  tovan::SubjectController::CustomUpdatedEvent().OnNext(tovan::CustomUpdateEvent::Achievement);
  EXPECT_EQ(tabs->items[0]->State(), tovan::QuestState::Complete) << "refreshed by its tab's update";
}

// The view compares the current progress with what it last looked at, plays the difference as a
// gain, and moves its bars about a second later.
TEST_F(QuestViews, AStupidUpdateViewShowsTheGainSinceItLastLookedThenMovesItsBars) {
  // Set before the view exists, so these 3 are its starting point and do not count as a gain.
  Player().achievementData.Set(5, 3);
  tovan::AchievementItemView_StupidUpdateEnable* view = nullptr;
  testkit::CountingAnimator* gain = nullptr;
  testkit::CountingAnimator* moving = nullptr;
  bindingtest::Shown* gained = nullptr;
  {
    engine::ConstructionScope scope;
    view = AddView<tovan::AchievementItemView_StupidUpdateEnable>("Achievement");
    view->key = 5;
    gain = AddChild<testkit::CountingAnimator>(view, "Gain");
    moving = AddChild<testkit::CountingAnimator>(view, "Moving");
    gained = AddChild<bindingtest::Shown>(view, "Gained");
    view->anims.emplace_back(gain);
    view->animsOnTween.emplace_back(moving);
    view->addBinds.emplace_back(gained);
  }
  Step();
  EXPECT_EQ(view->IncrementValue(), 3) << "only what is gained from now on is shown";
  Player().achievementData.Set(5, 7);
  // A popup change makes the view look again. From 3 to 7 the gain is 4, and the gain animation
  // starts within this call.
  tovan::SubjectController::PopupChanged().OnNext(true);
  EXPECT_EQ(gain->ins, 1);
  ASSERT_FALSE(gained->values.empty());
  EXPECT_EQ(gained->values.back(), 4);
  EXPECT_EQ(moving->ins, 0) << "the bars wait";
  RunFor(1.1f);
  EXPECT_EQ(moving->ins, 1);
  // The progress just shown is stored under the achievement's key and becomes the base for the
  // next look.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("achievement_stupid_5"), 7);
  // The second look finds 7 against a stored 7. After waiting as long as the bars need, neither
  // animation may have played again.
  tovan::SubjectController::PopupChanged().OnNext(false);
  RunFor(1.1f);
  EXPECT_EQ(gain->ins, 1) << "no gain, nothing played";
  EXPECT_EQ(moving->ins, 1);
}

// Two checkers with different habits: the quest one reacts to changes in the daily data by itself,
// while the game flag one is asked through Check.
TEST_F(QuestViews, TheDailyCheckersFollowFinishedQuestsAndTodaysGameFlags) {
  tovan::DailyQuestNotifyChecker* finished = nullptr;
  bindingtest::Toggled* anyFinished = nullptr;
  tovan::DailyDataGameChecker* mode = nullptr;
  bindingtest::Toggled* modeShown = nullptr;
  {
    engine::ConstructionScope scope;
    finished = AddView<tovan::DailyQuestNotifyChecker>("AnyFinished");
    anyFinished = AddChild<bindingtest::Toggled>(finished, "Toggle");
    finished->bindingAnyFinishes.emplace_back(anyFinished);
    mode = AddView<tovan::DailyDataGameChecker>("PlayedMode2");
    mode->key = static_cast<int>(tovan::GameCheckerEnum::PlayGameMode2);
    modeShown = AddChild<bindingtest::Toggled>(mode, "Toggle");
    mode->toggles.emplace_back(modeShown);
  }
  Step();
  ASSERT_FALSE(anyFinished->triggered.empty());
  EXPECT_TRUE(anyFinished->triggered.back()) << "the quest with target 0";
  // Taking the quest with target 0 leaves only the unfinished one, so the toggle goes off; filling
  // that one to 2 turns it on again. No refresh is called in between.
  Daily().dailyQuestChecker.Set(1, true);
  EXPECT_FALSE(anyFinished->triggered.back()) << "taken, and the other in progress";
  tovan::BaseFrameworkView::FillQuest(0, 2);
  EXPECT_TRUE(anyFinished->triggered.back());

  mode->Check();
  EXPECT_FALSE(modeShown->triggered.back());
  // Sets the flag the checker's key refers to. The toggle is read only after another Check.
  Daily().gameChecker.Set(1, true);
  mode->Check();
  EXPECT_TRUE(modeShown->triggered.back());
  // Inverts the result with the flag still set, so the same data now turns the toggle off.
  mode->reverse = true;
  mode->Check();
  EXPECT_FALSE(modeShown->triggered.back());
}

// The ranges may overlap, and the later entry in the list wins.
TEST_F(QuestViews, DateRangeArtTakesTheLastRangeHoldingTodayElseTheFirst) {
  // 10 March 2026 is day 69 of the year.
  struct Case {
    int offset;
    int index;
  };
  // With no offset, day 69 lies in both spring (60 to 80) and march (69 to 69), so index 1 is
  // chosen. 31 days on, day 100 lies only in april, index 2. 200 days on, day 269 lies in none, so
  // the first entry serves as fallback.
  for (const Case& c : {Case{0, 1}, Case{31, 2}, Case{200, 0}}) {
    SCOPED_TRACE("offset " + std::to_string(c.offset));
    // Stored before the art is created, because the binding is read right after the scope closes,
    // without a frame in between. Each case therefore builds a new object.
    engine::PlayerPrefs::SetInt("EpochDayAdd", c.offset);
    tovan::EpochDayBindingManager* art = nullptr;
    bindingtest::Shown* shown = nullptr;
    {
      engine::ConstructionScope scope;
      art = AddView<tovan::EpochDayBindingManager>("Art" + std::to_string(c.offset));
      art->data = {{"spring", {60, 80}}, {"march", {69, 69}}, {"april", {95, 120}}};
      shown = AddChild<bindingtest::Shown>(art, "Shown");
      art->bindings.emplace_back(shown);
    }
    ASSERT_FALSE(shown->values.empty());
    EXPECT_EQ(shown->values.back(), c.index);
  }
}

// Each case builds five new cells and sets them up from the player's progress and today's flag.
TEST_F(QuestViews, AFiveDayCellStaysCurrentOnTheFifthDayPastTheRow) {
  struct Case {
    int progress;
    bool takenToday;
    std::vector<bool> current;
    std::vector<bool> taken;
  };
  // At progress 2, cells 0 and 1 are taken and cell 2 is current. Once today's gift is taken, cell
  // 2 is both taken and current. At progress 7, past the row, the last cell stays current and all
  // five are taken.
  for (const Case& c : {Case{2, false, {false, false, true, false, false}, {true, true, false, false, false}},
                        Case{2, true, {false, false, true, false, false}, {true, true, true, false, false}},
                        Case{7, true, {false, false, false, false, true}, {true, true, true, true, true}}}) {
    SCOPED_TRACE("progress " + std::to_string(c.progress));
    // Both values have to be in place before Setup, since the cell's state is read straight after
    // it.
    Player().dailyGiftProgress = c.progress;
    Daily().dailyGiftChecked = c.takenToday;
    std::vector<bool> current;
    std::vector<bool> taken;
    for (int i = 0; i < 5; ++i) {
      tovan::BaseDailyGiftItemView* cell = nullptr;
      bindingtest::Toggled* takenShown = nullptr;
      {
        engine::ConstructionScope scope;
        cell = AddView<tovan::BaseDailyGiftItemView>("Cell" + std::to_string(i));
        cell->current = AddChild<bindingtest::Toggled>(cell, "Current");
        takenShown = AddChild<bindingtest::Toggled>(cell, "Taken");
        cell->taken = takenShown;
      }
      // Index 4 is the last cell of this row; passing it lets that cell stand for any later day
      // too.
      cell->Setup(Product(Quantity::Gold, 10 * (i + 1)), i, 4);
      current.push_back(cell->IsCurrent());
      taken.push_back(takenShown->triggered.back());
    }
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(taken, c.taken);
  }
}

// The gift hands its claim to a separate script that shows the amount at once and pays later,
// without the usual reward popup.
TEST_F(QuestViews, ACustomClaimGrantsTheGiftsFirstRewardOnlyASecondAfterThePress) {
  tovan::CustomDailyGiftClaimScript* gift = nullptr;
  testkit::CountingAnimator* shown = nullptr;
  bindingtest::Shown* amount = nullptr;
  {
    engine::ConstructionScope scope;
    gift = AddView<tovan::CustomDailyGiftClaimScript>("HomeGift");
    gift->takeButton = gift->gameObject()->AddComponent<engine::ui::Button>();
    // Selects the route through the script assigned to `customClaimScript` below; the two settings
    // belong together.
    gift->rewardTypeFlag = tovan::RewardTypeFlag::CustomClaimScript;
    auto* claim = AddView<tovan::CustomClaimScript>("GiftClaim");
    shown = AddChild<testkit::CountingAnimator>(claim, "Shown");
    amount = AddChild<bindingtest::Shown>(claim, "Amount");
    claim->animsIn.emplace_back(shown);
    claim->bindingFinalRewardAmount.emplace_back(amount);
    gift->customClaimScript = claim;
  }
  Step();
  // Gold is compared with its value before the press, so the check does not depend on what the
  // player starts with.
  const int gold = Player().gold.Value();
  ASSERT_TRUE(gift->takeButton->Click());
  EXPECT_EQ(shown->ins, 1);
  ASSERT_FALSE(amount->values.empty());
  EXPECT_EQ(amount->values.back(), 2);
  // The gift is marked as taken before anything is paid, so a second press during the delay finds
  // nothing to claim.
  EXPECT_FALSE(gift->IsAvailable()) << "taken today at once";
  // The checks at 0.9 and 1.1 seconds lie on either side of the one-second delay.
  RunFor(0.9f);
  EXPECT_EQ(Player().gem.Value(), 0) << "not before the delay";
  RunFor(0.2f);
  EXPECT_EQ(Player().gem.Value(), 2);
  EXPECT_EQ(Player().gold.Value(), gold) << "only the first reward";
  // The grant has to reach storage as well as the balance in memory.
  EXPECT_EQ(Stored("gem"), 2);
  EXPECT_EQ(scene->popupManager->GetCurrentPopup(), nullptr) << "no reward popup";
}

}  // namespace
