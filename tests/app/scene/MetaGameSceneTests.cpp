// The meta-game in the running game: the home screen offers the check-in once a day, over relaunches of the same
// data folder, and its buttons open the quest and achievement lists; a won level advances the quests and lights
// their badges until they are visited.
#include <string>

#include <gtest/gtest.h>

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
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/PlayerFile.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix {
namespace {

constexpr int kFinishLevel = 5;

class MetaGameScene : public scenetest::LaunchedScene {
 protected:
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  /// A run over the test's data folder with the wall clock at noon of `day` March 2026, on the home screen.
  void LaunchOn(int day) {
    Launch(3, GameScene::Build);
    engine::Clock::SetNow(engine::DateTime(2026, 3, day, 12, 0, 0));
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  }
  template <class P>
  static P* Popup() {
    return Screens().popupManager->Resolve<P>();
  }
  template <class P>
  static bool Showing() {
    return Screens().popupManager->GetCurrentPopup() == Popup<P>();
  }
  /// A button of the home screen, and the badge on it.
  static engine::ui::Button* Button(const std::string& name) {
    engine::Transform* button = Screens().startScreen->transform()->Find(name);
    return button ? button->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
  }
  static bool Lit(const std::string& button) {
    return Button(button)->gameObject()->GetComponentInChildren<tovan::NotifyChecker>(true)->gameObject()->activeSelf();
  }
  /// Takes today's check-in through the popup's take button; the reward popup comes and goes.
  bool TakeCheckIn() {
    auto* daily = Popup<tovan::PopupDailyReward>();
    auto* reward = Popup<tovan::PopupShowReward>();
    return daily->takeButton->Click() && RunUntil([&] { return reward->IsShowing(); }, 3.0f) &&
           RunUntil([&] { return !reward->IsShowing(); }, 8.0f);
  }
  bool CloseCurrent() {
    tovan::BasePopup* popup = Screens().popupManager->GetCurrentPopup();
    return popup && popup->close->Click() && RunUntil([] { return !Screens().popupManager->GetCurrentPopup(); }, 3.0f);
  }
};

TEST_F(MetaGameScene, TheHomeScreenOffersTheCheckInOnceADayAndItsDayMovesOnAfterATake) {
  LaunchOn(10);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "offered on the first home";
  EXPECT_TRUE(Lit("DailyGiftButton"));
  const int gold = Player().gold.Value();
  ASSERT_TRUE(TakeCheckIn()) << _messages.str();
  EXPECT_EQ(Player().gold.Value(), gold + 100) << "the first day's reward";
  EXPECT_FALSE(Lit("DailyGiftButton"));
  ASSERT_TRUE(CloseCurrent());

  LaunchOn(10);
  EXPECT_FALSE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "taken today";
  EXPECT_EQ(testkit::StoredPlayerCounter("gold"), gold + 100);

  LaunchOn(11);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f)) << "a new day";
  EXPECT_TRUE(Popup<tovan::PopupDailyReward>()->items[1]->IsCurrent());
  ASSERT_TRUE(CloseCurrent());
  // Dismissed, it is not offered again that day, but the button still opens it.
  // Past the popup manager's guard against showing one popup twice within a second.
  RunUntil([] { return false; }, 1.1f);
  tovan::SubjectController::NotifyEvent().OnNext(tovan::NotifyEnum::All);
  EXPECT_TRUE(Lit("DailyGiftButton"));
  ASSERT_TRUE(Button("DailyGiftButton")->Click());
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 2.0f));
  ASSERT_TRUE(TakeCheckIn()) << _messages.str();
  EXPECT_EQ(Player().gold.Value(), gold + 250) << "the second day's reward";
}

TEST_F(MetaGameScene, AWonLevelAdvancesTheQuestsAndLightsTheirBadgesUntilVisited) {
  LaunchOn(10);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupDailyReward>(); }, 3.0f));
  ASSERT_TRUE(CloseCurrent());
  EXPECT_FALSE(Lit("AchievementsButton")) << "nothing won yet";

  GameController& game = Controller();
  game.StartLevel(0);
  ASSERT_TRUE(RunUntil([&] { return game.GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  RunUntil([] { return false; }, 1.1f);
  tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceGameWin);
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupWin>(); }, 8.0f)) << _messages.str();
  EXPECT_EQ(Player().achievementData[kFinishLevel], 1);
  EXPECT_EQ(tovan::BaseFrameworkView::DailyData().dailyQuestData[kFinishLevel], 1);
  EXPECT_TRUE(Lit("AchievementsButton")) << "the first milestone is reached";
  EXPECT_FALSE(Lit("QuestsButton")) << "no daily quest is finished";

  // Home, as the quit buttons go.
  Screens().ShowScreen(tovan::ScreenEnum::Home, false);
  game.Clear();
  game.QuitGameHandler();
  ASSERT_TRUE(RunUntil([] { return OnHome() && !Screens().popupManager->GetCurrentPopup(); }, 3.0f));
  EXPECT_TRUE(Lit("AchievementsButton"));
  ASSERT_TRUE(Button("AchievementsButton")->Click());
  ASSERT_TRUE(RunUntil([] { return Showing<tovan::PopupAchievement>(); }, 2.0f));
  EXPECT_FALSE(Lit("AchievementsButton")) << "visited";
  auto* list = Popup<tovan::PopupAchievement>();
  tovan::GenericQuestItemView* first = list->items[0].Get();
  ASSERT_EQ(first->State(), tovan::QuestState::Complete);
  const int gold = Player().gold.Value();
  ASSERT_TRUE(first->btnGet->Click());
  EXPECT_EQ(Player().achievementChecker[kFinishLevel], 1);
  auto* reward = Popup<tovan::PopupShowReward>();
  ASSERT_TRUE(RunUntil([&] { return reward->IsShowing(); }, 3.0f));
  ASSERT_TRUE(RunUntil([&] { return !reward->IsShowing(); }, 8.0f));
  EXPECT_EQ(Player().gold.Value(), gold + 100);
  EXPECT_EQ(first->State(), tovan::QuestState::InProgress) << "the next milestone is 5 wins";
}

}  // namespace
}  // namespace Mobrix
