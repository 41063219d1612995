// The puzzle controller driven end to end: levels start through the framework's play entry, the board is built
// from the pools, vehicles are sent by drags of the simulated pointer seen through the camera, at 1/64 s frames.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/EffectView.h"
#include "app/scene/BoardScene.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CustomPlayerDataProperty.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameUI.h"
#include "game/puzzle/ImpedimentView.h"
#include "game/puzzle/MoveView.h"
#include "game/puzzle/ProductGameAction.h"
#include "game/puzzle/TargetController.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/data/RecordFile.h"
#include "kernel/enums/BaseGameControllerExtension.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerDrag.h"
#include "platform/engine/physics/Ray.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/app/game/puzzle/PuzzleScene.h"
#include "tests/support/EngineFixture.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWin.h"
#include "widgets/SceneSetting.h"
#include "widgets/TransformByResolution.h"

namespace Mobrix {
namespace {

using engine::Vector3;
using testing::PuzzleScene;

// The save and its properties are read through int keys, so the enum values are cast once here.
constexpr int kTimeRemain = static_cast<int>(GameSaveKey::TimeRemain);
constexpr int kMoves = static_cast<int>(GameSaveKey::Moves);

// One level end as it was reported: won or lost, the cause text (empty for a win) and the items
// left, or -1 when the report carried no extra parameter.
struct LevelEnd {
  bool isWin;
  std::string cause;
  int remainItems;
};

/// The controller with its level-end records kept for the tests.
class RecordingController : public GameController {
 public:
  TOVAN_TYPE(RecordingController, GameController)
  std::vector<LevelEnd> ends;

  // Stands in for the base method at the point where the controller reports a level end, then
  // passes the same arguments on, so the base reporting still runs. Tests read the size of `ends`
  // to prove that a level ended exactly once.
  void LogLevelEnd(bool isWin, const std::string& loseCause, const std::string& mode,
                   const std::vector<Vorel::LogParameter>& extra) override {
    // The first extra parameter is taken as the number of items left. The empty check comes first
    // because calling front() on an empty vector is undefined.
    ends.push_back({isWin, loseCause, extra.empty() ? -1 : extra.front().intValue()});
    GameController::LogLevelEnd(isWin, loseCause, mode, extra);
  }
};

// Shared harness of the tests below. Play brings a scene to the point where input is accepted,
// Drag feeds the simulated pointer, and the Run helpers advance time frame by frame, so results
// are seen only after frames have run.
class GameControllerTest : public testkit::EngineFixture {
 protected:
  /// Builds the scene around `level`, presses play and runs until input is on.
  void Play(Level level, const std::function<void(PuzzleScene&)>& configure = {}) {
    Play(std::vector<Level>{std::move(level)}, configure);
  }
  // Two frames let the scene start before play is pressed, and the quarter second after it (16
  // frames of 1/64 s) covers the board build and the lane binding. That quarter second also counts
  // on the level clock. `configure` is handed to the scene builder, so its changes are in place
  // before play. A second call replaces the scene, and the old one is destroyed only after the new
  // one is built.
  void Play(std::vector<Level> levels, const std::function<void(PuzzleScene&)>& configure = {}) {
    _scene = PuzzleScene::Build<RecordingController>(std::move(levels), configure);
    RunFrames(2);
    controller().HandlerButtonPlay(false);
    RunFor(0.25f);
  }

  // The cast is unchecked. It holds because every scene in these tests is built with
  // RecordingController as its controller type.
  RecordingController& controller() { return *static_cast<RecordingController*>(_scene->controller); }
  // The index counts vehicles in level order and skips blockers: in a level of vehicle, blocker,
  // vehicle, the last one is vehicle 1. The list keeps vehicles that have already left the board,
  // so an index stays valid throughout a level, and a wrong index throws.
  VehicleView& vehicle(std::size_t i) { return *controller().InitVehicleViews().at(i); }
  // Reads the running game's save. -99 stands for no save at all and is kept apart from -1, which
  // a save holds for an unlimited clock or move count.
  int Save(int key) { return controller().CurrentGameSave ? controller().CurrentGameSave->Get(key) : -99; }
  // Reads the property that is displayed rather than the save, so a test can check that the two
  // agree.
  int Shown(int key) { return controller().GetGameSaveProperty(key)->Value(); }

  /// Presses on `at`, moves by `drag` in world units on the board and releases, a frame each.
  void Drag(const Vector3& at, const Vector3& drag) {
    // Both ends of the drag are turned into screen pixels before the press, so the path stays
    // fixed even if the vehicle starts to move during it.
    const engine::PointerDrag pixels = engine::PointerDrag::Through(*_scene->camera, at, drag);
    // Press, move and release each get a frame of their own, so the controller sees three separate
    // pointer states. A whole drag takes three frames.
    engine::Input::Down(pixels.from);
    Step();
    engine::Input::Move(pixels.to);
    Step();
    engine::Input::Up();
    Step();
  }
  void DragVehicle(std::size_t i, const Vector3& drag) { Drag(vehicle(i).transform()->position(), drag); }

  // A popup that the manager cannot resolve counts as not showing, so this can be asked before the
  // popup has first appeared.
  template <class T>
  bool Showing() {
    T* popup = _scene->root->popupManager->Resolve<T>();
    return popup && popup->IsShowing();
  }

  // The condition is tested before each step, so one that already holds costs no frame. Running
  // out of time is not reported, which is why callers check the awaited state again afterwards.
  void RunUntil(const std::function<bool()>& done, float maxSeconds) {
    for (float t = 0; t < maxSeconds && !done(); t += kFrame) Step();
  }

  // `name` must be a readable, valid level file in the levels folder of the assets, because both
  // the text and the parsed level are dereferenced directly.
  static Level ReadLevel(const std::string& name) {
    return *engine::TryParse<Level>(*engine::Files::ReadAllText(std::string(TOVAN_ASSETS_DIR) + "/levels/" + name));
  }

