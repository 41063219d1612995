// Guided navigation: a guide chosen by the game controller, its steps highlighted on their own overlay canvas after
// their object is active and a short wait, advanced by taps, finished once per player; the checker view; the dark
// overlay with a hole over board cells.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/meta/HollowScreenByPosition.h"
#include "economy/meta/NavigationChecker.h"
#include "economy/meta/NavigationLocation.h"
#include "economy/meta/NavigationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/economy/meta/MetaScene.h"
#include "tests/support/animation/CountingAnimator.h"
#include "ui/screens/HomeScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace economytest {
namespace {

using tovan::NavigationLocation;
using tovan::NavigationManager;

// Drives guides through a home screen, with the game controller's allowed list deciding which may
// run. The fixture builds a three-step guide and a second guide with one step; showing the home
// screen starts an allowed guide, running time passes each step's wait, and clicking a step's
// button moves the manager on. A finished guide is recorded in the player data and stays finished
// across a save and relaunch. The checker view puts its question to the same controller, while the
// dark overlay is tested by its geometry alone, without the game scene.
constexpr int kGuide = 1;
constexpr int kOtherGuide = 2;

class NavigationTest : public MetaScene {
 protected:
  // The list must be filled before the base SetUp, because that call builds the scene and reaches
  // Configure, which copies the list into the controller.
  void SetUp() override {
    allowed = {kGuide};
    MetaScene::SetUp();
  }
  // Runs again on every relaunch, so each member pointer is set afresh to an object of the new
  // scene.
  void Configure(testkit::RootScene& s) override {
    static_cast<MetaGameController*>(s.gameController)->allowedNavigations = allowed;
    home = engine::ui::RectTransform::Create("Home", s.screenRoot->transform())
               ->gameObject()
               ->AddComponent<tovan::HomeScreen>();
    // Home starts hidden and the steps are its children, so a test chooses the moment at which the
    // guide begins.
    home->gameObject()->SetActive(false);
    s.screenRoot->screens.emplace_back(home);
    manager = engine::GameObject::Create("Navigation")->AddComponent<NavigationManager>();
    manager->navigations = {kGuide, kOtherGuide};
    manager->indicatePos = engine::ui::RectTransform::Create("Indicator");
    highlighted = engine::GameObject::Create("OnNavigation")->AddComponent<bindingtest::Toggled>();
    manager->onNavigation = {highlighted};
    pointer = engine::GameObject::Create("Pointer")->AddComponent<testkit::CountingAnimator>();
    manager->anims = {pointer};
    // After a relaunch the vector still holds pointers into the old scene. Without the clear,
    // steps[0] to steps[2] would go on naming those objects.
    steps.clear();
    for (int step = 0; step < 3; ++step) {
      engine::ui::RectTransform* rect =
          engine::ui::RectTransform::Create("Step" + std::to_string(step), home->transform());
      // The steps stand at x 100, 200 and 300, so the indicator's position tells which step it
      // points at.
      rect->SetPosition({100.0f * static_cast<float>(step + 1), 50.0f, 0.0f});
      auto* location = rect->gameObject()->AddComponent<NavigationLocation>();
      location->navigationEnum = kGuide;
      location->step = step;
      location->isFinish = step == 2;
      // The two offsets differ in size and sign, so swapped axes or a wrong sign would show in the
      // position check.
      location->positionAdjust = {5.0f, -7.0f};
      location->button = rect->gameObject()->AddComponent<engine::ui::Button>();
      // Locations go in by step number, which lets a test remove the second step by erasing index
      // 1.
      manager->locations.emplace_back(location);
      steps.push_back(location);
    }
    // The second step sits on a panel that opens later.
    steps[1]->gameObject()->SetActive(false);
    other = engine::ui::RectTransform::Create("OtherGuide", home->transform())
                ->gameObject()
                ->AddComponent<NavigationLocation>();
    other->navigationEnum = kOtherGuide;
    other->button = other->gameObject()->AddComponent<engine::ui::Button>();
    manager->locations.emplace_back(other);
  }
  void ShowHome() { scene->screenRoot->Show(home, false); }
  // Both the canvas and the raycaster must be on the step's own object; one without the other does
  // not count as highlighted.
  static bool IsHighlighted(const NavigationLocation* location) {
    const engine::ui::Canvas* canvas = location->gameObject()->GetComponent<engine::ui::Canvas>();
    return canvas && location->gameObject()->GetComponent<engine::ui::GraphicRaycaster>();
  }
  // Reads the last value the toggle received. A toggle that has received nothing counts as off.
  bool HighlightOn() const { return !highlighted->triggered.empty() && highlighted->triggered.back(); }

