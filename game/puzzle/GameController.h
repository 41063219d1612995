// GameController: the puzzle's session controller and the root's game controller: it turns a level into a board,
// runs the time and move limits, reads touches and drags, and decides wins, losses, continues and boosters.
//
// The board views reach it through CurrentGameView; they call the geometry helpers (GetPos, GetPoint, GetPath,
// Bounds, CreateCheckPoints) and report back through Eat, OnCrash and CheckBoardWin.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/grid/Point.h"
#include "common/grid/PointDirection.h"
#include "game/framework/GameSaveController.h"
#include "game/puzzle/BoardOccupancy.h"
#include "game/puzzle/BoardSetting.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CheckPoint.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/GameState.h"
#include "game/puzzle/IBoardHost.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelDatabase.h"
#include "kernel/audio/SingleLayer.h"
#include "kernel/settings/PlayerPrefRemoteArrayInt.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/SerialDisposable.h"

namespace engine {
class Camera;
class Collider;
struct Ray;
}  // namespace engine

namespace spline {
class SplineContainer;
}

namespace tovan {
class SceneSetting;
}

namespace Mobrix {

class GameUI;
class ObjectView;
class VehicleView;

/// The framework's save layer over the puzzle's board state, level and custom save.
using GameControllerBase = tovan::GameSaveController<BoardState, Level, CustomGameSave>;

class GameController : public GameControllerBase, public IBoardHost {
 public:
  TOVAN_TYPE(GameController, GameControllerBase)

  GameController();
  ~GameController() override;

  // ---- Scene fields ----
  engine::Ref<CurrentGameSetting> currentGameSetting;
  engine::Ref<LevelDatabase> levelDatabase;
  /// Pools, roads, magnet, camera rig and tutorial hand.
  BoardSetup board;
  Mobrix::BoardSetting boardSetting;
  /// Why a level, or a saved board of it, cannot be played on the scene's board ("" when it can): set by the scene,
  /// which knows its templates, palette and roads. Unset, only the framework's checks apply.
  std::string (*levelCheck)(const Mobrix::Level&) = nullptr;
  std::string (*boardCheck)(const BoardState&, const Mobrix::Level&) = nullptr;
  /// The layer touch rays select vehicles on.
  tovan::SingleLayer layerInputSelect;
  /// Layers that stop a moving vehicle.
  int layerStop = 0;
  /// Layers that block in the level check.
  int layerCheckBlock = 0;
  /// The scene preset switcher: the level's setting picks the road's surroundings and the camera's presets.
  engine::Ref<tovan::SceneSetting> sceneSetting;
  /// Developer filter: 0 builds every vehicle, n > 0 only the n-th (from 1) and every other object.
  int target = 0;
  /// The invisible drag plane.
  engine::Ref<engine::Collider> hitPlane;
  /// Longest drag-plane ray.
  float rayDistance = 200.0f;
  MoreGameSetting moreGameSetting;
  /// Levels (0-based, minus 1) whose start is posted as its own event.
  tovan::PlayerPrefRemoteArrayInt logLevelStart;

  // ---- State and geometry the board views read ----
  Mobrix::GameState GameState() const;
  void SetGameState(Mobrix::GameState state);
  Mobrix::PlayMode PlayMode() const;
  /// Why the level in play was lost, as its level-end record says ("crash_old_lady", "time_out", "out_of_moves");
  /// empty while it is not lost, and again after a continue or at a new game.
  const std::string& LoseCause() const { return _loseCause; }
  BoardSetup& Board() override { return board; }
  const Mobrix::BoardSetting& BoardSetting() const override { return boardSetting; }
  CurrentGameSetting* CurrentSetting() const override;
  /// The play screen's game UI, when it is the puzzle's.
  GameUI* GameUi() const;
  const std::vector<engine::Ref<ObjectView>>& AllObjects() const { return _allObjects; }
  /// An object placed on the board outside the level build (the level generator's rented templates).
  void AddObject(ObjectView& view) { _allObjects.emplace_back(&view); }
  const std::vector<engine::Ref<VehicleView>>& InitVehicleViews() const { return _initVehicleViews; }
  const std::vector<engine::Ref<VehicleView>>& ActiveVehicleViews() const { return _activeVehicleViews; }
  /// The current road's corners: [top z, right x, bottom z, left x].
  const std::array<float, 4>& Bounds() const override { return _bounds; }
  /// The board position of the item farthest toward the top right; zero for an empty board.
  static engine::Vector3 FurthestTopRight();
  /// The road of the current level's preset; none without one.
  spline::SplineContainer* SplineContainer() const override;
  int LayerStop() const override { return layerStop; }
  int LayerBlock() const override { return layerCheckBlock; }
  /// The template of every board object pool, in pool order.
  std::vector<const ObjectView*> GetTemplates() const;
  /// The selected vehicle; none when nothing is selected.
  VehicleView* Current() const;
  /// The pending Lookup hint: (index in the active list, base direction).
  const std::optional<tovan::IntInt>& IsLooking() const { return _isLooking; }
  /// The last road probe made.
  const CheckPoint& CurrentTest() const { return _currentTest; }