  // Empty until Play or a test's own Build fills it; the accessors above may be used only after
  // that.
  std::unique_ptr<PuzzleScene> _scene;
};

// ---- Board build ----

TEST_F(GameControllerTest, BoardPlacesEveryItemTurnedByItsDirectionAndFitsTheLanes) {
  // The first two arguments of an item are its column and row, which become x and z on the board.
  // The third is the direction, which becomes a yaw of 90 degrees a step: Vehicle(2, 3, 1, 1) must
  // stand at (2, 0, 3) turned by 90.
  Play(PuzzleScene::MakeLevel(
      {PuzzleScene::Vehicle(0, 0, 0), PuzzleScene::Blocker(4, 0), PuzzleScene::Vehicle(2, 3, 1, 1),
       PuzzleScene::Vehicle(4, 1, 2), PuzzleScene::Blocker(1, 4)},
      60));
  ASSERT_EQ(controller().AllObjects().size(), 5u);
  // These counts are asserted rather than expected, because the loop below indexes three vehicles
  // and would throw on a shorter list.
  ASSERT_EQ(controller().InitVehicleViews().size(), 3u);
  EXPECT_EQ(controller().ActiveVehicleViews().size(), 3u);
  struct Expected {
    std::size_t vehicle;
    Vector3 position;
    float yaw;
  };
  for (const Expected& e : {Expected{0, {0, 0, 0}, 0}, Expected{1, {2, 0, 3}, 90}, Expected{2, {4, 0, 1}, 180}}) {
    const engine::Transform& t = *vehicle(e.vehicle).transform();
    EXPECT_NEAR(t.localPosition().x, e.position.x, 1e-4f) << e.vehicle;
    EXPECT_NEAR(t.localPosition().z, e.position.z, 1e-4f) << e.vehicle;
    EXPECT_NEAR(t.localEulerAngles().y, e.yaw, 1e-3f) << e.vehicle;
    // A vehicle gets its move view when its lane is bound, so a null here would mean that the
    // build ended without binding it.
    EXPECT_NE(vehicle(e.vehicle).GetMoveView(), nullptr) << "lane bound " << e.vehicle;
  }
  // The first road preset's corners: top, right, bottom, left.
  const std::array<float, 4> bounds = controller().Bounds();
  EXPECT_NEAR(bounds[0], 7.2f, 1e-4f);
  EXPECT_NEAR(bounds[1], 5.2f, 1e-4f);
  EXPECT_NEAR(bounds[2], -1.2f, 1e-4f);
  EXPECT_NEAR(bounds[3], -1.2f, 1e-4f);
  // (2, 3) is the first of the largest col + row ((4, 1) and (1, 4) tie with it).
  const Vector3 furthest = GameController::FurthestTopRight();
  EXPECT_NEAR(furthest.x, 2.0f, 1e-4f);
  EXPECT_NEAR(furthest.z, 3.0f, 1e-4f);
  EXPECT_EQ(controller().GameState(), GameState::Playing);
}

TEST_F(GameControllerTest, LanesAreBoundInTheFrameAfterTheBuild) {
  _scene = PuzzleScene::Build<RecordingController>({PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)})});
  RunFrames(2);
  controller().HandlerButtonPlay(false);
  // Play is not used here, since its quarter second would run past the moment under test. The wait
  // stops on the very frame that fills the vehicle list, where the lane must still be unbound; the
  // single step after it must bind it.
  RunUntil([&] { return !controller().InitVehicleViews().empty(); }, 1.0f);
  ASSERT_EQ(controller().InitVehicleViews().size(), 1u);
  EXPECT_EQ(vehicle(0).GetMoveView(), nullptr);
  Step();
  EXPECT_NE(vehicle(0).GetMoveView(), nullptr);
}

TEST_F(GameControllerTest, TargetBuildsOnlyThatVehicleAndEveryObstacle) {
  // The target is an index into the level's items, blockers included. Item 2 is the vehicle at (2,
  // 2), so the board holds that vehicle and the two blockers, three objects in all, and the
  // vehicle becomes index 0 in the vehicle list.
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(0, 0, 0), PuzzleScene::Blocker(4, 0), PuzzleScene::Vehicle(2, 2, 0),
                               PuzzleScene::Vehicle(4, 2, 0), PuzzleScene::Blocker(1, 4)}),
       [](PuzzleScene& s) { s.controller->target = 2; });
  EXPECT_EQ(controller().AllObjects().size(), 3u);
  ASSERT_EQ(controller().ActiveVehicleViews().size(), 1u);
  EXPECT_NEAR(vehicle(0).transform()->localPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(vehicle(0).transform()->localPosition().z, 2.0f, 1e-4f);
}

TEST_F(GameControllerTest, CountdownShowsTheLevelTimeThenCountsAndStandsStillWhilePausedOrAPopupShows) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Blocker(1, 3)}, 60));
  // A quarter second has already run inside Play, yet the full 60 is still shown. One more second
  // makes 1.25 s, which takes off one whole second.
  EXPECT_EQ(Shown(kTimeRemain), 60);
  // The level was made without a move count, and -1 is what an unlimited count shows.
  EXPECT_EQ(Shown(kMoves), -1);
  RunFor(1.0f);
  EXPECT_EQ(Shown(kTimeRemain), 59);
  tovan::BaseView::Pause().SetValue(true);
  RunFor(2.0f);
  EXPECT_EQ(Shown(kTimeRemain), 59);
  tovan::BaseView::Pause().SetValue(false);
  // The pause is lifted before the popup opens, so the two ways of holding the clock are checked
  // one after the other.
  _scene->root->popupManager->ShowPopup<tovan::PopupWin>(0, tovan::WhenPopupClose::Close, std::nullopt);
  RunFor(2.0f);
  EXPECT_EQ(Shown(kTimeRemain), 59);
}