  std::vector<int> allowed;
  tovan::HomeScreen* home = nullptr;
  NavigationManager* manager = nullptr;
  bindingtest::Toggled* highlighted = nullptr;
  testkit::CountingAnimator* pointer = nullptr;
  std::vector<NavigationLocation*> steps;
  NavigationLocation* other = nullptr;
};

TEST_F(NavigationTest, AThreeStepGuideHighlightsEachStepAfterItsWaitAdvancesOnTapsAndIsNotShownAgain) {
  ShowHome();
  ASSERT_EQ(manager->Current(), kGuide);
  EXPECT_EQ(manager->CurrentLocation(), steps[0]);
  // The checks at 0.2 and 0.3 seconds stand on either side of the quarter-second wait.
  RunFor(0.2f);
  EXPECT_FALSE(IsHighlighted(steps[0])) << "a step waits a quarter second";
  RunFor(0.1f);
  ASSERT_TRUE(IsHighlighted(steps[0]));
  const engine::ui::Canvas* canvas = steps[0]->OverlayCanvas();
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "Overlay");
  EXPECT_EQ(canvas->sortingOrder, 101);
  EXPECT_TRUE(HighlightOn());
  EXPECT_EQ(pointer->ins, 1);
  EXPECT_TRUE(log().Contains("ActivateLocation"));
  const engine::Vector2 pointed = manager->indicatePos->anchoredPosition();
  // Taking the adjust of (5, -7) back off must put the indicator exactly on the step at (100, 50).
  // The subtraction is made in anchored coordinates, and the result is then read as a position.
  manager->indicatePos->SetAnchoredPosition(pointed - steps[0]->positionAdjust);
  EXPECT_FLOAT_EQ(manager->indicatePos->position().x, 100.0f)
      << "the indicator sits on the step, then moves by its adjust";
  EXPECT_FLOAT_EQ(manager->indicatePos->position().y, 50.0f);

  steps[0]->button->Click();
  // This Step() belongs to the fixture, whereas manager->Step() below returns the index of the
  // guide's current step.
  Step();
  EXPECT_FALSE(IsHighlighted(steps[0])) << "the overlay canvas and raycaster go with the tap";
  EXPECT_FALSE(HighlightOn());
  EXPECT_EQ(manager->Step(), 1);
  // One second is four times the wait, so the step is held back by its inactive object and not by
  // time. The wait counts from activation: 0.2 seconds after it there is still no highlight, at
  // 0.3 there is.
  RunFor(1.0f);
  EXPECT_FALSE(IsHighlighted(steps[1])) << "an inactive step waits for its object";
  steps[1]->gameObject()->SetActive(true);
  RunFor(0.2f);
  EXPECT_FALSE(IsHighlighted(steps[1]));
  RunFor(0.1f);
  EXPECT_TRUE(IsHighlighted(steps[1]));

  steps[1]->button->Click();
  RunFor(0.3f);
  ASSERT_TRUE(IsHighlighted(steps[2]));
  steps[2]->button->Click();
  Step();
  EXPECT_EQ(Player().navigationChecker, std::vector<int>{kGuide});
  EXPECT_FALSE(manager->IsOnNavigation());
  EXPECT_FALSE(IsHighlighted(steps[2]));
  EXPECT_FALSE(HighlightOn());
  EXPECT_TRUE(manager->CheckActivate()) << "a run starts at most one guide";
  // The relaunch starts over stored data, so the finished guide has to be saved first.
  ASSERT_TRUE(Player().Save());

