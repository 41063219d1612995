// The tutorial: the step operations of the controller, the button-focus tutorial with its pass marks, and the game's
// tutorial components with their step switches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/actions/ActiveOnTutStep.h"
#include "game/framework/TutorialButton.h"
#include "game/framework/TutorialController.h"
#include "game/framework/TutorialHand.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/framework/GameScene.h"

namespace gametest {
namespace {

/// The tiles game answering for its tutorial buttons as a test sets.
class TutorialGame : public tiles::TileGame {
 public:
  TOVAN_TYPE(TutorialGame, tiles::TileGame)
  std::vector<int> answers = {1, 1};
  // Each answer is looked up by button key. In these tests 1 lets the button be focused, 2 marks
  // it passed without a focus and 0 passes over it. The checked `at` throws for a key above 1, so
  // a third button needs a third answer.
  int CheckValidTutorialButton(int buttonEnum) override { return answers.at(static_cast<std::size_t>(buttonEnum)); }
};

// The scene holds two tutorial buttons, the hand, a screen and a popup. The pointers below stay
// null, and the list of buttons empty, until BuildTutorial has run, so every test calls it first.
class TutorialTest : public GameFixture {
 protected:
  // The set-up callback fills the fixture's members while the scene is being made; the frames
  // after it bring the scene to life. The delay goes to button 0 only. A second call in the same
  // test appends to the list of buttons, so the caller has to empty it first.
  void BuildTutorial(float delayFirst = 0.0f) {
    scene = testkit::RootScene::BuildWith<TutorialGame>([this, delayFirst](testkit::RootScene& s) {
      tutorial =
          engine::GameObject::Create("Tutorial", s.screenRoot->transform())->AddComponent<tovan::TutorialController>();
      engine::ui::RectTransform* handRect = engine::ui::RectTransform::Create("Hand", s.screenRoot->transform());
      hand = handRect->gameObject()->AddComponent<tovan::TutorialHand>();
      hand->rectTransform = handRect;
      // The key is also the button's index in the fixture's list, in the game's answers and in the
      // pass marks. Keep the keys running from 0 without gaps, or Click(1) and passes[1] would
      // speak of different buttons.
      for (int key : {0, 1}) {
        engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("Button", s.screenRoot->transform());
        tovan::TutorialButton* button = rect->gameObject()->AddComponent<tovan::TutorialButton>();
        button->buttonEnum = key;
        button->button = rect->gameObject()->AddComponent<engine::ui::Button>();
        buttons.push_back(button);
      }
      // A screen and a popup with raycasters of their own, for the focus to turn off.
      engine::GameObject* screenObject =
          engine::ui::RectTransform::Create("Screen", s.screenRoot->transform())->gameObject();
      screen = screenObject->AddComponent<tovan::BaseScreen>();
      screenRaycaster = screen->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
      screen->graphicRaycaster = screenRaycaster;
      // The screen and the popup start hidden, so a test that doesn't show them has no live
      // raycaster but the buttons' own.
      screen->gameObject()->SetActive(false);
      s.screenRoot->screens = {screen};
      engine::GameObject* popupObject =
          engine::ui::RectTransform::Create("Popup", s.popupManager->transform())->gameObject();
      popup = popupObject->AddComponent<tovan::PopupPause>();
      popupRaycaster = popup->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
      popup->graphicRaycaster = popupRaycaster;
      popup->gameObject()->SetActive(false);
      // Only button 0 stops time and input. Tests that need time to run on during a focus can use
      // button 1, which keeps its defaults.
      buttons[0]->timeScaleZero = true;
      buttons[0]->disableInput = true;
      buttons[0]->delayToStart = delayFirst;
      tutorial->tutorialButtons = {buttons[0], buttons[1]};
      tutorial->tutorialHand = hand;
      // A check runs by itself on this event only; the other tests call CheckTut or FocusButton
      // directly.
      tutorial->checkOnEvent = {tovan::GameMainEvent::StartGame};
      s.screenRoot->tutorialController = tutorial;
      // The cast holds because BuildWith was given TutorialGame as the controller type.
      controller = static_cast<TutorialGame*>(s.gameController);
      controller->levels = levels.get();
      controller->tuning = tuning.get();
    });
    Step();
    // Past the analytics start and the first fetch, so records are sent rather than queued.
    RunFor(2.0f);
  }
  void Click(int index) { buttons[static_cast<std::size_t>(index)]->button->Click(); }