TEST_F(GameControllerTest, AnUntimedLevelHoldsMinusOneAndNeverWarns) {
  // The two zeros are the level's time and moves. Zero means unlimited, and the save holds it as
  // -1.
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Blocker(1, 3)}, 0, 0));
  EXPECT_EQ(Save(kTimeRemain), -1);
  EXPECT_EQ(Save(kMoves), -1);
  // Custom wave property 0 is TimeWarning. The -1 of an untimed level must not be taken for a
  // clock that has nearly run out.
  EXPECT_FALSE(tovan::BaseFrameworkView::WaveData().GetCustomProperty(0).BoolValue());
  RunFor(2.0f);
  // -1 must not be counted down either: two seconds of play leave it as it was.
  EXPECT_EQ(Save(kTimeRemain), -1);
}

TEST_F(GameControllerTest, EveryEnumFamilyTheFrameworkNamesValuesOfIsDeclaredByTheGame) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}));
  EXPECT_FALSE(log().Contains("not found Type")) << ::testing::PrintToString(log().Messages());
  // A family the game does not declare answers with a placeholder name that starts with
  // not_found_, so value 0 of each family is enough to tell whether it is declared.
  for (tovan::BuiltInEnumType family : controller().initLogTypes()) {
    EXPECT_FALSE(tovan::BaseGameControllerExtension::GetName(family, 0).starts_with("not_found_"))
        << engine::EnumName(family);
  }
  struct Case {
    tovan::BuiltInEnumType family;
    int key;
    std::string name;
  };
  const Case cases[] = {
      {tovan::BuiltInEnumType::AchievementEnum, 4, "AcquiredStar"},
      {tovan::BuiltInEnumType::CustomWaveDataProperty, 0, "TimeWarning"},
  };
  // Checks exact names as well, since a family could be declared and still give the wrong name for
  // a key.
  for (const Case& c : cases) EXPECT_EQ(tovan::BaseGameControllerExtension::GetName(c.family, c.key), c.name);
}

// ---- Touch ----

struct DragCase {
  // The way the vehicle faces: 0 is Top, along +z, and 1 is Right, along +x.
  int direction;
  Vector3 drag;
  /// The way the vehicle moves; zero when the drag must not send it.
  Vector3 moves;
};

class DragTest : public GameControllerTest, public ::testing::WithParamInterface<DragCase> {};

// The cases at 0.49 and 0.51 bracket a threshold of half a world unit in both directions. The
// drags of 2 and 3 units across the axis show that length alone does not send a vehicle: only the
// part along its axis counts.
TEST_P(DragTest, OnlyADragPastTheThresholdAlongTheVehicleAxisSendsIt) {
  const DragCase& c = GetParam();
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 3, c.direction)}, 60, 5));
  const Vector3 start = vehicle(0).transform()->position();
  DragVehicle(0, c.drag);
  const bool sent = !(c.moves == Vector3::zero());
  EXPECT_EQ(vehicle(0).Busy, sent);
  // A move is spent only when the vehicle is really sent: 5 becomes 4, while a refused drag leaves
  // 5.
  EXPECT_EQ(Save(kMoves), sent ? 4 : 5);
  RunFrames(8);
  const Vector3 moved = vehicle(0).transform()->position() - start;
  if (sent) {
    // The dot product with the expected unit direction is positive only for movement that way, so
    // a vehicle that drove off backwards would fail here even if it had covered the distance.
    // Eight frames are an eighth of a second, hence the small limit.
    EXPECT_GT(Vector3::Dot(moved, c.moves), 0.05f);
  } else {
    EXPECT_LT(moved.magnitude(), 1e-4f);
  }
}

// Facing Right (1) the axis is x; facing Top (0) it is z. A direction equal to the facing drives forward.
INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         ::testing::Values(DragCase{1, {0.49f, 0, 0}, {}}, DragCase{1, {-0.49f, 0, 0}, {}},
                                           DragCase{1, {0, 0, 3}, {}}, DragCase{0, {2, 0, 0}, {}},
                                           DragCase{1, {0.51f, 0, 0}, {1, 0, 0}},
                                           DragCase{1, {-0.51f, 0, 0}, {-1, 0, 0}},
                                           DragCase{0, {0, 0, 0.51f}, {0, 0, 1}},
                                           DragCase{0, {0, 0, -0.51f}, {0, 0, -1}}));

TEST_F(GameControllerTest, APressOnABusyVehicleSelectsNothing) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 0, 0), PuzzleScene::Blocker(2, 4)}));
  // The blocker at row 4 leaves a stretch to drive, so the vehicle is still under way when the
  // second press comes.
  DragVehicle(0, {0, 0, 1});
  ASSERT_TRUE(vehicle(0).Busy);
  // Only the start pixel is used, so the drag is zero. The position is read again because the
  // vehicle has moved since it was sent.
  engine::Input::Down(engine::PointerDrag::Through(*_scene->camera, vehicle(0).transform()->position(), {}).from);
  Step();
  EXPECT_EQ(controller().Current(), nullptr);
  engine::Input::Up();
  Step();
}

TEST_F(GameControllerTest, APressOnAnEscapedVehicleIsIgnoredAndReachesTheVehicleBehindIt) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Vehicle(2, 4, 1)}, 60, 10));
  // The references are taken while both vehicles are on the board and stay usable after the second
  // has escaped.
  VehicleView& parked = vehicle(0);
  VehicleView& escaped = vehicle(1);
  DragVehicle(1, {1, 0, 0});
  RunUntil([&] { return escaped.Escaped(); }, 10.0f);
  ASSERT_TRUE(escaped.Escaped());
  // The escaped vehicle stands over the parked one, nearer the camera along the press's ray.
  const engine::Vector2 pixel = engine::PointerDrag::Through(*_scene->camera, parked.transform()->position(), {}).from;
  const engine::Ray ray = _scene->camera->ScreenPointToRay({pixel.x, pixel.y, 0});
  const float toParked = Vector3::Distance(ray.origin, parked.transform()->position());
  // Halfway along the ray puts the escaped vehicle between the camera and the parked one. Choosing
  // the nearest hit without looking at its state would return the escaped vehicle here.
  escaped.transform()->SetPosition(ray.GetPoint(toParked * 0.5f));
  EXPECT_EQ(controller().RayCastItem(ray), &parked);
  // With the parked vehicle far off the ray, only the escaped one is left to hit. This tells
  // skipping it apart from merely preferring the other.
  parked.transform()->SetPosition({50, 0, 50});
  EXPECT_EQ(controller().RayCastItem(ray), nullptr) << "the escaped vehicle alone is never selected";
}

