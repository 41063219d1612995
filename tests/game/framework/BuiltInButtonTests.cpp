// The button base and the built-in buttons: the preamble, the command or controller call of every function with
// its click log, the level gate, the interstitial request and its excepted levels, and the remote toggle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/BuiltInButton.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/Analytics.h"
#include "tests/binding/buttons/RecordingAds.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/screens/HomeScreen.h"

namespace buttontest {

using tovan::BuiltInFunction;
using tovan::GameActionEvent;

/// Records the direct calls of the buttons, in order.
class RecordingController : public testkit::TestGameController {
 public:
  TOVAN_TYPE(RecordingController, testkit::TestGameController)
  std::vector<std::string> calls;
  // The retry flag goes into the recorded text, so a Play button that passed true would record
  // "play retry" and fail against the expected "play".
  void HandlerButtonPlay(bool retry) override { calls.push_back(retry ? "play retry" : "play"); }
  /// The quit order: pause lifted, time back and the home screen on display before the game is cleared.
  void Clear() override {
    // What the quit order has achieved is read inside the call, because a check after the click
    // could not tell whether the pause, the clock and the screen were set before or after the
    // clear.
    tovan::ScreenRoot* root = ScreenRoot();
    // The current screen must be non-null as well as equal to the resolved home screen. Without
    // that check, no screen on display and no home screen found would compare null with null and
    // count as home.
    const bool home = root && root->CurrentScreen() && root->CurrentScreen() == root->Resolve<tovan::HomeScreen>();
    calls.push_back(engine::Format("clear paused={0} scale={1} home={2}", tovan::BaseView::Pause().Value(),
                                   engine::Time::timeScale(), home));
  }
  void QuitGameHandler() override { calls.push_back("quit"); }
  void ClearMovesThenRestartGame() override { calls.push_back("clear moves"); }
};

// Swaps the scene's ads and game controller for recorders and listens on the command bus. A test
// can then tell the three outcomes of a click apart: a bus command in commands, a direct call in
// controller->calls and an interstitial request in ads->requests.
class BuiltInButtons : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = testkit::RootScene::Build([this](testkit::RootScene& s) {
      // The scene's own ads object is destroyed at once, before the recorder takes its place under
      // the root and in s.ads, so the two do not exist side by side.
      engine::Object::DestroyImmediate(s.ads);
      ads = engine::GameObject::Create("RecordingAds", s.root->transform())->AddComponent<RecordingAds>();
      s.ads = ads;
      controller = engine::GameObject::Create("RecordingController")->AddComponent<RecordingController>();
      s.root->gameController = controller;
      auto* home = engine::ui::RectTransform::Create("Home", s.screenRoot->transform())
                       ->gameObject()
                       ->AddComponent<tovan::HomeScreen>();
      s.screenRoot->screens.emplace_back(home);
    });
    // The kernel, then the analytics service, get ready.
    RunFor(2.0f);
    // Subscribing after the two seconds of start-up keeps commands published during that time out
    // of the record, so a test can expect commands to hold just what its own clicks sent.
    subscription = tovan::SubjectController::GameActionEvent().Subscribe(
        [this](GameActionEvent event) { commands.push_back(event); });
  }
  // The subscription ends before the engine is torn down, since its lambda writes to this fixture
  // and should receive nothing published during teardown.
  void TearDown() override {
    subscription.Dispose();
    EngineFixture::TearDown();
  }
  // Builds a button with its fields set while the construction scope is still open. The component
  // acts on those fields when the scope closes: an undefined function is refused there without any
  // click, as the last test shows. Setting Enum after Make returns would come too late for that
  // step.
  tovan::BuiltInButton* Make(BuiltInFunction function, const std::function<void(tovan::BuiltInButton&)>& set = {}) {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("Button");
    object->AddComponent<engine::ui::Button>();
    auto* button = object->AddComponent<tovan::BuiltInButton>();
    button->Enum = function;
    // Runs after Enum is assigned, so the callback can adjust any field, the function included.
    if (set) set(*button);
    return button;
  }
  std::unique_ptr<testkit::RootScene> scene;
  RecordingAds* ads = nullptr;
  // A plain pointer to a component that belongs to its game object; the fixture does not delete
  // it.
  RecordingController* controller = nullptr;
  std::vector<GameActionEvent> commands;
  rx::Disposable subscription;
};

