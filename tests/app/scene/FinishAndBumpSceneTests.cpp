// The game's scene in play: a blocked vehicle's bump tilts what it ran into (a vehicle or an obstacle), a win plays
// the play screen's level-clear finish before the win popup, and a board lost to a crash its level-failed finish
// before the game-over popup.
#include <gtest/gtest.h>

#include "animation/effects/TiltObjectScript.h"
#include "app/scene/GameScene.h"
#include "app/scene/LevelEndView.h"
#include "common/grid/PointExtension.h"
#include "game/framework/BaseGameUI.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/ObjectView.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/scene/LaunchedScene.h"
#include "tests/support/LogCapture.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/PlayScreen.h"

namespace Mobrix {
namespace {

// Every test here starts from a level already in play, because SetUp launches the whole scene and
// presses the home screen's button first. From there one test orders a vehicle to move and watches
// the hit reactions on the board, while the others publish game events and watch the finish banner
// beside the popup manager. RunUntil lets the game run on: it stops early once its condition
// holds, so a condition that stays false makes it a plain wait of the given seconds.
class FinishAndBump : public scenetest::LaunchedScene {
 protected:
  // Both waits are fatal assertions, and GoogleTest skips a test's body after a fatal failure in
  // SetUp, so the bodies may rely on the Playing state.
  void SetUp() override {
    Launch(11, GameScene::Build);
    ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 10.0f)) << _messages.str();
    Screens().CurrentScreen()->gameObject()->GetComponentInChildren<tovan::BuiltInButton>()->TriggerOnClick();
    ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  }
  tovan::BaseGameUI& Ui() {
    auto* ui = Screens().playScreen->ResolveDependency<tovan::BaseGameUI>();
    EXPECT_NE(ui, nullptr);
    return *ui;
  }
  /// The banner `finish` shows, then `popup` once the banner is gone, never before.
  template <class Popup>
  void ExpectTheBannerBeforeThePopup(LevelEndView& finish) {
    // A dynamic_cast of null is null, so an empty popup stack and a popup of another type both
    // count as not shown.
    auto shown = [&] { return dynamic_cast<Popup*>(Screens().popupManager->GetCurrentPopup()) != nullptr; };
    ASSERT_TRUE(RunUntil([&] { return finish.gameObject()->activeSelf(); }, 1.0f)) << _messages.str();
    EXPECT_FALSE(shown());
    // The wait ends inside the hold: with a hold of 2 s it would stop at 1.6 s, where the banner
    // must still be up and the popup absent.
    RunUntil([] { return false; }, finish.holdSeconds * 0.8f);
    EXPECT_TRUE(finish.gameObject()->activeSelf());
    EXPECT_FALSE(shown()) << "the popup waits for the finish";
    // The banner is read right after the popup is first seen, so a popup that opened over a banner
    // still showing would fail the next check.
    ASSERT_TRUE(RunUntil(shown, 5.0f)) << _messages.str();
    EXPECT_FALSE(finish.gameObject()->activeSelf());
  }
  /// The reaction on a board object's body.
  static tovan::TiltObjectScript* Reaction(const ObjectView& view) {
    // The cast gives null for a missing script as well as for one of another kind, so callers test
    // the result before they use it.
    return dynamic_cast<tovan::TiltObjectScript*>(view.directionHitScript.Get());
  }
};

