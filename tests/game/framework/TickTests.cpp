// The one-second play tick: only valid seconds count; the navigation hint, the idle hint and the ad break with its
// real-time countdown dialog.
#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

// Checks the one-second tick behind the play time, both hints and the ad break. Start builds a
// scene with chosen ad bounds, marks the tutorial finished and begins play; RunFor then moves the
// clock, and the counters are compared after whole seconds. Those counters restart on different
// events: UpdateActionTime for the navigation hint, a press, release or continue for the idle
// hint, and the dialog for the ad break. The last test builds its own scene because it needs
// navigation switched off from the start.
class TickTest : public GameFixture {
 protected:
  // The default bounds of 100000 seconds lie far past the length of the tests here, so an ad break
  // comes only where a test passes its own. They are set before Build.
  void Start(int adFrom = 100000, int adTo = 100000) {
    remoteDefaults = {{"ad_break_random_from", adFrom}, {"ad_break_random_to", adTo}};
    Build([](testkit::RootScene& s) {
      s.setting->time.delayStartInput = 0.1f;
      s.setting->adBreakReward = tovan::Product(tovan::Quantity::Gold, 25);
    });
    Load();
    Player().tutorialStep = -1;
    PlayAndBuild();
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  int PlaySeconds() { return game().GetPlayTime(); }
  void PressAndRelease() {
    engine::Input::Down({5.0f, 5.0f});
    Step();
    engine::Input::Up();
    Step();
  }
};

}  // namespace

TEST_F(TickTest, OnlySecondsOfValidPlayCount) {
  Start();
  RunFor(3.0f);
  EXPECT_EQ(PlaySeconds(), 3);
  struct Blocker {
    const char* name;
    std::function<void(TickTest&, bool)> set;
  };
  const Blocker blockers[] = {
      {"pause", [](TickTest&, bool on) { tovan::BaseView::Pause().SetValue(on); }},
      {"board busy", [](TickTest& t, bool on) { t.game().BoardBusy.SetValue(on); }},
      {"input disabled", [](TickTest& t, bool on) { t.game().SetDisableInput(on); }},
      {"pause moving", [](TickTest& t, bool on) { t.root().pauseMoving = on; }},
      {"popup",
       [](TickTest& t, bool on) {
         if (on) {
           t.popups->ShowPopup<tovan::PopupShop>(0, tovan::WhenPopupClose::Close, std::nullopt);
         } else {
           std::ignore = t.popups->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {});
         }
       }},
  };
  // Each blocker holds for 4 seconds that add nothing, then 2 free seconds add 2. Five blockers
  // bring the count to 3 + 10 = 13, short of the 16 at which the navigation hint would stop it.
  int expected = 3;
  for (const Blocker& blocker : blockers) {
    blocker.set(*this, true);
    RunFor(4.0f);
    EXPECT_EQ(PlaySeconds(), expected) << blocker.name;
    EXPECT_EQ(game().SecondsFromLastAction(), expected) << blocker.name;
    blocker.set(*this, false);
    RunFor(2.0f);
    expected += 2;
    EXPECT_EQ(PlaySeconds(), expected) << blocker.name;
  }
}

TEST_F(TickTest, TheNavigationHintComesOnTheSixteenthCountedSecondAndStaysUntilCleared) {
  Start();
  RunFor(15.0f);
  EXPECT_EQ(game().CurrentNavigation(), -1);
  // Input alone leaves the navigation count running, so the hint still comes after 15 + 1 seconds;
  // UpdateActionTime is what clears it further down.
  PressAndRelease();
  RunFor(1.0f);
  const int hint = game().CurrentNavigation();
  EXPECT_GE(hint, 0) << "a move does not restart the count";
  EXPECT_LE(hint, 2);
  RunFor(5.0f);
  EXPECT_EQ(game().CurrentNavigation(), hint);
  EXPECT_EQ(game().SecondsFromLastAction(), 16) << "no counting while the hint shows";
  game().UpdateActionTime();
  EXPECT_EQ(game().CurrentNavigation(), -1);
  EXPECT_EQ(game().SecondsFromLastAction(), 0);
}

TEST_F(TickTest, TheIdleHintComesAfterTenSecondsWithoutAPressOrRelease) {
  Start();
  RunFor(9.0f);
  EXPECT_FALSE(game().IsHintIdleShown());
  RunFor(1.0f);
  EXPECT_TRUE(game().IsHintIdleShown());
  engine::Input::Down({5.0f, 5.0f});
  Step();
  EXPECT_FALSE(game().IsHintIdleShown()) << "a press hides it";
  // The pointer stays down for these ten seconds with no new press or release, so the wait runs
  // its full length again.
  RunFor(10.0f);
  EXPECT_TRUE(game().IsHintIdleShown()) << "holding is no press";
  engine::Input::Up();
  Step();
  EXPECT_FALSE(game().IsHintIdleShown()) << "a release hides it";
  EXPECT_EQ(game().WaitForHintIdle(), 0);

  RunFor(10.0f);
  ASSERT_TRUE(game().IsHintIdleShown());
  game().HandlerContinue();
  EXPECT_FALSE(game().IsHintIdleShown()) << "a continue resets the idle hint";
  EXPECT_EQ(game().WaitForHintIdle(), 0);
}

