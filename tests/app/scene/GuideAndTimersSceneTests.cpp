// The game's scene places the countdowns of the timed offer and of the day event, the achievements' milestone bar
// and the home screen's navigation guide where their screens use them, and each works there.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/MetaGameLook.h"
#include "economy/meta/CountDownView.h"
#include "economy/meta/NavigationManager.h"
#include "economy/quests/AchievementProgressBar.h"
#include "economy/quests/PopupDailyQuest.h"
#include "economy/quests/PopupEvent.h"
#include "economy/rewards/PopupShowReward.h"
#include "economy/shop/PopupOffer.h"
#include "economy/shop/PopupShop.h"
#include "game/puzzle/MetaGameKeys.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/screens/BaseScreen.h"

namespace Mobrix {
namespace {

// The tests open the scene's popups through the home screen's own buttons and look up their parts
// by object name, so renaming such an object breaks them. Shared helpers bring the game to a clear
// home screen on a fixed date, open a popup and wait for its type, or wait for a countdown to
// tick. What a timed view or milestone shows depends on the date and on the levels won, so each
// test sets these up before it opens anything.
class GuideAndTimers : public scenetest::LaunchedScene {
 protected:
  /// A run at noon of 10 January 2026 (the settings' January event), home with nothing over it.
  void LaunchHome() {
    Launch(3, GameScene::Build);
    // The clock is set before the scene is run on to the home screen, so what depends on the date
    // there does not follow the day on which the test is run.
    engine::Clock::SetNow(engine::DateTime(2026, 1, 10, 12, 0, 0));
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
    // Popups that came up by themselves are closed, as later steps take the current popup to be
    // the one they opened.
    ASSERT_TRUE(CloseWhatShows());
  }
  static engine::Transform* Home() { return Screens().startScreen->transform(); }
  /// One level won, home again, the achievements popup open on its milestone bar.
  void OpenMilestoneBar(tovan::AchievementProgressBar*& bar) {
    LaunchHome();
    ASSERT_TRUE(WinLevel(0)) << _messages.str();
    ASSERT_TRUE(GoHome());
    ASSERT_TRUE(Opens<tovan::PopupAchievement>("AchievementsButton"));
    bar = Current()->gameObject()->GetComponentInChildren<tovan::AchievementProgressBar>(true);
    ASSERT_NE(bar, nullptr);
  }
  template <class P>
  bool Opens(const std::string& button) {
    engine::Transform* found = Home()->Find(button);
    // A missing button, a refused click and a popup of another type after 3 s all give false, so
    // callers need just one assertion.
    return found && found->gameObject()->GetComponent<engine::ui::Button>()->Click() &&
           RunUntil([] { return dynamic_cast<P*>(Current()) != nullptr; }, 3.0f);
  }
  /// The countdown below `view`, once it ticks with its time written.
  bool Ticking(engine::Transform* view) {
    engine::Transform* found = view ? view->Find("CountDown") : nullptr;
    auto* countDown = found ? found->gameObject()->GetComponent<tovan::CountDownView>() : nullptr;
    // Ticking is not enough, since the text could still be blank. The time itself is not compared,
    // only that one is written.
    return countDown && RunUntil([&] { return countDown->IsTicking() && !countDown->txt->text().empty(); }, 2.0f);
  }
};

TEST_F(GuideAndTimers, TheTimedOffersViewCountsDownToTheOffersEnd) {
  LaunchHome();
  const tovan::Offer* offer =
      tovan::RootView::rootView()->ShopDatabase()->GetOffer(static_cast<int>(ShopItemKey::WeekendPack));
  ASSERT_NE(offer, nullptr);
  // The offer is made active before its button is used, so that there is an end to count down to.
  offer->ActiveOffer();
  ASSERT_TRUE(GoHome());
  ASSERT_TRUE(Opens<tovan::PopupOffer>("OfferButton"));
  // The popup's view for an offer is found by the name of the offer's key.
  EXPECT_TRUE(Ticking(Current()->transform()->Find(engine::EnumName(ShopItemKey::WeekendPack))));
}

TEST_F(GuideAndTimers, TheDayEventCountsDownOnItsButtonAndOnItsTrack) {
  LaunchHome();
  ASSERT_TRUE(WinLevel(10)) << _messages.str();
  ASSERT_TRUE(GoHome());
  ASSERT_TRUE(Home()->Find("EventButton")->gameObject()->activeSelf());
  // The button's countdown is checked while home is still clear, and the track's own one after the
  // popup has opened.
  EXPECT_TRUE(Ticking(Home()->Find("EventButton")));
  ASSERT_TRUE(Opens<tovan::PopupEvent>("EventButton"));
  EXPECT_TRUE(Ticking(Current()->transform()->Find("EventTrack")));
}

TEST_F(GuideAndTimers, TheAchievementsMilestoneBarShowsTheWonLevels) {
  tovan::AchievementProgressBar* bar = nullptr;
  // A failed assertion inside the helper only leaves the helper; this wrapper ends the test as
  // well, so it cannot go on with a null bar.
  ASSERT_NO_FATAL_FAILURE(OpenMilestoneBar(bar));
  ASSERT_NE(bar->Achievement(), nullptr) << "the settings' achievement of won levels";
  engine::Transform* value = bar->transform()->Find("Progress/Value");
  ASSERT_NE(value, nullptr);
  // The number is waited for, as it need not be written in the moment the popup opens.
  EXPECT_TRUE(RunUntil([&] { return value->gameObject()->GetComponent<engine::ui::Text>()->text() == "1"; }, 2.0f))
      << value->gameObject()->GetComponent<engine::ui::Text>()->text();
}

TEST_F(GuideAndTimers, TheMilestoneBarMarksEachMilestoneWithItsTargetRewardAndState) {
  tovan::AchievementProgressBar* bar = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenMilestoneBar(bar));
  // A missing object returns its path as text, so the failed comparison names what was not found.
  const auto textAt = [bar](const std::string& path) {
    engine::Transform* found = bar->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<engine::ui::Text>()->text() : "(none at " + path + ")";
  };
  // The colour is read anew at each call, so the same lambda serves before and after the claim.
  const auto colourOf = [bar](int mark) {
    engine::Transform* found = bar->transform()->Find("Marks/Mark" + std::to_string(mark) + "/State");
    return found ? found->gameObject()->GetComponent<engine::ui::Image>()->color() : engine::Color::clear();
  };
  // The settings' achievement of won levels: one level, five, ten and twenty-five.
  struct Mark {
    std::string target;
    std::string reward;
  };
  const std::vector<Mark> marks{{"1", "+100"}, {"5", "+200"}, {"10", "+10"}, {"25", "+20"}};
  // The sizes must agree before the loop starts, because it takes the number of marks from the
  // expected list.
  ASSERT_EQ(bar->finishStateBindings.size(), marks.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const std::string mark = "Marks/Mark" + std::to_string(i);
    EXPECT_EQ(textAt(mark + "/State/Target"), marks[i].target) << mark;
    EXPECT_EQ(textAt(mark + "/Reward/Text"), marks[i].reward) << mark;
  }
  EXPECT_EQ(colourOf(0), SceneLook::kClaimReady) << "one level won: the first milestone is ready";
  // With one level won, the target of 1 is met while 5, 10 and 25 are not, so marks 1 to 3 stay
  // open.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(colourOf(i), SceneLook::kClaimOpen) << "milestone " << i << " not yet met";