  /// (snapDistance * col, 0, snapDistance * row).
  engine::Vector3 GetPos(const tovan::Point& cell) override;
  /// The cell of a board-local position, each axis rounded half to even; the inverse of GetPos.
  tovan::Point GetPoint(const engine::Vector3& localPosition) const override;
  /// The board positions of route `pathIndex` (0-based) of the current level; empty for an unknown route.
  std::vector<engine::Vector3> GetPath(int pathIndex) const override;
  /// The road probe of a vehicle about to join the road at `position`: three points 0.5, 2.5 and 3.5 units upstream.
  CheckPoint CreateCheckPoints(VehicleView& vehicle, const engine::Vector3& position) override;

  // ---- Called by the vehicles ----
  /// A vehicle ran into a mighty obstacle: the level is lost.
  void OnCrash() override;
  /// A vehicle joined the road: combo, leaves the active list, coin effect, score 0.2 s later.
  void Eat(VehicleView& vehicle) override;
  /// The framework's win check; vehicles call it once they pass the check point. A level already lost (a crash, a
  /// time-out) is not won after it unless forced: a level ends once.
  bool CheckBoardWin(bool force) override {
    if (!force && GameState() == Mobrix::GameState::Lose) return false;
    return GameControllerBase::CheckBoardWin(force);
  }

  // ---- Time, input and hints ----
  void StartCountDown();
  void UpdateTimeWarning();
  void OnInputUpdate_Select();
  /// The selectable vehicle nearest along the ray; none when there is none.
  VehicleView* RayCastItem(const engine::Ray& ray);
  void GetFocusOnACar();
  /// A random idle active vehicle that can leave, with its base direction.
  std::optional<std::pair<engine::Ref<VehicleView>, int>> GetADepartableCar();
  /// The Lookup booster's search: the first active vehicle that can leave, as (index in the active list, base
  /// direction); none when no vehicle can.
  std::optional<tovan::IntInt> FindWayOut();
  void StopFocusCar();

