// The concrete popups and the end-of-level buttons on a popup host: the developer entry code, the confirmation,
// the win count-up, the forwarded parameter, the rate prompt on rate levels, and the next-level prompts that end
// in an unpaused next level.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/binding/buttons/RecordingAds.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/dialogs/GameActionEventByRemoteScript.h"
#include "ui/popups/EndOfLevelButtons.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupAction.h"
#include "ui/popups/PopupCustomByIndex.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/PopupWin.h"

namespace popuptest {

using tovan::GameActionEvent;
using tovan::WhenPopupClose;

/// Counts the idle-time restarts.
class IdleController : public testkit::TestGameController {
 public:
  TOVAN_TYPE(IdleController, testkit::TestGameController)
  int idleRestarts = 0;
  // Does nothing but count, so a test sees exactly how often a popup asked for the restart.
  void UpdateActionTime() override { ++idleRestarts; }
};

/// Counts the plays and resets its popup gives it.
class CountedTween : public tovan::BaseTweenScript {
 public:
  TOVAN_TYPE(CountedTween, tovan::BaseTweenScript)
  int plays = 0;
  int resets = 0;
  void Tween() override { ++plays; }
  void ResetTween() override { ++resets; }
};

// Keeps one of each popup under the scene's popup host and records the game commands in
// `commands`. Tests show a popup through the manager or press a button, then read the popup, the
// commands and the shared pause flag. The manager refuses a popup that is shown again within about
// a second, which is why tests let 1.1 s pass between two shows of the same one. A command waiting
// for a prompt to close goes out a frame later, so the checks run two frames first.
class ConcretePopups : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::BuildWith<IdleController>([this](testkit::RootScene& s) {
      // The scene's own ads object is removed before the recording one takes its place, and
      // `s.ads` is set anew so that it doesn't keep pointing at the destroyed object.
      engine::Object::DestroyImmediate(s.ads);
      ads = engine::GameObject::Create("RecordingAds", s.root->transform())->AddComponent<buttontest::RecordingAds>();
      s.ads = ads;
      rate = Add<tovan::PopupRateUs>(s, "Rate");
      rate->close = engine::GameObject::Create("Close", rate->transform())->AddComponent<engine::ui::Button>();
      pause = Add<tovan::PopupPause>(s, "Pause");
      noAds = Add<tovan::PopupNoAds>(s, "NoAds");
      test = Add<tovan::PopupTest>(s, "Test");
      // Three different keys, so that Remaining shows at a glance how far an entry has come and
      // whether it has restarted.
      test->password = {4, 2, 7};
      content = engine::GameObject::Create("Content", test->transform());
      locked = engine::GameObject::Create("Locked", test->transform());
      // These two are opposites: the first is active once the code is complete, the second until
      // then.
      test->activeWhenFill = content;
      test->activeWhenNotFill = locked;
      action = Add<tovan::PopupAction>(s, "Action");
      action->btnYes = engine::GameObject::Create("Yes", action->transform())->AddComponent<engine::ui::Button>();
      action->btnNo = engine::GameObject::Create("No", action->transform())->AddComponent<engine::ui::Button>();
      win = Add<tovan::PopupWin>(s, "Win");
      win->earnedCoin = engine::GameObject::Create("Earned", win->transform())->AddComponent<tovan::TweenDisplayText>();
      win->coinText = engine::GameObject::Create("Coins", win->transform())->AddComponent<tovan::TweenDisplayText>();
      win->gemText = engine::GameObject::Create("Gems", win->transform())->AddComponent<tovan::TweenDisplayText>();
      coinUp = engine::GameObject::Create("CoinUp", win->transform())->AddComponent<CountedTween>();
      // The win popup resets this tween when it is shown and plays it when the coins count up, and
      // the two counters tell these moments apart.
      win->tweenOnCoinUp = {coinUp};
      custom = Add<tovan::PopupCustomByIndex>(s, "Custom");
      shown = engine::GameObject::Create("Shown", custom->transform())->AddComponent<bindingtest::Shown>();
      custom->bindings = {shown};
    });
    manager = scene->popupManager;
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
    // Subscribed after the first Step, so commands sent while the scene starts up are not in the
    // list.
    subscription = tovan::SubjectController::GameActionEvent().Subscribe(
        [this](GameActionEvent event) { commands.push_back(event); });
  }
  void TearDown() override {
    // The callback holds `this` and writes to `commands`, so it is cut off before the rest of the
    // fixture is torn down.
    subscription.Dispose();
    EngineFixture::TearDown();
  }
  /// A popup under the popup host, hidden until shown.
  template <class P>
  static P* Add(testkit::RootScene& s, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name, s.popupManager->transform());
    // Switched off before the popup is added, the other way round from adding first, so the popup
    // is not on an active object until it is shown.
    object->SetActive(false);
    return object->AddComponent<P>();
  }
  template <class P>
  P* Show(const std::optional<tovan::CustomParameter>& parameter = std::nullopt) {
    // Goes through the manager, so the duplicate guard and the popup's own show steps apply here,
    // unlike with a bare SetActive.
    return manager->ShowPopup<P>(0, WhenPopupClose::Close, parameter);
  }
  tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }
  // The cast is valid because SetUp builds the scene with an IdleController.
  IdleController& Controller() { return static_cast<IdleController&>(*scene->controller); }
  /// A rate-then-command button sending `command`, on a rate level played once.
  tovan::CustomGameActionRateUsButton* RateButtonOnRateLevel(GameActionEvent command) {
    // Level 5 with one play is a pair that makes the button prompt. A caller that wants no prompt
    // raises the play count to 2 afterwards.
    Player().currentLevel.SetValue(5);
    Player().levelPlayTimes.Set(5, 1);
    engine::ConstructionScope scope;
    auto* button = engine::GameObject::Create("Rate button")->AddComponent<tovan::CustomGameActionRateUsButton>();
    button->action = command;
    return button;
  }

  std::unique_ptr<testkit::RootScene> scene;
  tovan::PopupManager* manager = nullptr;
  buttontest::RecordingAds* ads = nullptr;
  tovan::PopupRateUs* rate = nullptr;
  tovan::PopupPause* pause = nullptr;
  tovan::PopupNoAds* noAds = nullptr;
  tovan::PopupTest* test = nullptr;
  engine::GameObject* content = nullptr;
  engine::GameObject* locked = nullptr;
  tovan::PopupAction* action = nullptr;
  tovan::PopupWin* win = nullptr;
  CountedTween* coinUp = nullptr;
  tovan::PopupCustomByIndex* custom = nullptr;
  bindingtest::Shown* shown = nullptr;
  std::vector<GameActionEvent> commands;
  rx::Disposable subscription;
};