TEST_F(TickTest, NoIdleHintAfterABoardLoseUntilTheNextGame) {
  Start();
  RunFor(10.0f);
  ASSERT_TRUE(game().idleHintOn);
  game().HandlerBoardLose();
  EXPECT_FALSE(game().idleHintOn);
  // The wait counts up toward 10; from INT_MIN, about -2.1 billion, that would take some 68 years
  // of play.
  EXPECT_EQ(game().WaitForHintIdle(), INT_MIN) << "no idle hint can come before the next game";
  game().CheckHintIdle();
  EXPECT_FALSE(game().idleHintOn);
  RunFor(1.0f);
  game().HandlerButtonPlay(false);
  RunFor(0.25f);
  EXPECT_EQ(game().WaitForHintIdle(), 0);
}

TEST_F(TickTest, TheAdBreakComesAfterExactlyTheDrawnSecondsAndCountsDownInRealSeconds) {
  // Equal bounds leave the draw a single result, 20.
  Start(20, 20);
  adsNetwork->interstitialReady = true;
  EXPECT_EQ(game().SecondsToAdBreak(), 20);
  RunFor(19.0f);
  EXPECT_FALSE(adBreak->gameObject()->activeSelf());
  RunFor(1.0f);
  ASSERT_TRUE(adBreak->gameObject()->activeSelf()) << "the twentieth counted second";
  EXPECT_TRUE(tovan::BaseView::Pause().Value());
  EXPECT_EQ(game().SecondsFromAdBreak(), 0);
  SetTimeScale(0.0f);
  // This offset puts the reads at 0.5, 1.5, 2.5 and 3.5 seconds, in the middle of each count
  // rather than on its edge, where one frame more or less could change the number.
  RunFor(0.5f);
  std::vector<int> counts;
  for (int second = 0; second < 4; ++second) {
    counts.push_back(adBreak->Count());
    RunFor(1.0f);
  }
  EXPECT_EQ(counts, (std::vector<int>{3, 2, 1, 0})) << "one real second each, with time stopped";
  EXPECT_FALSE(adBreak->gameObject()->activeSelf());
  SetTimeScale(1.0f);
  EXPECT_EQ(adsNetwork->shownPlacements, (std::vector<std::string>{"ad_break"}));
  EXPECT_EQ(Player().gold.Value(), 25);
  EXPECT_FALSE(tovan::BaseView::Pause().Value());
  EXPECT_EQ(Player().logEachGame[3], 1) << "the interstitial counts in the per-game counters";
  EXPECT_EQ(PlaySeconds(), 20) << "no counting while the dialog shows";
}

TEST_F(TickTest, TheAdBreakWaitsForAnInterstitial) {
  Start(5, 5);
  // The count runs on past its limit of 5 instead of restarting, so the dialog can come on the
  // next counted second once an ad is ready.
  RunFor(7.0f);
  EXPECT_EQ(game().SecondsFromAdBreak(), 7);
  EXPECT_FALSE(adBreak->gameObject()->activeSelf()) << "no interstitial ready";
  adsNetwork->interstitialReady = true;
  RunFor(1.0f);
  EXPECT_TRUE(adBreak->gameObject()->activeSelf()) << "the first later second with one";
}

TEST_F(TickTest, WithoutTheDialogTheAdBreakCountRestartsWithAnError) {
  Start(3, 3);
  adsNetwork->interstitialReady = true;
  // Removed after Start, so the count is already running when the dialog turns out to be missing
  // at second 3.
  engine::Object::DestroyImmediate(adBreak->gameObject());
  RunFor(3.0f);
  EXPECT_EQ(log().Count("tovan : not contains DialogAdBreak"), 1);
  EXPECT_EQ(game().SecondsFromAdBreak(), 0);
}

TEST_F(TickTest, RemoteAdBreakBoundsBelowZeroReadAsZero) {
  Start(-50, -10);
  EXPECT_EQ(game().SecondsToAdBreak(), 0);
  EXPECT_EQ(tovan::BaseGameControllerNavi::RandomAdBreak(), tovan::Point(0, 0));
}

TEST_F(TickTest, WithNavigationOffNothingCounts) {
  Build([](testkit::RootScene& s) {
    s.setting->time.delayStartInput = 0.1f;
    static_cast<tiles::TileGame*>(s.gameController)->turnNavigation = false;
  });
  Load();
  Player().tutorialStep = -1;
  PlayAndBuild();
  adsNetwork->interstitialReady = true;
  // Twenty seconds go past both the 10 of the idle hint and the 16 of the navigation hint, so
  // their absence comes from the switch.
  RunFor(20.0f);
  EXPECT_EQ(PlaySeconds(), 0);
  EXPECT_EQ(game().CurrentNavigation(), -1);
  EXPECT_FALSE(game().IsHintIdleShown());
}

}  // namespace gametest