// ---- Whole levels ----

TEST_F(GameControllerTest, ALevelIsPlayedToAWinWithStars) {
  const Level first = PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Vehicle(2, 4, 1)}, 60, 10);
  // The level is passed twice so that there is a second one to move on to after the win.
  Play(std::vector<Level>{first, first});
  DragVehicle(0, {0, 0, 1});
  DragVehicle(1, {1, 0, 0});
  // One move for each vehicle sent: 10 less 2 is 8.
  EXPECT_EQ(Save(kMoves), 8);
  RunUntil([&] { return Showing<tovan::PopupWin>(); }, 20.0f);
  ASSERT_TRUE(Showing<tovan::PopupWin>());
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_TRUE(controller().ends[0].isWin);
  EXPECT_EQ(controller().ends[0].cause, "");
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().levelProgress[0], 3);
  // The same win is stored in two forms: 3 in the player's progress for the level, and 2 in the
  // session property.
  EXPECT_EQ(tovan::BaseFrameworkView::SessionData()
                .GetCustomProperty(static_cast<int>(CustomSessionDataProperty::WinStar))
                .Value(),
            2);
  // The popup may appear before or after the vehicle's object is switched off, so either state
  // counts as gone.
  EXPECT_TRUE(vehicle(0).Finished || !vehicle(0).Active());

  // The won save moves the player on (once past the tutorial, whose unfinished saves are dropped): play starts the
  // next level afresh.
  tovan::BaseFrameworkView::PlayerData().tutorialStep = -1;
  // The same play entry is used as for the first level. Levels are counted from 0, so 1 is the
  // second, and 10 moves with `won` cleared show a fresh save rather than the old one with its 8
  // moves left.
  controller().HandlerButtonPlay(false);
  RunFor(0.25f);
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().CurrentLevel(), 1);
  EXPECT_EQ(Save(kMoves), 10);
  EXPECT_FALSE(controller().CurrentGameSave->won);
}

// While the win popup waits for Next, the win is already stored: a game ended there (killed, or closed) finds the
// level's stars in the player file and the won game save that moves it on to the next level.
TEST_F(GameControllerTest, TheWinIsOnDiskBeforeNextIsPressed) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 100, 10));
  // Writing the remaining time straight into the save picks the star count without a long wait: 60
  // of 100 gives two stars, where the 50 of 100 in the replay test gives one.
  controller().CurrentGameSave->Set(kTimeRemain, 60);
  DragVehicle(0, {0, 0, 1});
  RunUntil([&] { return Showing<tovan::PopupWin>(); }, 20.0f);
  ASSERT_TRUE(Showing<tovan::PopupWin>());
  // Reads the player file back instead of the live player data, which would hold the stars even if
  // nothing had been written.
  const auto stored = tovan::RecordFile::Read<tovan::ReactivePlayerData>(tovan::ReactivePlayerData::FilePath());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->levelProgress[0], 2) << "60 s of 100 left";
  EXPECT_NE(engine::PlayerPrefs::GetString("game_save", "").find("\"won\":true"), std::string::npos);
}

TEST_F(GameControllerTest, ReplayingALevelWonWithThreeStarsAndWinningWithOneStoresOne) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 100, 10));
  tovan::BaseFrameworkView::PlayerData().levelProgress.Set(0, 3);
  // 50 s of 100 left is not more than half: one star.
  controller().CurrentGameSave->Set(kTimeRemain, 50);
  // The earlier three stars are already stored at this point, so the single star checked below can
  // only come from this win replacing them.
  DragVehicle(0, {0, 0, 1});
  RunUntil([&] { return Showing<tovan::PopupWin>(); }, 20.0f);
  ASSERT_TRUE(Showing<tovan::PopupWin>());
  EXPECT_EQ(tovan::BaseFrameworkView::PlayerData().levelProgress[0], 1) << "the last win's stars, not the best";
}

TEST_F(GameControllerTest, ACrashIntoTheWalkerLosesTheLevelAndEndsInGameOverTwoSecondsLater) {
  Play(ReadLevel("walker_crossing.json"));
  ASSERT_EQ(controller().InitVehicleViews().size(), 1u);
  DragVehicle(0, {0, 0, 1});
  RunUntil([&] { return controller().GameState() == GameState::Lose; }, 5.0f);
  ASSERT_EQ(controller().GameState(), GameState::Lose);
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_FALSE(controller().ends[0].isWin);
  EXPECT_EQ(controller().ends[0].cause, "crash_old_lady");
  // The vehicle that crashed has not left the board, so it still counts as an item left.
  EXPECT_EQ(controller().ends[0].remainItems, 1);
  // The loss pauses the game, so the delay before the game over popup has to run on while the
  // pause is set.
  EXPECT_TRUE(tovan::BaseView::Pause().Value());
  // The wait above stopped within a frame of the loss, so 1.9 s and then 2.2 s bracket the
  // two-second delay.
  RunFor(1.9f);
  EXPECT_FALSE(Showing<tovan::PopupGameOver>());
  RunFor(0.3f);
  EXPECT_TRUE(Showing<tovan::PopupGameOver>());
  // The popup that follows the loss must not report the level end a second time.
  EXPECT_EQ(controller().ends.size(), 1u);
}