TEST_F(ConcretePopups, TheEntryCodeRestartsOnAWrongKeyAndUnlocksTheDeveloperContent) {
  Show<tovan::PopupTest>();
  EXPECT_FALSE(content->activeSelf());
  EXPECT_TRUE(locked->activeSelf());
  // The 4 leaves 2 and 7 to enter. The 9 is not the 2 that is due, so all three keys are needed
  // again.
  test->AddCharacter(4);
  test->AddCharacter(9);
  EXPECT_EQ(test->Remaining(), (std::vector<int>{4, 2, 7})) << "a wrong key restarts the entry";
  for (int key : {4, 2, 7}) test->AddCharacter(key);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_FALSE(locked->activeSelf());
  EXPECT_EQ(tovan::RootView::testEnable().Value(), 1);
}

TEST_F(ConcretePopups, AConfirmationRunsItsActionAfterTheDelayOnlyOnYes) {
  int runs = 0;
  Show<tovan::PopupAction>()->SetAction([&runs] { ++runs; }, 0.5f);
  action->btnNo->Click();
  // 1.2 s is well past the 0.5 s delay, so an action started by No would have run by now.
  RunFor(1.2f);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(action->gameObject()->activeSelf());

  // Keeps the second show clear of the manager's duplicate guard.
  RunFor(1.1f);
  Show<tovan::PopupAction>()->SetAction([&runs] { ++runs; }, 0.5f);
  // The popup is gone at once, but its action comes 0.5 s later and has to outlast the deactivated
  // object. It is looked for at 0.25 s, too early, and at 0.75 s, when it has run exactly once.
  action->btnYes->Click();
  EXPECT_FALSE(action->gameObject()->activeSelf());
  RunFor(0.25f);
  EXPECT_EQ(runs, 0) << "the action waits its delay";
  RunFor(0.5f);
  EXPECT_EQ(runs, 1);
}