  // Both halves are needed: an enabled raycaster on a hidden object takes no clicks, and neither
  // does a disabled one on a visible object.
  static bool Raycasts(const engine::ui::GraphicRaycaster* raycaster) {
    return raycaster->enabled() && raycaster->gameObject()->activeInHierarchy();
  }
  // Null means the button has no raycaster of its own. A focus adds one and the press takes it
  // away again, so fetch it anew each time instead of keeping the pointer.
  engine::ui::GraphicRaycaster* OwnRaycaster(int index) const {
    return buttons[static_cast<std::size_t>(index)]->gameObject()->GetComponent<engine::ui::GraphicRaycaster>();
  }

  tovan::TutorialController* tutorial = nullptr;
  tovan::TutorialHand* hand = nullptr;
  tovan::BaseScreen* screen = nullptr;
  tovan::PopupPause* popup = nullptr;
  engine::ui::GraphicRaycaster* screenRaycaster = nullptr;
  engine::ui::GraphicRaycaster* popupRaycaster = nullptr;
  // In key order. The objects belong to the scene, so after a relaunch these pointers are stale.
  std::vector<tovan::TutorialButton*> buttons;
  TutorialGame* controller = nullptr;
};

}  // namespace

// This follows the whole path: event, check, focus, press, pass mark, and the next check that
// moves on to button 1.
TEST_F(TutorialTest, AGameStartFocusesTheFirstValidButtonWhichStopsTimeAndInputUntilPressed) {
  BuildTutorial();
  tovan::SubjectController::OnGameMainEvent().OnNext(tovan::GameMainEvent::StartGame);
  RunFrames(3);
  ASSERT_EQ(tutorial->Focused(), buttons[0]);
  EXPECT_TRUE(buttons[0]->IsFocused());
  // The focus puts a canvas on the button's own object.
  EXPECT_NE(buttons[0]->gameObject()->GetComponent<engine::ui::Canvas>(), nullptr);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(controller->DisableInput());
  EXPECT_TRUE(hand->gameObject()->activeSelf());
  EXPECT_EQ(hand->Button(), buttons[0]);

  Click(0);
  EXPECT_EQ(tutorial->Focused(), nullptr);
  EXPECT_FALSE(buttons[0]->IsFocused());
  // The press has to undo all that the focus did: time runs again, input is back and the hand is
  // hidden. If one were left over, the game would stay stuck after the tutorial.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(controller->DisableInput());
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  // No frame runs between the click and this read, so a mark that waited for a later save would
  // fail here.
  EXPECT_TRUE(engine::PlayerPrefs::GetString("_tutorialPass", "").find("true") != std::string::npos)
      << "the pass mark is written at once";
  // 0.6 s is just past the half second. It also relies on the press having set time going again.
  RunFor(0.6f);
  EXPECT_EQ(tutorial->Focused(), buttons[1]) << "the next check comes half a second later";
  EXPECT_EQ(sdk::Analytics::EventsNamed("tutorial_begin").size(), 3u) << "focus, finish, next focus";
}

// A focus may come many times for one button, but its click handler must be added once, or a
// single press would finish the step several times.
TEST_F(TutorialTest, TheClickListenerIsAddedOnceAndPassMarksSurviveARelaunch) {
  BuildTutorial();
  // Three rounds of focus and release, and the focus after the loop makes four. Releasing with
  // null sends no event, or the count below would be higher than 5.
  for (int round = 0; round < 3; ++round) {
    tutorial->FocusButton(buttons[1]);
    tutorial->FocusButton(nullptr);
  }
  tutorial->FocusButton(buttons[1]);
  log().Clear();
  Click(1);
  // 4 focuses + 1 finish = 5. With a listener added at each focus, the one click would finish four
  // times and give 4 + 4 = 8.
  EXPECT_EQ(sdk::Analytics::EventsNamed("tutorial_begin").size(), 5u) << "four focuses and one finish, not four";
  EXPECT_TRUE(tutorial->passes[1]);

  RelaunchGame();
  // The old entries point into the scene of the earlier launch. Without this, BuildTutorial would
  // add the new buttons at indexes 2 and 3 and wire the stale ones at 0 and 1.
  buttons.clear();
  BuildTutorial();
  EXPECT_TRUE(tutorial->passes[1]);
  EXPECT_FALSE(tutorial->passes[0]);
  // Button 1 is already passed from the first launch, so the check takes button 0. After its press
  // the delayed check finds both marks set and focuses nothing.
  tutorial->CheckTut();
  EXPECT_EQ(tutorial->Focused(), buttons[0]);
  Click(0);
  RunFor(0.6f);
  EXPECT_EQ(tutorial->Focused(), nullptr) << "every button passed";
  EXPECT_TRUE(tutorial->FinishAll());
}

// While a button is focused, nothing else on the current screen or popup may take the click, yet
// the button itself has to.
TEST_F(TutorialTest, AFocusTurnsOffTheScreensAndPopupsRaycastersUntilTheButtonIsPressed) {
  BuildTutorial();
  root().screenRoot->Show(screen, false);
  scene->popupManager->ShowPopup(popup, 0);
  RunFrames(2);
  ASSERT_EQ(root().screenRoot->CurrentScreen(), screen);
  ASSERT_EQ(scene->popupManager->GetCurrentPopup(), popup);
  // Both raycasters must be live beforehand; otherwise finding them off after the focus would
  // prove nothing.
  ASSERT_TRUE(Raycasts(screenRaycaster) && Raycasts(popupRaycaster));

  tutorial->FocusButton(buttons[1]);
  EXPECT_FALSE(screenRaycaster->enabled());
  EXPECT_FALSE(popupRaycaster->enabled());
  // With the screen's and popup's raycasters off, the button can be pressed only through one of
  // its own.
  ASSERT_NE(OwnRaycaster(1), nullptr);
  EXPECT_TRUE(Raycasts(OwnRaycaster(1))) << "the focused button still takes clicks";

  Click(1);
  EXPECT_TRUE(screenRaycaster->enabled());
  EXPECT_TRUE(popupRaycaster->enabled());
  // The added raycaster goes with the focus, and the two that were turned off come back in the
  // same press.
  EXPECT_EQ(OwnRaycaster(1), nullptr);

  // With this flag off the focus leaves the other raycasters alone but still gives the button its
  // own.
  buttons[0]->disableOtherRaycaster = false;
  tutorial->FocusButton(buttons[0]);
  EXPECT_TRUE(screenRaycaster->enabled());
  EXPECT_TRUE(popupRaycaster->enabled());
  EXPECT_NE(OwnRaycaster(0), nullptr);
}

TEST_F(TutorialTest, SkipMarksPassedAndNotValidIsPassedOver) {
  BuildTutorial();
  // Button 0 answers 2 and gets its pass mark without a focus or a press; button 1 answers 0, gets
  // no focus and stays open for a later check.
  controller->answers = {2, 0};
  tutorial->CheckTut();
  EXPECT_TRUE(tutorial->passes[0]);
  EXPECT_EQ(tutorial->Focused(), nullptr);
  // Asked again, button 1 now answers 1 and is focused, so the earlier 0 did not count as passed.
  controller->answers = {2, 1};
  tutorial->CheckTut();
  EXPECT_EQ(tutorial->Focused(), buttons[1]);
}

// The old focus is released even though the new button cannot take it. Button 0 had stopped time,
// so keeping its focus would leave the game frozen with no way on.
TEST_F(TutorialTest, AnInactiveButtonIsNotFocusedAndThePreviousFocusIsReleased) {
  BuildTutorial();
  tutorial->FocusButton(buttons[0]);
  buttons[1]->gameObject()->SetActive(false);
  tutorial->FocusButton(buttons[1]);
  EXPECT_FALSE(buttons[0]->IsFocused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(buttons[1]->IsFocused());
}

// The delay is 2 s: nothing at 1.9 s, the focus at 2.1 s.
TEST_F(TutorialTest, ADelayedFocusComesLaterAndOnlyIfStillValid) {
  BuildTutorial(2.0f);
  tutorial->CheckTut();
  RunFor(1.9f);
  EXPECT_EQ(tutorial->Focused(), nullptr);
  RunFor(0.2f);
  EXPECT_EQ(tutorial->Focused(), buttons[0]);
  // Button 0 stops time while focused, so it is released before the second wait begins.
  tutorial->FocusButton(nullptr);
  tutorial->CheckTut();
  // The answer changes during the wait. Validity is asked again when the delay ends, so 2.5 s
  // later there is still no focus.
  controller->answers = {0, 0};
  RunFor(2.5f);
  EXPECT_EQ(tutorial->Focused(), nullptr);
}

TEST_F(TutorialTest, UnreadablePassMarksStartEmpty) {
  // The text is stored before the scene is built, so the tutorial meets it on its first read.
  engine::PlayerPrefs::SetString("_tutorialPass", "[not marks");
  BuildTutorial();
  EXPECT_FALSE(tutorial->passes[0]);
  // The failure is logged once and the tutorial goes on with no marks, instead of stopping the
  // start-up.
  EXPECT_EQ(log().Count("_tutorialPass cannot be read"), 1);
}

TEST_F(TutorialTest, StepOperationsOfTheController) {
  BuildTutorial();
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  player.tutorialStep = 2;
  // The first argument is added to the step: 2 + 3 = 5. The new step is logged straight after the
  // field's name, as the text below shows.
  EXPECT_FALSE(controller->NextTut(3, nullptr));
  EXPECT_EQ(player.tutorialStep, 5);
  EXPECT_TRUE(controller->IsTutNexted);
  EXPECT_TRUE(log().Contains("PlayerData.tutorialStep5"));
  EXPECT_FALSE(controller->ForceInitTut(1));
  // ForceInitTut clears the flag that NextTut has just set, so the flag has to be checked between
  // the two calls.
  EXPECT_FALSE(controller->IsTutNexted);
  controller->SkipTutorial(0, 2);
  EXPECT_EQ(player.tutorialStep, 3);
  // Input and the tutorial flag are both switched on first, so that their reset by StopTut can be
  // seen.
  controller->SetDisableInput(true);
  root().onTutorial.SetValue(1);
  controller->StopTut(-1);
  EXPECT_EQ(player.tutorialStep, -1);
  EXPECT_FALSE(controller->DisableInput());
  EXPECT_EQ(root().onTutorial.Value(), 0);
}

namespace {

/// The tiles game with its tutorial: two steps and four switches, each on its own object.
class GameTutorialTest : public GameFixture {
 protected:
  // The steps are filled before the build because the tutorial is given their addresses, not
  // copies.
  void SetUp() override {
    GameFixture::SetUp();
    steps[0].actionEnum = 3;
    steps[1].actionEnum = 7;
    // 6 is 4 + 2, so it shares the bit 4 with the byFlags switch. Step 0 keeps no flags and
    // therefore never matches that switch.
    steps[1].tutEnables = 6;
    Build([this](testkit::RootScene& s) {
      tutorial = engine::GameObject::Create("Tutorial")->AddComponent<tiles::TileTutorial>();
      tutorial->steps = {&steps[0], &steps[1]};
      byIndex = Switch([](tovan::ActiveOnTutStep& a) { a.activeOnIndex = {1}; });
      byAction = Switch([](tovan::ActiveOnTutStep& a) { a.activeOnAction = {7}; });
      byFlags = Switch([](tovan::ActiveOnTutStep& a) { a.tutEnables = 4; });
      // Reversed, it shows at every step but 0, including when no step runs.
      reversed = Switch([](tovan::ActiveOnTutStep& a) {
        a.activeOnIndex = {0};
        a.reverse = true;
      });
      shown = engine::GameObject::Create("Shown")->AddComponent<bindingtest::Shown>();
      reversed->indexToggles = {shown};
      auto* controller = static_cast<tiles::TileGame*>(s.gameController);
      controller->tutorial = tutorial;
      // The link is made in both directions: the game reaches the tutorial to stop it, and the
      // tutorial reaches the game through GameController.
      tutorial->Set(controller);
    });
    Load();
  }
  // The tutorial must exist before the first call, since each switch is added to its list. With
  // activeThis set the switch turns its own object on and off, which is what Showing reads.
  tovan::ActiveOnTutStep* Switch(const std::function<void(tovan::ActiveOnTutStep&)>& configure) {
    auto* item = engine::GameObject::Create("Switch")->AddComponent<tovan::ActiveOnTutStep>();
    item->activeThis = true;
    configure(*item);
    tutorial->activeOnTuts.emplace_back(item);
    return item;
  }
  /// Which of byIndex, byAction, byFlags and reversed are shown.
  std::vector<bool> Showing() const {
    std::vector<bool> on;
    // The expected lists in the tests follow this order, so a new switch goes at the end of both.
    for (const tovan::ActiveOnTutStep* item : {byIndex, byAction, byFlags, reversed}) {
      on.push_back(item->gameObject()->activeSelf());
    }
    return on;
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }

  tovan::BaseTutorialStep steps[2];
  tiles::TileTutorial* tutorial = nullptr;
  tovan::ActiveOnTutStep* byIndex = nullptr;
  tovan::ActiveOnTutStep* byAction = nullptr;
  tovan::ActiveOnTutStep* byFlags = nullptr;
  tovan::ActiveOnTutStep* reversed = nullptr;
  bindingtest::Shown* shown = nullptr;
};

}  // namespace

TEST_F(GameTutorialTest, TheSwitchesFollowThePlayersStepAndTheRunningStepsKindAndFlags) {
  struct Case {
    int step;
    std::vector<bool> shown;
  };
  // Step 1 has kind 7 and flags 6, so it meets the first three switches by three different rules.
  // Step 5 lies past the two steps and matches none of them.
  const Case cases[] = {
      {1, {true, true, true, true}},      // step 1 by number, kind 7 and flag 4; reversed is off step 0
      {0, {false, false, false, false}},  // kind 3, no flags; reversed hides at its own step
      {5, {false, false, false, true}},   // no step: kind -1 and no flags
  };
  for (const Case& c : cases) {
    Player().tutorialStep = c.step;
    tutorial->CheckActiveOnTutorialStep();
    EXPECT_EQ(Showing(), c.shown) << "step " << c.step;
  }
  // One value for each case, in order, from the reversed switch: 1, 0, 1. An extra check before
  // the loop would add a value and break the match.
  EXPECT_EQ(shown->values, (std::vector<int>{1, 0, 1})) << "the switch's bindings get its value";
}

TEST_F(GameTutorialTest, AGameStartWithTheTutorialFinishedHidesTheSwitchesAndStillLoadsTheBoard) {
  // -1 stands for a finished tutorial. No switch matches it, so only the reversed one shows.
  Player().tutorialStep = -1;
  PlayAndBuild();
  EXPECT_EQ(Showing(), (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(game().loadedStates.empty()) << "the tutorial never lays out the board itself";

  // The three are turned on by hand because a check at step 0 would hide all four. Finding them
  // still shown proves that InitTut ran no such check.
  for (tovan::ActiveOnTutStep* item : {byIndex, byAction, byFlags}) item->gameObject()->SetActive(true);
  Player().tutorialStep = 0;
  EXPECT_FALSE(tutorial->InitTut(false));
  EXPECT_EQ(Showing(), (std::vector<bool>{true, true, true, true})) << "a running tutorial leaves its switches alone";
}

TEST_F(GameTutorialTest, StoppingTheTutorialReachesTheGamesComponents) {
  EXPECT_EQ(tutorial->GameController(), &game());
  game().StopTut(-1);
  // Counted on the tutorial itself, so the game's call is passed on exactly once besides setting
  // the step.
  EXPECT_EQ(tutorial->stops, 1);
  EXPECT_EQ(Player().tutorialStep, -1);
}

}  // namespace gametest