TEST_F(GameControllerTest, TimeOutOffersMoreTimeAndTheContinueGivesThreeMinutes) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Blocker(1, 3)}, 2));
  // With the quarter second of Play this makes 2.25 s on a clock of 2 s: it reads 0, but the level
  // is not lost yet. The loss comes with the following tick, which the next full second covers.
  RunFor(2.0f);
  EXPECT_EQ(Save(kTimeRemain), 0);
  EXPECT_NE(controller().GameState(), GameState::Lose);
  RunFor(1.0f);
  EXPECT_EQ(controller().GameState(), GameState::Lose);
  EXPECT_TRUE(Showing<tovan::PopupContinue2>());
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_EQ(controller().ends[0].cause, "time_out");

  // Sends the continue as an event rather than through a button, so the test covers what the
  // controller does with it and not the popup's own handling.
  tovan::SubjectController::ProductGameActionEvent().OnNext(
      {static_cast<int>(ProductGameAction::ContinueWithTime), 1, 0, 0});
  EXPECT_EQ(controller().GameState(), GameState::Playing);
  EXPECT_EQ(Save(kTimeRemain), 180);
  // The count must go on from the new time, which proves that the clock was started again and not
  // just refilled.
  RunFor(1.5f);
  EXPECT_EQ(Save(kTimeRemain), 179);
  EXPECT_FALSE(Showing<tovan::PopupContinue2>());
}

TEST_F(GameControllerTest, TimeRunningOutWhileTheLastVehicleDrivesOffIsAWinAndTheLevelEndsOnce) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 2));
  RunUntil([&] { return Save(kTimeRemain) == 1; }, 2.0f);
  // The vehicle is sent with one second left, so the clock runs out while it is still driving off.
  DragVehicle(0, {0, 0, 1});
  RunUntil([&] { return Showing<tovan::PopupWin>(); }, 20.0f);
  EXPECT_TRUE(Showing<tovan::PopupWin>());
  EXPECT_FALSE(Showing<tovan::PopupContinue2>());
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_TRUE(controller().ends[0].isWin);
  EXPECT_NE(controller().GameState(), GameState::Lose);
  // Three further seconds would let a late time-out add a second record after the win.
  RunFor(3.0f);
  EXPECT_EQ(controller().ends.size(), 1u);
}

TEST_F(GameControllerTest, RunningOutOfMovesOffersMoreMovesOnceTheBoardIsStill) {
  Play(PuzzleScene::MakeLevel(
      {PuzzleScene::Vehicle(1, 1, 0), PuzzleScene::Vehicle(3, 1, 0), PuzzleScene::Blocker(3, 4)}, 60, 1));
  // Vehicle 1 is the one at (3, 1), with the blocker ahead of it at row 4. It uses up the only
  // move without being able to leave.
  DragVehicle(1, {0, 0, 1});
  EXPECT_EQ(Save(kMoves), 0);
  // The last move alone does not end the level: while the vehicle is still rolling, it could yet
  // be the one that clears the board.
  EXPECT_TRUE(controller().ends.empty());
  RunUntil([&] { return Showing<tovan::PopupContinue>(); }, 5.0f);
  ASSERT_TRUE(Showing<tovan::PopupContinue>());
  EXPECT_FALSE(vehicle(1).Busy);
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_EQ(controller().ends[0].cause, "out_of_moves");
  // Both vehicles are still there; the blocker is not counted.
  EXPECT_EQ(controller().ends[0].remainItems, 2);
  // Unlike a time-out, running out of moves makes the offer without putting the game into the Lose
  // state.
  EXPECT_NE(controller().GameState(), GameState::Lose);

  const int time = Save(kTimeRemain);
  tovan::SubjectController::ProductGameActionEvent().OnNext(
      {static_cast<int>(ProductGameAction::ContinueClearBoard), 1, 0, 0});
  // The continue gives 15 moves to a count of 0 and must leave the clock alone, so the time is
  // compared with the value read just before.
  EXPECT_EQ(Save(kMoves), 15);
  EXPECT_EQ(Save(kTimeRemain), time);
  RunFor(0.5f);
  EXPECT_FALSE(Showing<tovan::PopupContinue>());
  EXPECT_EQ(controller().ends.size(), 1u);
}

TEST_F(GameControllerTest, ALastMoveThatClearsTheBoardIsAWinWithoutAnOutOfMovesRecord) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 60, 1));
  // The count drops to 0 as the vehicle is sent, so the out-of-moves check meets a board that is
  // about to be empty, and the win has to take precedence.
  DragVehicle(0, {0, 0, 1});
  RunUntil([&] { return Showing<tovan::PopupWin>(); }, 20.0f);
  EXPECT_TRUE(Showing<tovan::PopupWin>());
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_TRUE(controller().ends[0].isWin);
  EXPECT_FALSE(Showing<tovan::PopupContinue>());
}

TEST_F(GameControllerTest, ACrashOnTheLastMoveEndsInGameOverWithoutAMovesContinue) {
  Level level = ReadLevel("walker_crossing.json");
  // With a single move, the drag that causes the crash also spends the last move, so both reasons
  // for losing apply at once and only the crash may be recorded.
  level.moves = 1;
  Play(level);
  DragVehicle(0, {0, 0, 1});
  EXPECT_EQ(Save(kMoves), 0);
  RunUntil([&] { return Showing<tovan::PopupGameOver>(); }, 10.0f);
  EXPECT_TRUE(Showing<tovan::PopupGameOver>());
  // Leaves time for a late offer of moves, which must not open on top of the game over popup.
  RunFor(1.0f);
  EXPECT_FALSE(Showing<tovan::PopupContinue>());
  ASSERT_EQ(controller().ends.size(), 1u);
  EXPECT_EQ(controller().ends[0].cause, "crash_old_lady");
}