TEST_F(ConcretePopups, TheWinPopupCountsTheEarnedCoinsIntoTheGold) {
  Player().gold.SetValue(100);
  Player().gem.SetValue(7);
  win->TestShowScore(40);
  EXPECT_TRUE(win->gameObject()->activeSelf());
  EXPECT_EQ(win->earnedCoin->displayValue, 40);
  EXPECT_EQ(win->gemText->displayValue, 7);
  EXPECT_EQ(coinUp->resets, 1);
  RunFor(0.9f);
  EXPECT_EQ(win->earnedCoin->displayValue, 40) << "the earned coins wait a second";
  EXPECT_EQ(coinUp->plays, 0);
  // 1.9 s after the show the count is over: the earned coins went from 40 to 0 while the coin text
  // went from 100 to 140. Only the display has moved, as the player's gold is still 100.
  RunFor(1.0f);
  EXPECT_EQ(win->earnedCoin->displayValue, 0);
  EXPECT_EQ(win->coinText->displayValue, 140);
  EXPECT_EQ(coinUp->plays, 1) << "the coin-up tweens play as the coins count into the gold";

  // Coins granted as the popup shows end the count on the gold they made, not counted twice.
  RunFor(1.1f);
  win->TestShowScore(30);
  // This takes the gold from 100 to 130 after the show. Adding the 30 earned coins to that once
  // more would end the count at 160.
  Player().gold.SetValue(Player().gold.Value() + 30);
  RunFor(2.0f);
  EXPECT_EQ(win->coinText->displayValue, 130);
}

TEST_F(ConcretePopups, ACustomPopupForwardsItsParameter) {
  tovan::CustomParameter parameter;
  parameter.intValue = 6;
  Show<tovan::PopupCustomByIndex>(parameter);
  // A single entry is expected, so the parameter has to reach the binding once and not again on
  // activation.
  EXPECT_EQ(shown->values, (std::vector<int>{6}));
}

TEST_F(ConcretePopups, TheRateButtonAsksOnlyOnARateLevelPlayedOnce) {
  struct Case {
    int level;
    int plays;
    bool asks;
  };
  // The first two cases miss one condition each: level 5 was played twice, and level 7 is not a
  // rate level. The prompting case comes last because it leaves the popup open.
  for (const Case& c : {Case{5, 2, false}, Case{7, 1, false}, Case{5, 1, true}}) {
    commands.clear();
    Player().currentLevel.SetValue(c.level);
    Player().levelPlayTimes.Set(c.level, c.plays);
    auto* button = [] {
      engine::ConstructionScope scope;
      auto* b = engine::GameObject::Create("Rate button")->AddComponent<tovan::CustomGameActionRateUsButton>();
      b->action = GameActionEvent::Hint;  // the controller itself may prompt for a rating on Retry
      return b;
    }();
    // The scope closed when the lambda returned, so the click reaches a button whose action was
    // set during construction.
    button->OnClick();
    EXPECT_EQ(rate->gameObject()->activeSelf(), c.asks) << c.level << " " << c.plays;
    EXPECT_EQ(commands.empty(), c.asks) << "without the prompt the command goes at once";
    EXPECT_EQ(rate->HasCloseOverride(), c.asks);
  }
}

TEST_F(ConcretePopups, ARemoteChoiceReplacesTheRateButtonsCommand) {
  tovan::CustomGameActionRateUsButton* button = RateButtonOnRateLevel(GameActionEvent::Hint);
  // Two plays keep the prompt away, so each click sends its command directly.
  Player().levelPlayTimes.Set(5, 2);
  auto* remote = engine::GameObject::Create("Next or quit")->AddComponent<tovan::GameActionEventByRemoteScript>();
  button->overrideAction = remote;
  // The setting has not been written yet, which counts as off and gives Quit. The button's own
  // Hint is sent by neither click.
  button->OnClick();
  engine::PlayerPrefs::SetInt("next_or_quit", 1);
  button->OnClick();
  EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::Quit, GameActionEvent::NextGame}))
      << "off quits, on goes to the next level";
}