  RelaunchScene();
  ShowHome();
  RunFor(1.0f);
  // Configure has allowed the guide again, so only the stored record keeps it from starting.
  EXPECT_EQ(manager->Current(), -1);
  EXPECT_FALSE(manager->CheckActivate());
  for (const NavigationLocation* step : steps) EXPECT_FALSE(IsHighlighted(step));
}

TEST_F(NavigationTest, TheControllersAnswerPicksTheGuideAndAFinishedGuideIsSkipped) {
  // Takes the permission back before home is shown, so the first check already meets a refusal.
  Game().allowedNavigations = {};
  ShowHome();
  EXPECT_FALSE(manager->CheckActivate());
  EXPECT_EQ(manager->Current(), -1);
  ASSERT_FALSE(Game().navigationQuestions.empty());
  EXPECT_FALSE(Game().navigationQuestions.back().second) << "the manager lets the controller check the screen";

  // The controller allows both guides here, so it is the player's record that rules out the first.
  // The earlier refusal does not use up the run: a later check can still start a guide.
  Player().navigationChecker = {kGuide};
  Game().allowedNavigations = {kGuide, kOtherGuide};
  EXPECT_TRUE(manager->CheckActivate());
  EXPECT_EQ(manager->Current(), kOtherGuide);
  RunFor(0.3f);
  EXPECT_TRUE(IsHighlighted(other));
}

TEST_F(NavigationTest, ATapOnAStepThatIsNotCurrentOnlyTurnsTheTogglesOff) {
  ShowHome();
  RunFor(0.3f);
  ASSERT_TRUE(HighlightOn());
  // Calls the handler directly with the third step while the first is current. The toggles go off,
  // but the step index, the current location and the first step's overlay stay as they were.
  manager->LocationClick(steps[2]);
  EXPECT_FALSE(HighlightOn());
  EXPECT_EQ(manager->CurrentLocation(), steps[0]);
  EXPECT_EQ(manager->Step(), 0);
  EXPECT_TRUE(IsHighlighted(steps[0]));
}