  // ---- Overrides of the framework layers ----
  int Level() const override;
  tovan::BaseCurrentGameSetting* BaseCurrentGameSetting() override;
  std::string NameSpace() const override { return "Mobrix"; }
  void CheckWon() override;
  void RegisterBoard() override;
  void RegisterCurrentGame() override;
  void OnStartANewGame() override;
  void HandlePointParameterCallBack(const tovan::PointParameter& parameter) override;
  bool IsNotOnAnyAction() override { return false; }
  void FreeAction() override {}
  void InitGame() override;
  void StartCurrentGameSave() override;
  void Clear() override;
  void StopInput() override;
  void OnInputUpdate() override;
  void Undo() override;
  bool IsBoardWin() override;
  bool IsBoardLose() override { return false; }
  bool LoadGameSave() override;
  std::string ValidateLevel(const Mobrix::Level& level) override;
  std::string ValidateGameSave(const Save& save) override;
  void UpdateGameSaveDisplay() override;
  void PrepareReadyToPlay() override;
  bool IsOfferOkayToShow(int key) override;
  void CalculateSessionData() override;
  void HandlerWin() override;
  void HandlerWinAfter() override;
  std::optional<std::vector<int>> GetFinishGameParameter() override;
  void HandlerGameOverAfter() override;
  void HandlerContinue() override;
  void ProductGameActionEventHandler(const tovan::ProductAction& action) override;
  bool GetCustomCondition(int condition) override;
  tovan::Product GetCustomProduct(const tovan::Product& product) override;
  void ClearMoves() override {}
  void HandlerButton(int /*key*/, int /*parameter*/) override {}
  void HandlerQuit() override;
  void QuitGameHandler() override;
  int CheckValidTutorialButton(int buttonEnum) override;
  engine::Vector3 GetWorldPos(int location) override;
  std::string PlayModeName() const override;
  void OnValidInputPerSeconds(int seconds) override;
  void OnKernelLoadedBoard() override {}
  using GameControllerBase::StartLevel;
  void StartLevel(const Mobrix::Level& level) override;
  void SetDefaultGameSaveKey(Save& save) override;
  BoardState CreateStateFromLevel(const Mobrix::Level& level) override;
  /// The puzzle does not snapshot the board during play: an empty state.
  BoardState GetState() override { return {}; }
  tovan::BaseLevelDatabase<Mobrix::Level>* BaseLevelDatabase() override;
  Mobrix::CustomGameSave CreateNewGameSave() override { return {}; }
  void AfterLoadState() override;
  void LoadState(const BoardState& state) override;

#if defined(TOVAN_DEVELOPER_BUILD)
  // ---- Developer hooks ----
  /// Logs every item of the main level list whose key no board template carries.
  void LogCustom() override;
  /// 0 first places the tutorial hand; then every active vehicle that cannot move or overlaps is logged.
  void LogCustomInt(int value) override;
  /// The main level list on a grid four times finer, the board keeping its size; then the framework's rename.
  void Rename() override;
#endif

 protected:
  void Register() override;

 private:
  // The game save's slots, as its integer keys.
  static constexpr int kStar = static_cast<int>(GameSaveKey::Star);
  static constexpr int kTimeRemain = static_cast<int>(GameSaveKey::TimeRemain);
  static constexpr int kMoves = static_cast<int>(GameSaveKey::Moves);
  /// The last mouse position when no press is held.
  static engine::Vector3 NoMouse();

  /// Sets the scene and the camera rig for `level`'s road preset.
  void ApplyScenePreset(const Mobrix::Level* level);
  void OnTimeOut();
  void OnOutOfMoves();
  void CountDownTick();
  void Magnetize();
  void Lookup();
  void LiftByMagnet(VehicleView& vehicle);
  engine::Routine IeMagnetize(engine::Ref<VehicleView> vehicle);
  void ContinueClearBoard();
  void ContinueWithTime();
  void TimerAdd();
  void ShowRewardBox(int kind);
  void PlayMiniMode();
  void OfferContinueAgain(bool popupShowing);
  bool LostAndInGame() const;
  void LogLose(const std::string& cause);
  engine::Camera* InputCamera() const;
  void Select(VehicleView* vehicle);
  void ClearSelection();
  void Drag(engine::Camera& camera, bool wentDown);
  void CountMove();
  /// Vehicles still in play.
  int RemainItems() const;
  /// A vehicle in play is still moving (departing or bumping).
  bool AnyVehicleBusy() const;

  engine::Ref<VehicleView> _current;
  engine::Vector3 _lastMouse;
  engine::Vector3 _mouseDownPlanePos;
  rx::SerialDisposable _countDown;
  /// One handle for the hand's one-second retry after each decided drag.
  rx::SerialDisposable _focusCarRetry;
  rx::SerialDisposable _outOfMovesPoll;
  bool _onFocusCar = false;
  std::vector<engine::Ref<ObjectView>> _allObjects;
  std::vector<engine::Ref<VehicleView>> _initVehicleViews;
  std::vector<engine::Ref<VehicleView>> _activeVehicleViews;
  /// Where the board's objects stand, taken at each way-out search.
  BoardOccupancy _occupancy;
  /// The idle vehicles GetADepartableCar draws from, kept so the hand's search allocates nothing.
  std::vector<VehicleView*> _idleVehicles;
  std::array<float, 4> _bounds{};
  std::optional<tovan::IntInt> _isLooking;
  CheckPoint _currentTest;
  std::array<engine::RaycastHit, 10> _rayHits{};
  std::string _loseCause;
};

}  // namespace Mobrix