TEST_F(GameControllerTest, ClosingTheContinueOfferWhileLostOffersItAgainOnceThePopupManagerTakesIt) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 1));
  RunUntil([&] { return Showing<tovan::PopupContinue2>(); }, 3.0f);
  ASSERT_TRUE(Showing<tovan::PopupContinue2>());
  // Nothing is needed from the close itself, so the handler is empty and the returned subscription
  // is dropped.
  std::ignore = _scene->root->popupManager->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {});
  // The checks fall at about 0.25, 0.75 and 1.55 s after the close. The offer had only just been
  // shown when it was closed, so the first two lie within the second in which the manager refuses
  // it, and the third lies beyond that second plus a half-second retry.
  RunFor(0.25f);
  EXPECT_FALSE(Showing<tovan::PopupContinue2>());
  RunFor(0.5f);
  EXPECT_FALSE(Showing<tovan::PopupContinue2>()) << "within a second of the last show the manager refuses it";
  RunFor(0.8f);
  EXPECT_TRUE(Showing<tovan::PopupContinue2>()) << "offered again, every half second, until the manager takes it";
}

TEST_F(GameControllerTest, AContinueOfferOfALostLevelNeverShowsOverTheNextOne) {
  struct Case {
    const char* what;
    float delayStartGame;
    /// The offer is closed first, so that its next show is already due when the next level starts.
    bool closeFirst;
  };
  const Case cases[] = {
      {"the offer closed, then the next level at once", 0.0f, true},
      {"the next level started over the open offer, with a slow start", 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The next level has time and moves enough that only the lost level's offer could show over it.
    tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(0);
    // Each case builds a new scene. The first level runs out after a second to bring up the offer,
    // while the second level's 60 s and 20 moves cannot run out during the test.
    Play({PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 1),
          PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 60, 20)});
    // Read as each level starts: the next one waits this long before its board comes.
    _scene->root->setting->time.delayStartGame = c.delayStartGame;
    RunUntil([&] { return Showing<tovan::PopupContinue2>(); }, 3.0f);
    ASSERT_TRUE(Showing<tovan::PopupContinue2>());
    if (c.closeFirst) {
      std::ignore = _scene->root->popupManager->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {});
      RunFrames(1);
    }
    controller().StartLevel(1);
    // 200 frames are 3.125 s, longer than the manager's one-second refusal, the half-second retry
    // and the slow start together. Every frame is checked, so an offer that shows only briefly is
    // caught too.
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames(1);
      ASSERT_FALSE(Showing<tovan::PopupContinue>() || Showing<tovan::PopupContinue2>())
          << "the lost level's offer showed over the next one, frame " << frame;
    }
    EXPECT_EQ(controller().GameState(), Mobrix::GameState::Playing);
    EXPECT_GT(Save(kTimeRemain), 50) << "the next level plays on its own clock";
  }
}

// The pair holds the 0-based level to start and whether its start must be posted.
class LevelStartTest : public GameControllerTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(LevelStartTest, TheStartOfAListedLevelIsPostedUnderItsShownNumber) {
  const auto [level, posted] = GetParam();
  // Three equal levels make index 2 a valid one. The current level has to be set before play is
  // pressed, because play starts whatever level is current.
  _scene = PuzzleScene::Build<RecordingController>(
      std::vector<Level>(3, PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)})));
  RunFrames(2);
  tovan::BaseFrameworkView::PlayerData().currentLevel.SetValue(level);
  controller().HandlerButtonPlay(false);
  RunFor(0.25f);
  // The default list [1, 5, ...] names the 0-based level 2: shown as 3.
  EXPECT_EQ(log().Contains("classic_start_level_0003"), posted);
  // Holds for both cases: level 0 would be shown as 1, but it is not in the list, so starting it
  // must post nothing.
  EXPECT_FALSE(log().Contains("classic_start_level_0001"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest, ::testing::Values(std::pair{0, false}, std::pair{2, true}));

// ---- Boosters ----

TEST_F(GameControllerTest, TheMagnetLiftsAPressedVehicleAndWinsTheBoardWhenItWasTheLast) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0), PuzzleScene::Blocker(2, 4)}, 60));
  // The action only arms the magnet: the vehicle is marked ready and highlighted, and nothing is
  // lifted until one is pressed.
  tovan::SubjectController::ProductGameActionEvent().OnNext({static_cast<int>(ProductGameAction::Magnetize), 1, 0, 0});
  EXPECT_TRUE(vehicle(0).IsReadyMagnetize);
  EXPECT_TRUE(vehicle(0).Highlight());
  // A plain press without a drag is enough. Within that frame the vehicle stops being ready and
  // leaves the active list, long before it is out of sight.
  engine::Input::Down(engine::PointerDrag::Through(*_scene->camera, vehicle(0).transform()->position(), {}).from);
  Step();
  engine::Input::Up();
  EXPECT_FALSE(vehicle(0).IsReadyMagnetize);
  EXPECT_TRUE(controller().ActiveVehicleViews().empty());
  engine::Transform& magnet = *controller().Board().magnetize;
  // From the press on: at 0.5 s the magnet is down at height 2, at 1 s the vehicle has been raised
  // to 3 and is not finished yet, and by 3.2 s both are switched off. Only then is the win popup
  // awaited.
  RunFor(0.5f);
  EXPECT_NEAR(magnet.localPosition().y, 2.0f, 0.05f);
  RunFor(0.5f);
  EXPECT_NEAR(vehicle(0).transform()->localPosition().y, 3.0f, 0.05f);
  EXPECT_FALSE(vehicle(0).Finished);
  RunFor(2.2f);
  EXPECT_FALSE(vehicle(0).Active());
  EXPECT_FALSE(magnet.gameObject()->activeSelf());
  RunUntil([&] { return Showing<tovan::PopupWin>(); }, 2.0f);
  EXPECT_TRUE(Showing<tovan::PopupWin>());
}

TEST_F(GameControllerTest, TimerAddPutsBoosterTimeOnTheClock) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(1, 1, 0)}, 60));
  RunFor(1.0f);
  ASSERT_EQ(Save(kTimeRemain), 59);
  tovan::SubjectController::ProductGameActionEvent().OnNext({static_cast<int>(ProductGameAction::TimerAdd), 1, 0, 0});
  // The booster adds 90 s to what is left, 59 + 90 = 149, whereas the continue after a time-out
  // set the clock to 180.
  EXPECT_EQ(Save(kTimeRemain), 149);
  EXPECT_EQ(Shown(kTimeRemain), 149);
}