  // The first button belongs to mark 0, the only milestone that can be claimed now.
  ASSERT_TRUE(bar->takeButtons.front()->Click());
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupShowReward*>(Current()) != nullptr; }, 3.0f));
  // The reward popup covers the achievements first. The colours are read only once the
  // achievements are back on top, which is why this wait is the longer one.
  ASSERT_TRUE(RunUntil([] { return dynamic_cast<tovan::PopupAchievement*>(Current()) != nullptr; }, 8.0f));
  EXPECT_EQ(colourOf(0), SceneLook::kClaimTaken) << "claimed";
  // Claiming one milestone must leave the next as it was.
  EXPECT_EQ(colourOf(1), SceneLook::kClaimOpen);
}

TEST_F(GuideAndTimers, TheHomeScreenAsksTheNavigationGuideWhichTheGameKeepsIdle) {
  LaunchHome();
  tovan::NavigationManager* guide = tovan::NavigationManager::Instance();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->transform()->parent(), Home());
  EXPECT_FALSE(guide->IsOnNavigation());
  // An idle guide has no current step and reports -1.
  EXPECT_EQ(guide->Current(), -1) << "the game lets no guide run";
  ASSERT_TRUE(Opens<tovan::PopupShop>("ShopButton")) << "its step, the shop button, still opens the shop";
}

}  // namespace
}  // namespace Mobrix