// Each case starts paused with the clock at zero. The quit case therefore proves something when it
// expects paused=False and scale=1: the button itself must have lifted both before it called
// Clear.
TEST_F(BuiltInButtons, EachFunctionSendsItsCommandAndLogsTheSixFollowedClicks) {
  // One click and what it must cause. The value field matters for Retry, where true sends Retry
  // and false sends ForceRetry. A null clickLog means that no click event may be logged, while an
  // empty calls list means that the direct calls are not compared.
  struct Case {
    BuiltInFunction function;
    bool value;
    std::vector<GameActionEvent> commands;
    std::vector<std::string> calls;
    const char* clickLog;
  };
  const Case cases[] = {
      {BuiltInFunction::Pause, false, {GameActionEvent::Pause}, {}, nullptr},
      {BuiltInFunction::Resume, false, {GameActionEvent::Resume}, {}, nullptr},
      // With no popup to close, the retry restarts the level at once (the clear of the old game).
      {BuiltInFunction::Retry, true, {GameActionEvent::Retry}, {}, "Retry_clicked"},
      {BuiltInFunction::Retry, false, {GameActionEvent::ForceRetry}, {}, "Retry_clicked"},
      {BuiltInFunction::Undo, false, {GameActionEvent::Undo}, {}, "Undo_clicked"},
      {BuiltInFunction::NextGame, false, {GameActionEvent::NextGame}, {}, "NextGame_clicked"},
      {BuiltInFunction::Hint, false, {GameActionEvent::Hint}, {}, "Hint_clicked"},
      {BuiltInFunction::Play, false, {}, {"play"}, nullptr},
      {BuiltInFunction::QuitGame, false, {}, {"clear paused=False scale=1 home=True", "quit"}, nullptr},
      {BuiltInFunction::Surrender, false, {GameActionEvent::Surrender}, {}, "Surrender_clicked"},
      {BuiltInFunction::SkipTut, false, {GameActionEvent::SkipTutorial}, {}, "SkipTut_clicked"},
      {BuiltInFunction::ClearMoves, false, {}, {"clear moves"}, nullptr},
  };
  for (const Case& c : cases) {
    commands.clear();
    controller->calls.clear();
    // Set again for each case, because an earlier one, such as the quit, may have lifted the pause
    // and restarted the clock.
    tovan::BaseView::Pause().SetValue(true);
    engine::Time::SetTimeScale(0.0f);
    // The analytics list keeps growing from case to case, so its size before the click marks where
    // this case's events begin.
    const std::size_t eventsBefore = sdk::Analytics::Events().size();
    tovan::BuiltInButton* button = Make(c.function, [&](auto& b) { b.value = c.value; });
    // The click goes through the engine's button and not through OnClick, so the link between the
    // two components is tested as well.
    button->gameObject()->GetComponent<engine::ui::Button>()->Click();
    RunFrames(2);
    const std::string name = engine::EnumName(c.function);
    EXPECT_EQ(commands, c.commands) << name;
    // The bus commands set the game controller going on its own; only the direct calls are this button's.
    if (!c.calls.empty()) {
      EXPECT_EQ(controller->calls, c.calls) << name;
    }
    const auto events = sdk::Analytics::Events();
    std::vector<std::string> added;
    for (std::size_t i = eventsBefore; i < events.size(); ++i) {
      // Commands such as NextGame or Retry can cause other analytics events, so just the names
      // ending in _clicked are compared.
      if (events[i].name.ends_with("_clicked")) added.push_back(events[i].name);
    }
    // The null check has to come first, as a std::string must not be built from a null pointer.
    EXPECT_EQ(added, c.clickLog ? std::vector<std::string>{c.clickLog} : std::vector<std::string>{}) << name;
    EXPECT_EQ(button->GetName(), "btn_" + name);
  }
  // The loop sets the clock to zero for each case and not every function starts it again, so it is
  // put back here.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(ads->requests.empty()) << "no button asked for an interstitial";
}