TEST_F(GameControllerTest, BoostersThatCannotActGiveThemselvesBack) {
  // Every vehicle is boxed in: Lookup finds no way out; TimerAdd has no clock on an untimed level.
  Play(PuzzleScene::MakeLevel(
      {PuzzleScene::Vehicle(2, 2, 0), PuzzleScene::Blocker(2, 3.6f), PuzzleScene::Blocker(2, 0.4f)}));
  // Reads the count afresh on each call, so it can be compared before and after the action.
  auto owned = [](CustomPlayerDataProperty booster) {
    return tovan::BaseFrameworkView::PlayerData().GetCustomProperty(static_cast<int>(booster)).Value();
  };
  for (const auto& [action, booster] :
       {std::pair{ProductGameAction::Lookup, CustomPlayerDataProperty::Booster_2_Lookup},
        std::pair{ProductGameAction::TimerAdd, CustomPlayerDataProperty::Booster_5_TimerAdd}}) {
    const int before = owned(booster);
    // The action is sent directly, without taking a booster from the player first. Giving it back
    // therefore shows as one more than before, not as an unchanged count.
    tovan::SubjectController::ProductGameActionEvent().OnNext({static_cast<int>(action), 1, 0, 0});
    EXPECT_EQ(owned(booster), before + 1) << static_cast<int>(action);
  }
  // An untimed clock must stay at -1; adding time to it would turn the level into a timed one.
  EXPECT_EQ(Save(kTimeRemain), -1);
  EXPECT_FALSE(controller().IsLooking().has_value());
}

TEST_F(GameControllerTest, TheMagnetWithNoVehicleLeftGivesItselfBack) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Blocker(2, 2)}));
  // The reference follows the live property, so the second read sees the booster given back.
  const auto& owned = tovan::BaseFrameworkView::PlayerData().GetCustomProperty(
      static_cast<int>(CustomPlayerDataProperty::Booster_1_Magnetize));
  const int before = owned.Value();
  tovan::SubjectController::ProductGameActionEvent().OnNext({static_cast<int>(ProductGameAction::Magnetize), 1, 0, 0});
  EXPECT_EQ(owned.Value(), before + 1);
  EXPECT_TRUE(log().Contains("no way out"));
}

TEST_F(GameControllerTest, LookupPointsAtTheFirstVehicleThatCanLeave) {
  // The first vehicle is boxed in; the second faces Right with its right side free.
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0), PuzzleScene::Blocker(2, 3.6f),
                               PuzzleScene::Blocker(2, 0.4f), PuzzleScene::Vehicle(0, 5, 1)}));
  tovan::SubjectController::ProductGameActionEvent().OnNext({static_cast<int>(ProductGameAction::Lookup), 1, 0, 0});
  ASSERT_TRUE(controller().IsLooking().has_value());
  EXPECT_EQ(*controller().IsLooking(), tovan::IntInt(1, 1));
  // Sending the vehicle that was pointed at ends the hint.
  DragVehicle(1, {1, 0, 0});
  EXPECT_FALSE(controller().IsLooking().has_value());
}

TEST_F(GameControllerTest, EquippedBoostersAreAppliedOnceTheBoardStands) {
  _scene = PuzzleScene::Build<RecordingController>({PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0)})});
  RunFrames(2);
  controller().HandlerButtonPlay(false);
  // Called straight after play, before any frame has built the board, so the booster has to be
  // kept and applied once there is a vehicle to mark.
  controller().Equip(
      {tovan::Product(tovan::Quantity::GameAction, 1, static_cast<int>(ProductGameAction::Magnetize), 0, 0)});
  RunFor(0.5f);
  EXPECT_TRUE(vehicle(0).IsReadyMagnetize);
}

// ---- Scene preset, camera and game UI ----

TEST_F(GameControllerTest, TheLevelsRoadPresetIsShownAndTheCameraMovesOntoItsBoard) {
  Level level = PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0)});
  level.setting = 1;
  // The camera's tween is switched on before the scene starts, since the test has to see the view
  // both before and after the movement.
  _scene = PuzzleScene::Build<RecordingController>(
      {level}, [](PuzzleScene& s) { s.controller->Board().cameraPosition->turnOffTween = false; });
  RunFrames(2);
  controller().PrepareReadyToPlay();
  EXPECT_EQ(controller().sceneSetting->currentSetting, 1) << "ready to play already shows the level's preset";

  controller().HandlerButtonPlay(false);
  // Stops on the frame that builds the board, while the camera is still at its wide starting view.
  RunUntil([&] { return !controller().InitVehicleViews().empty(); }, 1.0f);
  EXPECT_FALSE(controller().Board().roads[0]->gameObject()->activeSelf());
  EXPECT_TRUE(controller().Board().roads[1]->gameObject()->activeSelf());
  const tovan::TransformConfigData fitted = BoardScene::CameraPreset(BoardScene::kRoadPresets[1], 1.0f);
  EXPECT_GT(_scene->camera->orthographicSize, fitted.camSize) << "the level starts from a wider view";
  RunFor(0.5f);
  // Compared exactly and not within a tolerance: the movement has to finish on the preset itself.
  EXPECT_EQ(_scene->camera->transform()->position(), fitted.position);
  EXPECT_FLOAT_EQ(_scene->camera->orthographicSize, fitted.camSize);
  const std::array<float, 4> bounds = controller().Bounds();
  EXPECT_NEAR(bounds[0], BoardScene::kRoadPresets[1].top, 1e-4f) << "the board is bound by the preset's road";
}

/// The play screen's puzzle part with one pool of on-screen effects and two targets.
struct PlayScreenUi {
  GameUI* ui = nullptr;
  TargetController* targets = nullptr;