TEST_F(FinishAndBump, ABlockedVehiclesBumpTiltsWhatItHit) {
  // A vehicle that another vehicle's lane runs into.
  VehicleView* mover = nullptr;
  tovan::PointDirection way = tovan::PointDirection::None;
  // Each vehicle is tried forwards and backwards. The first blocked pair is kept, since the test
  // on `mover` turns the remaining rounds into no-ops.
  for (const engine::Ref<VehicleView>& vehicle : Controller().ActiveVehicleViews()) {
    for (tovan::PointDirection toward :
         {vehicle->PointDirection(), tovan::PointExtension::Reverse(vehicle->PointDirection())}) {
      if (!mover && !vehicle->CheckDepartable(toward)) {
        mover = vehicle.Get();
        way = toward;
      }
    }
  }
  ASSERT_NE(mover, nullptr) << "the first level has a blocked vehicle";
  for (const engine::Ref<VehicleView>& vehicle : Controller().ActiveVehicleViews())
    ASSERT_NE(Reaction(*vehicle), nullptr) << "every board object carries a hit reaction";

  // The Playing state alone is not taken as proof that the vehicle has its move view, so the test
  // waits for one before it orders the departure.
  ASSERT_TRUE(RunUntil([&] { return mover->GetMoveView() != nullptr; }, 2.0f)) << "on its lane";
  testkit::LogCapture seen;
  mover->Departing(way);
  ObjectView* hit = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Being busy is a passing state, so the whole board is polled at each check. Obstacles are
        // searched along with vehicles, and as only the vehicles were checked for a reaction
        // above, each view's reaction is tested for null here.
        for (ObjectView* view : engine::GameObject::Find("Board")->GetComponentsInChildren<ObjectView>())
          if (view != mover && Reaction(*view) && Reaction(*view)->Busy) hit = view;
        return hit != nullptr;
      },
      5.0f))
      << ::testing::PrintToString(seen.Messages()) << mover->gameObject()->name() << " " << engine::EnumName(way);
  // The reaction sits on the body, while the view's own transform gives the upright pose that the
  // body is measured against.
  engine::Transform* body = Reaction(*hit)->transform();
  const engine::Quaternion rest = hit->transform()->rotation();
  RunUntil([] { return false; }, 0.15f);
  EXPECT_GT(engine::Quaternion::Angle(body->rotation(), rest), 1.0f) << "tilted";
  ASSERT_TRUE(RunUntil([&] { return !Reaction(*hit)->Busy; }, 2.0f));
  EXPECT_NEAR(engine::Quaternion::Angle(body->rotation(), rest), 0.0f, 0.01f) << "upright again";
  // The rotation coming back is not enough: the body must also stand at its view's position again,
  // or repeated bumps could shift it bit by bit.
  EXPECT_NEAR(engine::Vector3::Distance(body->position(), hit->transform()->position()), 0.0f, 1e-5f);
}

TEST_F(FinishAndBump, AWinPlaysTheLevelClearFinishBeforeTheWinPopup) {
  auto* finish = dynamic_cast<LevelEndView*>(Ui().FinishingObservableWin());
  ASSERT_NE(finish, nullptr);
  EXPECT_FALSE(finish->gameObject()->activeSelf()) << "hidden at the game's start";
  // Past the popup manager's guard against showing one popup twice within a second.
  RunUntil([] { return false; }, 1.1f);
  // The event ends the game as won without the board being solved.
  tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceGameWin);
  ExpectTheBannerBeforeThePopup<tovan::PopupWin>(*finish);
}

TEST_F(FinishAndBump, ACrashPlaysTheLevelFailedFinishBeforeTheGameOverPopup) {
  auto* finish = dynamic_cast<LevelEndView*>(Ui().FinishingObservableLose());
  ASSERT_NE(finish, nullptr);
  EXPECT_FALSE(finish->gameObject()->activeSelf()) << "hidden at the game's start";
  // The banner is inactive at this point, so the search is told to include inactive objects.
  EXPECT_EQ(finish->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->text(), "Level failed!");
  RunUntil([] { return false; }, 1.1f);
  // What a crash sends once its wreck has shown.
  tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceBoardLose);
  ExpectTheBannerBeforeThePopup<tovan::PopupGameOver>(*finish);
}

TEST_F(FinishAndBump, ABannerCutShortByAQuitIsHiddenWhenTheNextGameStarts) {
  auto* finish = dynamic_cast<LevelEndView*>(Ui().FinishingObservableLose());
  ASSERT_NE(finish, nullptr);
  RunUntil([] { return false; }, 1.1f);
  tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceBoardLose);
  // Quit has to arrive while the banner is up, otherwise the test would not cover a finish that is
  // cut short.
  ASSERT_TRUE(RunUntil([&] { return finish->gameObject()->activeSelf(); }, 1.0f)) << _messages.str();
  tovan::SubjectController::OnNext(tovan::GameActionEvent::Quit);
  ASSERT_TRUE(RunUntil([&] { return OnHome(); }, 5.0f)) << _messages.str();
  EXPECT_TRUE(finish->gameObject()->activeSelf()) << "the quit ended the finish before it hid its banner";
  EXPECT_EQ(Screens().popupManager->GetCurrentPopup(), nullptr) << "no game over after a quit";
  Screens().CurrentScreen()->gameObject()->GetComponentInChildren<tovan::BuiltInButton>()->TriggerOnClick();
  ASSERT_TRUE(RunUntil([&] { return Controller().GameState() == GameState::Playing; }, 5.0f)) << _messages.str();
  // The lose banner was still active on the home screen, so it is the start of the new game that
  // has to hide it. The win banner is checked too, as either could have been left showing.
  EXPECT_FALSE(finish->gameObject()->activeSelf());
  EXPECT_FALSE(Ui().FinishingObservableWin()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Mobrix