// First half: the player is on level 3 and the button asks for level 5, so the click must stop at
// the gate, yet its before-action has already run. Second half: with no gate set, the excepted
// levels decide about the interstitial but not about the command.
TEST_F(BuiltInButtons, TheLevelGateStopsAfterThePreambleAndExceptedLevelsGetNoInterstitial) {
  auto& player = tovan::BaseFrameworkView::PlayerData();
  player.currentLevel.SetValue(3);
  auto& marker = player.GetCustomProperty(2);
  // The action is built in its own construction scope, which closes when the lambda returns, so
  // its fields are set by the time the button runs it. It writes 77 to custom property 2, the one
  // that marker refers to.
  auto* before = [] {
    engine::ConstructionScope scope;
    auto* action = engine::GameObject::Create("Before")->AddComponent<tovan::IndexPropertyChangeActionScript>();
    action->dataEnum = tovan::DataEnum::CustomPlayerDataProperty;
    action->customPropertyEnum = 2;
    action->value = 77;
    return action;
  }();
  // showInters is on although no request is expected: an interstitial asked for ahead of the gate
  // would show up in ads->requests.
  tovan::BuiltInButton* gated = Make(BuiltInFunction::Undo, [&](auto& b) {
    b.levelTriggerCondition = 5;
    b.showInters = true;
    b.actionBefore = {before};
  });
  gated->OnClick();
  EXPECT_EQ(marker.Value(), 77) << "the before-actions run";
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(ads->requests.empty());

  struct Case {
    std::vector<int> exceptLevels;
    bool conditionLevel;
    std::size_t requests;
  };
  // The player is on level 3 in each case. An empty list excepts nothing, {1, 3} contains the 3
  // and so suppresses the request, and {4} does not match. The last case also turns conditionLevel
  // off, to show that the flag reaches the ads unchanged.
  const Case cases[] = {{{}, true, 1}, {{1, 3}, true, 0}, {{4}, false, 1}};
  // With no popup to close the next level starts at once: each case starts from the same level.
  const int level = tovan::BaseFrameworkView::PlayerData().currentLevel.Value();
  for (const Case& c : cases) {
    tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(level);
    ads->requests.clear();
    commands.clear();
    player.currentLevel.SetValue(3);  // the game controller moves on at every NextGame
    Make(BuiltInFunction::NextGame, [&](auto& b) {
      b.showInters = true;
      b.exceptLevels = c.exceptLevels;
      b.conditionLevel = c.conditionLevel;
    })->OnClick();
    // An assertion and not an expectation, because the next check reads requests[0] and must not
    // run on an empty list.
    ASSERT_EQ(ads->requests.size(), c.requests);
    if (c.requests) {
      EXPECT_EQ(ads->requests[0], c.conditionLevel);
    }
    EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::NextGame})) << "the action runs either way";
  }
}

TEST_F(BuiltInButtons, ARemoteToggleReadsItsSwitchAtEveryClickAndAnUndefinedFunctionIsRefused) {
  tovan::BuiltInButtonRemoteToggle* toggle = [] {
    engine::ConstructionScope scope;
    auto* button = engine::GameObject::Create("Toggle")->AddComponent<tovan::BuiltInButtonRemoteToggle>();
    button->Enum = BuiltInFunction::NextGame;
    // No config has this key, so the switch reads as off and the toggle falls back on Enum, here
    // NextGame.
    button->remoteKey = "no_such_switch";
    return button;
  }();
  toggle->OnClick();
  EXPECT_EQ(commands, (std::vector<GameActionEvent>{GameActionEvent::NextGame})) << "the switch is off without a value";
  EXPECT_EQ(toggle->GetName(), "btn_NextGame");

  commands.clear();
  controller->calls.clear();
  // The switch is added after the toggle was built and clicked once. That the next click obeys it
  // shows that the toggle does not keep an earlier reading.
  tovan::RemoteConfigHelper::Controller().defaultConfigs2.emplace_back("quit_switch_on", true);
  toggle->remoteKey = "quit_switch_on";
  toggle->functionWhenRemoteOn = BuiltInFunction::QuitGame;
  toggle->OnClick();
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"clear paused=False scale=1 home=True", "quit"}))
      << "the switch on quits to the home screen";
  // The name follows the switch too: the same object was btn_NextGame while the switch was off.
  EXPECT_EQ(toggle->GetName(), "btn_QuitGame");

  {
    engine::ConstructionScope scope;
    auto* broken = engine::GameObject::Create("Broken")->AddComponent<tovan::BuiltInButton>();
    // The cast gives a value without an enumerator. It is assigned inside the scope, so the
    // component meets it as soon as the scope closes.
    broken->Enum = static_cast<BuiltInFunction>(42);
  }
  // Nothing clicked this button, so the single error comes from its construction and not from a
  // click.
  EXPECT_EQ(log().Count("std.out_of_range"), 1);
}

}  // namespace buttontest