TEST_F(ConcretePopups, TheNextLevelButtonAsksForItsInterstitialThenGoesOnAtOnce) {
  // Marks the rating as already asked, so that no prompt can hold the command back.
  tovan::PlayerPrefInt("next_game_rated", 0).SetBoolValue(true);
  auto* button = [] {
    engine::ConstructionScope scope;
    auto* b = engine::GameObject::Create("Next")->AddComponent<tovan::CustomNextGameButton>();
    b->showInters = true;
    b->conditionLevel = false;
    return b;
  }();
  button->OnClick();
  // No frame runs between the click and these checks: one interstitial is requested, and the
  // command goes out without waiting for its outcome.
  EXPECT_EQ(ads->requests, (std::vector<bool>{false}));
  EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::NextGame}));
}

TEST_F(ConcretePopups, TheRatePopupsCloseButtonRunsTheTakeOverForOneShowOnly) {
  RateButtonOnRateLevel(GameActionEvent::Hint)->OnClick();
  ASSERT_TRUE(rate->HasCloseOverride());
  // The click sends the held Hint but does not close the popup; that takes the explicit Close
  // further down. The two frames in between give a delayed close time to show itself.
  rate->close->Click();
  EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::Hint}));
  RunFrames(2);
  EXPECT_TRUE(rate->gameObject()->activeSelf()) << "the take-over replaces the close";

  rate->Close();
  // Waits out the duplicate guard as well, so the plain show that follows is not refused.
  RunFor(1.1f);
  EXPECT_FALSE(rate->gameObject()->activeSelf());
  EXPECT_FALSE(rate->HasCloseOverride()) << "the close ends the take-over";

  commands.clear();
  // Shown without the button this time, so nothing may be left of the earlier take-over: the same
  // click now closes the popup and sends no command.
  Show<tovan::PopupRateUs>();
  EXPECT_FALSE(rate->HasCloseOverride()) << "a plain show carries no take-over";
  rate->close->Click();
  RunFrames(2);
  EXPECT_TRUE(commands.empty());
  EXPECT_FALSE(rate->gameObject()->activeSelf()) << "the base close button closes the popup";
}

TEST_F(ConcretePopups, ThePauseAndDeveloperPopupsActOnTheirShowNotOnAnActivation) {
  pause->gameObject()->SetActive(true);
  pause->gameObject()->SetActive(false);
  EXPECT_EQ(Controller().idleRestarts, 0) << "activated by hand, not shown";
  Show<tovan::PopupPause>();
  EXPECT_EQ(Controller().idleRestarts, 1);

  test->skipPassword = true;
  // The content starts out active, so it is switched off by hand; otherwise an unlock could not be
  // told from the starting state.
  content->SetActive(false);
  // With the code skipped, a bare activation still must not unlock anything. The same popup is
  // then switched off again and shown through the manager, which does.
  test->gameObject()->SetActive(true);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_EQ(tovan::RootView::testEnable().Value(), 0);
  test->gameObject()->SetActive(false);
  Show<tovan::PopupTest>();
  EXPECT_TRUE(content->activeSelf()) << "the show skips the code";
  EXPECT_EQ(tovan::RootView::testEnable().Value(), 1);
}

TEST_F(ConcretePopups, TheNextLevelButtonAsksOnceThenGoesOnUnpausedAfterTheClose) {
  // Read from the remote configuration instead of written as a number, so the test follows
  // whichever level is configured there.
  const int rateLevel =
      static_cast<int>(tovan::RemoteConfigHelper::GetValueInt(tovan::RemoteConfigKey::game_play_level_pass_to_rate));
  auto* button = [] {
    engine::ConstructionScope scope;
    return engine::GameObject::Create("Next")->AddComponent<tovan::CustomNextGameButton>();
  }();
  Player().currentLevel.SetValue(rateLevel);
  button->OnClick();
  EXPECT_TRUE(rate->gameObject()->activeSelf());
  EXPECT_TRUE(tovan::BaseView::Pause().Value());
  EXPECT_TRUE(commands.empty());
  // While the prompt is up, it holds back the command and keeps the game paused. Both are released
  // after the close, within the two frames.
  rate->Close();
  RunFrames(2);
  EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::NextGame}));
  EXPECT_FALSE(tovan::BaseView::Pause().Value()) << "the next level starts unpaused";

  commands.clear();
  // Runs past the duplicate guard, so that a missing prompt below comes from the earlier asking
  // and not from a refused repeat.
  RunFor(1.1f);
  // The level is set again so that the second click meets the same condition as the first,
  // whatever NextGame did in between.
  Player().currentLevel.SetValue(rateLevel);
  button->OnClick();
  EXPECT_FALSE(rate->gameObject()->activeSelf()) << "asked once for the installation";
  EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::NextGame}));
}