TEST_F(NavigationTest, AGuideWhoseNextStepIsMissingStallsSilently) {
  // Leaves steps 0 and 2. The tap moves the index to 1, which no location has, and the manager
  // does not jump ahead to 2. No guide is running then, yet CheckActivate still answers true
  // because this run has had its guide.
  manager->locations.erase(manager->locations.begin() + 1);
  ShowHome();
  RunFor(0.3f);
  steps[0]->button->Click();
  RunFor(1.0f);
  EXPECT_EQ(manager->Step(), 1);
  EXPECT_FALSE(manager->IsOnNavigation());
  EXPECT_TRUE(manager->CheckActivate());
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(NavigationTest, TheHomeScreensPickStartsTheGuideBeforeAnythingElse) {
  ASSERT_EQ(manager->Current(), -1);
  // The pick is asked without showing home first, so the call itself must start the guide.
  EXPECT_TRUE(home->GetSomeThingShow());
  EXPECT_EQ(manager->Current(), kGuide);
  EXPECT_TRUE(home->GetSomeThingShow()) << "a guide on its way still holds the pick";
}

class NoGuideAllowed : public NavigationTest {
 protected:
  // Goes past NavigationTest::SetUp, so the allowed list stays empty. Configure is still the
  // inherited one and hands that empty list to the controller.
  void SetUp() override { MetaScene::SetUp(); }
};

TEST_F(NoGuideAllowed, TheHomeScreensPickGoesOnWhenNoGuideMayRun) {
  EXPECT_FALSE(home->GetSomeThingShow());
  EXPECT_EQ(manager->Current(), -1);
}

class NavigationCheckerTest : public MetaScene {};

TEST_F(NavigationCheckerTest, TheCheckAsksTheControllerWithoutItsScreenCheckAndATrueAnswerAnimatesAfterAQuarterSecond) {
  engine::GameObject* object = engine::GameObject::Create("Checker");
  auto* checker = object->AddComponent<tovan::NavigationChecker>();
  auto* anim = object->AddComponent<testkit::CountingAnimator>();
  checker->key = kGuide;
  checker->anims = {anim};
  checker->setActiveThis = true;
  // The controller allows nothing yet. With setActiveThis on, the refusal switches the checker's
  // own object off.
  checker->Check();
  EXPECT_EQ(Game().navigationQuestions.back(), (std::pair{kGuide, true}));
  EXPECT_FALSE(object->activeSelf());

  Game().allowedNavigations = {kGuide};
  // The refused check left the object inactive, so it is switched on again before the second one.
  object->SetActive(true);
  checker->Check();
  EXPECT_TRUE(object->activeSelf());
  RunFor(0.2f);
  EXPECT_EQ(anim->ins, 0);
  RunFor(0.1f);
  EXPECT_EQ(anim->ins, 1);
}

class HollowScreenTest : public testkit::EngineFixture {};

TEST_F(HollowScreenTest, ThePanelsFrameTheCellsAndBlackClosesTheHole) {
  engine::GameObject* object = engine::GameObject::Create("Hollow");
  auto* hollow = object->AddComponent<tovan::HollowScreenByPosition>();
  auto panel = [object](const char* name) {
    engine::Transform* t = engine::GameObject::Create(name, object->transform())->transform();
    // A y scale of 2 differs from the default, so the checks can tell that the top and bottom
    // panels keep their height while their width changes.
    t->SetLocalScale({1.0f, 2.0f, 1.0f});
    return engine::Ref<engine::Transform>(t);
  };
  hollow->Top = panel("Top");
  hollow->Bottom = panel("Bottom");
  hollow->Left = panel("Left");
  hollow->Right = panel("Right");
  hollow->Point = tovan::Point(3, 2);
  hollow->Outer = 0.1f;
  hollow->SpriteSize = 50;
  using V = engine::Vector3;
  // Positions are relative to the hole's first cell. 0.4 is half a one-unit cell less Outer, 0.5 -
  // 0.1. Two more columns move the right panel to 2 + 0.4, and one more row moves the top panel to
  // 1 + 0.4 and the side panels up by half a row. The left and bottom edges stay, since the hole
  // grows right and up. Width scale is 2 per column, so three columns give 6.
  const struct {
    int addCol, addRow;
    V bottom, top, left, right, scale;
  } cases[] = {
      // One cell: the top and bottom panels centred on it, one cell's worth of sprite scale wide.
      {0, 0, {0.0f, -0.4f, 0.0f}, {0.0f, 0.4f, 0.0f}, {-0.4f, 0.0f, 0.0f}, {0.4f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}},
      {2, 1, {1.5f, -0.4f, 0.0f}, {1.5f, 1.4f, 0.0f}, {-0.4f, 0.5f, 0.0f}, {2.4f, 0.5f, 0.0f}, {6.0f, 2.0f, 0.0f}},
  };
  auto expectNear = [](const V& actual, const V& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
  };
  for (const auto& c : cases) {
    // The same object serves both rows, so Show must work out every position from the fields and
    // not add to what the previous row left.
    hollow->AddCol = c.addCol;
    hollow->AddRow = c.addRow;
    hollow->Show();
    expectNear(object->transform()->localPosition(), tovan::Point(3, 2).GetPos(), "hole");
    expectNear(hollow->Bottom->localPosition(), c.bottom, "bottom");
    expectNear(hollow->Top->localPosition(), c.top, "top");
    expectNear(hollow->Left->localPosition(), c.left, "left");
    expectNear(hollow->Right->localPosition(), c.right, "right");
    expectNear(hollow->Bottom->localScale(), c.scale, "bottom scale");
    expectNear(hollow->Top->localScale(), c.scale, "top scale");
  }
  hollow->Black();
  for (const engine::Ref<engine::Transform>& t : {hollow->Left, hollow->Right})
    expectNear(t->localPosition(), {0.0f, 0.0f, 0.0f}, "side");
  expectNear(object->transform()->localPosition(), {0.0f, 0.0f, 0.0f}, "hole");
  // A width scale of 0 leaves the top and bottom panels nothing to cover, while their height scale
  // of 2 is kept.
  expectNear(hollow->Bottom->localScale(), {0.0f, 2.0f, 0.0f}, "bottom scale");
  expectNear(hollow->Top->localScale(), {0.0f, 2.0f, 0.0f}, "top scale");
}

}  // namespace
}  // namespace economytest