  // The construction scope lasts to the end of this constructor, so the targets made further down
  // are also linked up before they wake.
  PlayScreenUi() {
    // The pool's template is set before the part wakes, as the scene would have it.
    const engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("GameUI");
    ui = object->AddComponent<GameUI>();
    ui->uiEffect.container = engine::Ref<engine::Transform>(object->transform());
    ui->uiEffect.templates.emplace_back(
        engine::Prefab("star", [](engine::GameObject& root) { root.AddComponent<tovan::EffectView>(); }));
    targets = engine::GameObject::Create("Targets")->AddComponent<TargetController>();
    // The two positions differ in x, so a test can tell from the returned point which target was
    // chosen.
    for (const float x : {-2.0f, 3.0f}) {
      auto* item = engine::GameObject::Create("Target", targets->transform())->AddComponent<TargetItem>();
      item->transform()->SetPosition({x, 1, 0});
      targets->targets.emplace_back(item);
    }
    ui->targetController = engine::Ref<TargetController>(targets);
  }
};

TEST_F(GameControllerTest, TheFirstUnfinishedTargetIsWhereCollectedItemsFlyAndNoneLeftIsTheOrigin) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0)}));
  const PlayScreenUi screen;
  controller().gameUi = engine::Ref<tovan::BaseGameUI>(screen.ui);
  constexpr int kFirstTarget = static_cast<int>(Mobrix::GameLocationEnum::FirstTargetRectTransform);
  const ObjectDescriptor bin(ObjectType::TrashBin, 0, 0, {0, 0}, 0, 0);
  // The first target needs 1 item and the second needs 2, in the order of the two positions -2 and
  // 3. Taking off a target's full count finishes it and moves the answer to the next one.
  screen.targets->SetData({{bin, 1}, {PuzzleScene::Vehicle(0, 0, 0), 2}});
  EXPECT_EQ(controller().GetWorldPos(kFirstTarget), Vector3(-2, 1, 0));
  screen.targets->Minus(bin, 1);
  EXPECT_EQ(controller().GetWorldPos(kFirstTarget), Vector3(3, 1, 0));
  screen.targets->Minus(PuzzleScene::Vehicle(0, 0, 0), 2);
  EXPECT_EQ(controller().GetWorldPos(kFirstTarget), Vector3::zero());
  // A known location without a position of its own also gives the origin, while a value outside
  // the enum throws instead of passing for a place.
  EXPECT_EQ(controller().GetWorldPos(static_cast<int>(Mobrix::GameLocationEnum::MergePos)), Vector3::zero());
  EXPECT_THROW(controller().GetWorldPos(7), std::out_of_range);
}

TEST_F(GameControllerTest, OnScreenEffectsGoBackToTheirPoolAtTheNextGameStart) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0)}));
  const PlayScreenUi screen;
  controller().gameUi = engine::Ref<tovan::BaseGameUI>(screen.ui);
  tovan::EffectView* star = screen.ui->uiEffect.Rent(0);
  ASSERT_TRUE(star->gameObject()->activeSelf());
  // Pressing play again starts a new game, which is when effects still on screen are handed back
  // to their pool.
  controller().HandlerButtonPlay(false);
  RunFor(0.25f);
  EXPECT_FALSE(star->gameObject()->activeSelf());
  EXPECT_EQ(screen.ui->uiEffect.Rent(0), star) << "a returned effect may be shown again at once";
}

#if defined(TOVAN_DEVELOPER_BUILD)

TEST_F(GameControllerTest, TheDeveloperLevelCheckNamesItemsWithoutATemplate) {
  // The fourth argument chooses the vehicle's template. Number 7 has none, nor does blocker 4
  // below, while the first vehicle is valid and must not be named.
  Level level = PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0), PuzzleScene::Vehicle(0, 0, 0, 7)});
  level.items.emplace_back(ObjectType::Blocker, 4, 0, tovan::Point(1, 1), 0, 0);
  Play(level);
  // Cleared so that the counts below cover only what the check itself writes.
  log().Clear();
  controller().LogCustom();
  EXPECT_EQ(log().Count("Level invalid Car-7 not exist"), 1);
  EXPECT_EQ(log().Count("Level invalid Blocker-4 not exist"), 1);
  // The total of 2 proves that nothing besides the two named items was reported.
  EXPECT_EQ(log().Count("Level invalid"), 2);
}

TEST_F(GameControllerTest, TheDeveloperBoardCheckNamesVehiclesThatCannotMove) {
  // The first vehicle is boxed in along its axis; the second is free.
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0), PuzzleScene::Blocker(2, 3.6f),
                               PuzzleScene::Blocker(2, 0.4f), PuzzleScene::Vehicle(0, 5, 1)}));
  log().Clear();
  controller().LogCustomInt(1);
  EXPECT_EQ(log().Count("not valid : unmovable on"), 1);
  // The blockers stand 1.6 units from the vehicle: close enough to box it in, but not overlapping
  // it.
  EXPECT_EQ(log().Count("not valid : overlap on"), 0);
}

TEST_F(GameControllerTest, RenameKeepsTheBoardWhereItStoodOnAFinerGrid) {
  Play(PuzzleScene::MakeLevel({PuzzleScene::Vehicle(2, 2, 0)}));
  // Copied by value, because Rename changes the level's items in place.
  const tovan::Point before = controller().levelDatabase->levels[0].items[0].position;
  const float snap = controller().boardSetting.snapDistance;
  controller().Rename();
  const tovan::Point after = controller().levelDatabase->levels[0].items[0].position;
  // A place on the board is the cell number times the snap distance. Four times the number at a
  // quarter of the distance gives the same place, so the two must change together.
  EXPECT_EQ(after, tovan::Point(before.col * 4, before.row * 4));
  EXPECT_FLOAT_EQ(controller().boardSetting.snapDistance, snap / 4.0f);
  EXPECT_EQ(controller().gameObject()->name(), controller().GetName());
}

#endif

}  // namespace
}  // namespace Mobrix