TEST_F(ConcretePopups, ARatePromptTheDuplicateGuardRefusesLetsTheButtonsCommandGoAtOnce) {
  struct Case {
    const char* button;
    std::function<void()> press;
    GameActionEvent command;
  };
  const int rateLevel =
      static_cast<int>(tovan::RemoteConfigHelper::GetValueInt(tovan::RemoteConfigKey::game_play_level_pass_to_rate));
  // The two buttons decide by different conditions whether to prompt, but both ask for the same
  // rate popup, so each has to deal with a refusal of its own.
  const Case cases[] = {
      {"next level",
       [&] {
         Player().currentLevel.SetValue(rateLevel);
         engine::ConstructionScope scope;
         engine::GameObject::Create("Next")->AddComponent<tovan::CustomNextGameButton>()->OnClick();
       },
       GameActionEvent::NextGame},
      {"rate then command", [&] { RateButtonOnRateLevel(GameActionEvent::Hint)->OnClick(); }, GameActionEvent::Hint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    commands.clear();
    // Showing the popup here and closing it at once gives the guard a recent show to object to.
    // The press then asks for the same popup and gets none, so waiting for its close would hold
    // the command for good.
    Show<tovan::PopupRateUs>();
    manager->CloseAllPopUpInstant();  // shown and gone within the guard's second
    c.press();
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    EXPECT_EQ(commands, (std::vector<GameActionEvent>{c.command})) << "nothing waits on an unseen prompt";
    EXPECT_FALSE(tovan::BaseView::Pause().Value());
    // Lets the guard run out; otherwise the show at the start of the next pass would be the one
    // refused.
    RunFor(1.1f);
  }
  EXPECT_FALSE(tovan::PlayerPrefInt("next_game_rated", 0).BoolValue()) << "the prompt is still to be seen";
}

TEST_F(ConcretePopups, TheNoAdsOfferShowsOnItsLevelsUnlessAdsWereRemoved) {
  // With the rating marked as asked, the no-ads offer is the one prompt left that the click can
  // bring up.
  tovan::PlayerPrefInt("next_game_rated", 0).SetBoolValue(true);
  auto* button = [] {
    engine::ConstructionScope scope;
    auto* b = engine::GameObject::Create("Next")->AddComponent<tovan::CustomNextGameButton>();
    b->popupNoAds = true;
    return b;
  }();
  // The pass with ads removed comes first: it opens nothing, so the second pass starts with no
  // popup up and no recent show for the guard to refuse.
  for (bool removed : {true, false}) {
    commands.clear();
    engine::PlayerPrefs::SetInt("NoAds", removed ? 1 : 0);
    // Set on each pass, so that a NextGame sent by the pass before cannot leave the second one on
    // another level.
    scene->controller->level = 10;
    button->OnClick();
    EXPECT_EQ(noAds->gameObject()->activeSelf(), !removed) << removed;
    EXPECT_EQ(commands.empty(), !removed) << removed;
    if (!removed) {
      EXPECT_TRUE(tovan::BaseView::Pause().Value());
      noAds->Close();
      EXPECT_TRUE(commands.empty()) << "the close action runs a frame after the close";
      RunFrames(2);
      EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::NextGame}));
      EXPECT_FALSE(tovan::BaseView::Pause().Value()) << "the next level starts unpaused";
    }
    RunFor(1.1f);
  }
}

}  // namespace popuptest
