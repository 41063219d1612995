/*
 * Takes a puzzle level from its record to a running board. LoadState rents a view for the objects
 * to build and lists the vehicles, AfterLoadState schedules boosters and the first hint, and
 * InitGame writes the time and move limits into the save and starts the clock. The active vehicle
 * list is the shared state: CountDownTick asks it whether play is over or a vehicle is still on
 * its way. In the time and move slots -1 means no limit. Overrides mostly call the framework's
 * version first and then add the puzzle's part, an order that later steps rely on.
 */
#include "game/puzzle/GameController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "animation/pools/PoolManager.h"
#include "common/extensions/TimingExtensions.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/BoardPlan.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CheckPoint.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/CurrentGameView.h"
#include "game/puzzle/CustomPlayerDataProperty.h"
#include "game/puzzle/EffectEnum.h"
#include "game/puzzle/GameRules.h"
#include "game/puzzle/GameUI.h"
#include "game/puzzle/ImpedimentView.h"
#include "game/puzzle/LevelDatabase.h"
#include "game/puzzle/MetaGameKeys.h"
#include "game/puzzle/MoveView.h"
#include "game/puzzle/ProductGameAction.h"
#include "game/puzzle/RoadCheckPointView.h"
#include "game/puzzle/SplineExtensions.h"
#include "game/puzzle/TargetController.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/audio/AudioManager.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/LogType.h"
#include "kernel/core/RootView.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/enums/EnumTypes.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Mathf.h"
#include "platform/rx/FrameSources.h"
#include "platform/spline/SplineContainer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AppFlyerController.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelLogs.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/SceneSetting.h"
#include "widgets/TransformByResolution.h"

#if defined(TOVAN_DEVELOPER_BUILD)
#include "game/puzzle/LevelListEdits.h"
#include "game/puzzle/LevelValidation.h"
#endif

namespace Mobrix {

namespace {

using tovan::TovanExtensions::Timer;

/// More tweens than a level runs at once (a magnet's lift, the targets' and the scripts' moves).
constexpr int kLevelTweens = 256;

// One value shared by all controllers, created at first use. LoadState overwrites it at each load,
// and the reset callback puts it back to zero.
engine::Vector3& FurthestTopRightValue() {
  static engine::Vector3 value;
  static engine::StaticReset reset([] { value = engine::Vector3::zero(); });
  return value;
}

}  // namespace

// Negative infinity equals itself but no real screen position, so it can be tested by comparison.
// Subtracting it from itself gives NaN, so a drag distance must not be taken from it.
engine::Vector3 GameController::NoMouse() {
  constexpr float none = -std::numeric_limits<float>::infinity();
  return {none, none, none};
}

GameController::GameController() : logLevelStart("log_level_start_array", {1, 5, 10, 15, 30}), _lastMouse(NoMouse()) {}

GameController::~GameController() = default;

// ---- State and geometry ----

Mobrix::GameState GameController::GameState() const { return static_cast<Mobrix::GameState>(gameState.Value()); }

void GameController::SetGameState(Mobrix::GameState state) { gameState.SetValue(static_cast<int>(state)); }

Mobrix::PlayMode GameController::PlayMode() const {
  return static_cast<Mobrix::PlayMode>(SessionData().playMode.Value());
}

CurrentGameSetting* GameController::CurrentSetting() const { return currentGameSetting.Get(); }

// Null both when no UI is set and when the UI is of another type, so callers test the result
// before use.
GameUI* GameController::GameUi() const { return dynamic_cast<GameUI*>(gameUi.Get()); }

engine::Vector3 GameController::FurthestTopRight() { return FurthestTopRightValue(); }

// The level's setting is an index into the board's roads. A setting of -1 becomes a huge index in
// the cast, but the signed test rejects it before the index is used. No level, a setting past the
// end and an empty slot also give null.
spline::SplineContainer* GameController::SplineContainer() const {
  if (!CurrentLevel) return nullptr;
  const auto index = static_cast<std::size_t>(CurrentLevel->setting);
  if (CurrentLevel->setting < 0 || index >= board.roads.size() || !board.roads[index]) return nullptr;
  return board.roads[index]->Spline();
}

VehicleView* GameController::Current() const { return _current.Get(); }

engine::Vector3 GameController::GetPos(const tovan::Point& cell) {
  return BoardGeometry::GetPos(cell, boardSetting.snapDistance);
}

tovan::Point GameController::GetPoint(const engine::Vector3& localPosition) const {
  return BoardGeometry::GetPoint(localPosition, boardSetting.snapDistance);
}

std::vector<engine::Vector3> GameController::GetPath(int pathIndex) const {
  std::vector<engine::Vector3> positions;
  if (!CurrentLevel || pathIndex < 0 || static_cast<std::size_t>(pathIndex) >= CurrentLevel->paths.size()) {
    return positions;
  }
  const tovan::ArrayPoint& route = CurrentLevel->paths[static_cast<std::size_t>(pathIndex)];
  positions.reserve(static_cast<std::size_t>(route.Length()));
  for (int i = 0; i < route.Length(); ++i)
    positions.push_back(BoardGeometry::GetPos(route[i], boardSetting.snapDistance));
  return positions;
}

// Keeps a copy of the probe for CurrentTest(), so each call replaces the one before, whichever
// vehicle asked.
CheckPoint GameController::CreateCheckPoints(VehicleView& vehicle, const engine::Vector3& position) {
  spline::SplineContainer* road = SplineContainer();
  _currentTest = road ? CheckPoint::Upstream(*road, &vehicle, position)
                      : CheckPoint({}, &vehicle, 0);  // watches no layer: never busy
  return _currentTest;
}

// Pools without a template view are skipped, so a position in the result need not match the pool's
// own index.
std::vector<const ObjectView*> GameController::GetTemplates() const {
  std::vector<const ObjectView*> templates;
  for (const auto& pool : board.objects.pools()) {
    if (const ObjectView* item = pool ? pool->Template().Item() : nullptr) templates.push_back(item);
  }
  return templates;
}

// Counts the references that still resolve, not the list's length: three entries of which one
// vehicle is gone give 2.
int GameController::RemainItems() const {
  return static_cast<int>(std::count_if(_activeVehicleViews.begin(), _activeVehicleViews.end(),
                                        [](const engine::Ref<VehicleView>& vehicle) { return vehicle.Get(); }));
}

bool GameController::AnyVehicleBusy() const {
  return std::any_of(_activeVehicleViews.begin(), _activeVehicleViews.end(),
                     [](const engine::Ref<VehicleView>& vehicle) { return vehicle && vehicle->Busy; });
}

// ---- Registration and level start ----

void GameController::Register() {
  // The framework finds the game's enums by name in its namespace: the save keys first of all.
  tovan::EnumTypes::Register<GameSaveKey>();
  tovan::EnumTypes::Register<Mobrix::GameState>();
  tovan::EnumTypes::Register<Mobrix::PlayMode>();
  tovan::EnumTypes::Register<ProductGameAction>();
  tovan::EnumTypes::Register<CustomGameCondition>();
  tovan::EnumTypes::Register<CustomSessionDataProperty>();
  tovan::EnumTypes::Register<CustomDailyDataProperty>();
  tovan::EnumTypes::Register<CustomWaveDataProperty>();
  tovan::EnumTypes::Register<CustomPlayerDataProperty>();
  tovan::EnumTypes::Register<AfterInCallBackEnum>();
  tovan::EnumTypes::Register<EffectEnum>();
  tovan::EnumTypes::Register<ShopItemKey>();
  tovan::EnumTypes::Register<AdsItemKey>();
  tovan::EnumTypes::Register<SubscriptionKey>();
  tovan::EnumTypes::Register<LogPlacement>();
  tovan::EnumTypes::Register<LogItemType>();
  tovan::EnumTypes::Register<QuestEnum>();
  tovan::EnumTypes::Register<AchievementEnum>();
  tovan::EnumTypes::Register<TutorialButtonEnum>();
  // Comes after the enum registrations, so the framework layer can already find the game's enums
  // by name.
  GameControllerBase::Register();
  if (currentGameSetting) currentGameSetting->Validate();
}

int GameController::Level() const { return PlayerData().CurrentLevel(); }

tovan::BaseCurrentGameSetting* GameController::BaseCurrentGameSetting() { return currentGameSetting.Get(); }

tovan::BaseLevelDatabase<Mobrix::Level>* GameController::BaseLevelDatabase() { return levelDatabase.Get(); }

// The hard-level flag is worked out again after the framework's win step, so it follows the level
// number the player holds by then.
void GameController::CheckWon() {
  GameControllerBase::CheckWon();
  CalculateSessionData();
}

void GameController::RegisterBoard() {
  board.Init();
  SetGameState(Mobrix::GameState::ReadyToPlay);
}

void GameController::RegisterCurrentGame() {
  CurrentGameView::Set(this, currentGameSetting.Get());
  CurrentGameView::SetHost(this, *this);
}

// Looks the level up by the player's number; StartLevel sets the same flag from the level it is
// handed. A level that cannot be found counts as not hard, as does difficulty 0.
void GameController::CalculateSessionData() {
  const Mobrix::Level* level = GetLevel(Level());
  SessionData()
      .GetCustomProperty(static_cast<int>(CustomSessionDataProperty::IsHardLevel))
      .SetBoolValue(level && level->difficulty > 0);
}

void GameController::StartLevel(const Mobrix::Level& level) {
  GameControllerBase::StartLevel(level);
  SessionData()
      .GetCustomProperty(static_cast<int>(CustomSessionDataProperty::IsHardLevel))
      .SetBoolValue(level.difficulty > 0);
}

// A first value for the time slot, 0 without a level. InitGame writes the slot again and turns an
// untimed level into -1.
void GameController::SetDefaultGameSaveKey(Save& save) {
  save.Set(kTimeRemain, CurrentLevel ? CurrentLevel->time : 0);
  GameControllerBase::SetDefaultGameSaveKey(save);
}

// Keeps the order of the level's items, so object i of the state comes from item i of the level.
BoardState GameController::CreateStateFromLevel(const Mobrix::Level& level) {
  BoardState state;
  state.objects.reserve(level.items.size());
  for (const ObjectDescriptor& item : level.items) state.objects.push_back(item.Clone2());
  return state;
}

bool GameController::LoadGameSave() {
  // A level is never resumed in the middle: only a won save moves the player on, then the level starts afresh.
  engine::PlayerPrefs::DeleteKey("level_save");
  return GameControllerBase::LoadGameSave();
}

// The framework's problem is returned first, so levelCheck sees just the levels that passed it.
// With no hook set the level is accepted.
std::string GameController::ValidateLevel(const Mobrix::Level& level) {
  if (std::string problem = GameControllerBase::ValidateLevel(level); !problem.empty()) return problem;
  return levelCheck ? levelCheck(level) : "";
}

std::string GameController::ValidateGameSave(const Save& save) {
  // Has to stay ahead of the board check, which dereferences the last state without testing it.
  if (std::string problem = GameControllerBase::ValidateGameSave(save); !problem.empty()) return problem;
  return boardCheck && CurrentLevel ? boardCheck(*save.GetLastState(), *CurrentLevel) : "";
}

void GameController::OnStartANewGame() {
  GameControllerBase::OnStartANewGame();
  const int level = Level();
  for (int value : logLevelStart.Value()) {
    // The list holds values one below Level(): when Level() is 6, the entry 5 matches and the
    // event is named classic_start_level_0007, since the name carries Level() + 1 padded to four
    // digits.
    if (level - 1 != value) continue;
    const std::string name = engine::Format("classic_start_level_{0:D4}", level + 1);
    if (auto* analytics = tovan::Kernel::ResolveDirty<tovan::FireBaseController>()) analytics->LogEvent(name);
    if (auto* attribution = tovan::Kernel::ResolveDirty<tovan::AppFlyerController>()) attribution->SendEvent(name);
    engine::Debug::Log(name);
    // One match is enough: a value repeated in the list does not send the event twice.
    break;
  }
  // Unlike the event above, this record is posted at each new game, whether or not the level is in
  // the list.
  Vorel::VorelLogLevelStart start;
  start.level = std::to_string(level + 1);
  start.mode = "classic";
  start.setUserProperty = true;
  start.Post(false);
}

void GameController::PrepareReadyToPlay() {
  GameControllerBase::PrepareReadyToPlay();
  for (int key : {kTimeRemain, kMoves}) {
    // Shows the no-limit value until InitGame writes the real limits, so the last level's figures
    // do not stay on view. A key without a property is skipped.
    if (rx::IntReactiveProperty* shown = GetGameSaveProperty(key)) shown->SetValue(-1);
  }
  SetGameState(Mobrix::GameState::ReadyToPlay);
  // Uses the level the player stands at, because the session's CurrentLevel may not be set for it
  // yet; InitGame applies the preset again from CurrentLevel.
  ApplyScenePreset(GetLevel(Level()));
}

// Without a level or a preset switcher the scene stays as it is.
void GameController::ApplyScenePreset(const Mobrix::Level* level) {
  if (level && sceneSetting) sceneSetting->ApplyPreset(level->setting);
}

void GameController::InitGame() {
  tovan::UIDebugLog::Log("Init game", tovan::LogType::Service);
  GameControllerBase::InitGame();
  if (tovan::RootView::rootView()) {
    if (tovan::AudioManager* audio = AudioManager()) audio->StopAllPool();
  }
  StopFocusCar();
  // Room for the level's tweens is made now: the first magnet's lift would otherwise make it in play, and only when
  // no tween ran before it.
  tween::Reserve(kLevelTweens);
  ApplyScenePreset(CurrentLevel ? &*CurrentLevel : nullptr);
  // The rig's tween is tied to the rig itself; a newer one does not stop it.
  if (tovan::TransformByResolution* rig = board.cameraPosition.Get())
    std::ignore = rig->IoDefaultTween().Subscribe([](const rx::Unit&) {});
  // Drops the previous game's clock before the new limits are written. StartCountDown would do so
  // for a timed level, but an untimed one never calls it, and an old tick would go on running.
  _countDown.Set(rx::Disposable{});
  if (CurrentGameSave && CurrentLevel) {
    // A time of 45 puts 45 in the slot and starts the clock; a time of 0 stores -1 and starts
    // none. The slot must be filled first, because the ticks count down from it. Moves follow the
    // same rule without a clock.
    if (CurrentLevel->time >= 1) {
      CurrentGameSave->Set(kTimeRemain, CurrentLevel->time);
      StartCountDown();
    } else {
      CurrentGameSave->Set(kTimeRemain, -1);
    }
    CurrentGameSave->Set(kMoves, CurrentLevel->moves >= 1 ? CurrentLevel->moves : -1);
  }
  UpdateGameSaveDisplay();
  SetGameState(Mobrix::GameState::Playing);
  rx::Disposable offer =
      tovan::SubjectController::PopupChanged().Subscribe([this](bool showing) { OfferContinueAgain(showing); });
  // The subscription captures this controller, so it is tied to both the game's end and a screen
  // change; whichever comes first ends it.
  std::ignore = tovan::SubjectController::AddToGameDisposable(offer);
  std::ignore = tovan::SubjectController::AddToScreenChangeDisposable(offer);
}

// The old board is reset and the lists emptied before the first rent, so no entry of the previous
// level mixes with the new one. Bounds stay all zero when the level's setting has no road.
void GameController::LoadState(const BoardState& state) {
  board.ResetBoard();
  FurthestTopRightValue() = BoardPlan::FurthestTopRight(state.objects, boardSetting.snapDistance);
  _initVehicleViews.clear();
  _allObjects.clear();
  _activeVehicleViews.clear();
  _bounds = {};
  if (CurrentLevel && CurrentLevel->setting >= 0 &&
      static_cast<std::size_t>(CurrentLevel->setting) < board.roads.size()) {
    if (RoadCheckPointView* road = board.roads[static_cast<std::size_t>(CurrentLevel->setting)].Get()) {
      // Each corner point gives one coordinate: z from points 0 and 2, x from points 1 and 3.
      _bounds = {road->GetPos(0).z, road->GetPos(1).x, road->GetPos(2).z, road->GetPos(3).x};
    }
  }
  // BuiltItems yields positions in state.objects, already narrowed by the developer filter
  // `target`.
  for (const std::size_t index : BoardPlan::BuiltItems(state.objects, target)) {
    const ObjectDescriptor& descriptor = state.objects[index];
    const bool isVehicle = descriptor.type == ObjectType::Car;
    ObjectView* view = board.Rent(descriptor);
    // An object for which no view can be rented is left out, and the rest of the level is still
    // built.
    if (!view) continue;
    view->SetData(descriptor);
    _allObjects.emplace_back(view);
    auto* vehicle = isVehicle ? dynamic_cast<VehicleView*>(view) : nullptr;
    if (!vehicle) continue;
    _initVehicleViews.emplace_back(vehicle);
    MoveView* lane = board.RentMoveView();
    if (!lane) continue;
    const float startT = lane->AdjustTo(*vehicle->transform(), descriptor.direction);
    // The lane's splines settle this frame; the vehicle takes its place on them in the next.
    Timer(
        0.0f,
        [vehicleRef = engine::Ref<VehicleView>(vehicle), laneRef = engine::Ref<MoveView>(lane), startT] {
          // The references are tested here because either view may be gone by the time the timer
          // fires.
          if (vehicleRef && laneRef) vehicleRef->SetMoveView(laneRef.Get(), startT);
        },
        *this);
  }
  // A separate copy: vehicles leave the active list during play, while the initial list keeps the
  // full starting set.
  _activeVehicleViews = _initVehicleViews;
}

void GameController::AfterLoadState() {
  tovan::SubjectController::NotifyCustomGameCondition().OnNext(true);
  // Each vehicle that leaves rents a coin effect (Eat), and one whose way is blocked an emoji: both pools are warmed
  // to the board here, so that the departures make none.
  if (tovan::PoolManager* pools = PoolManager()) {
    // One effect per vehicle in each of the two pools: 12 vehicles ask for 12 coins and 12 emojis.
    const int vehicles = static_cast<int>(_activeVehicleViews.size());
    for (EffectEnum effect : {EffectEnum::AddCoinInScene, EffectEnum::Emoji})
      pools->WarmFx(static_cast<int>(effect), vehicles);
  }
  // The booster-equip popup takes payment for the boosters it hands over, so they are applied here as the framework
  // would, once the board stands.
  Timer(
      0.1f, [this] { InvokeEquip(); }, *this);
  // Late enough for the vehicles to have taken their lanes and for the boosters at 0.1 s, so the
  // hint searches a settled board.
  Timer(
      1.0f, [this] { GetFocusOnACar(); }, *this);
}

void GameController::Clear() {
  GameControllerBase::Clear();
  board.ReturnAll();
}

void GameController::StopInput() {
  GameControllerBase::StopInput();
  SetDisableInput(true);
}

// ---- Countdown and display ----

void GameController::StartCountDown() {
  // Runs before the level is tested, so a repeated call leaves one clock and a call on an untimed
  // level leaves none.
  _countDown.Set(rx::Disposable{});
  if (!CurrentLevel || CurrentLevel->time <= 0) return;
  rx::Disposable tick = rx::Interval(1.0f).Subscribe([this](long) { CountDownTick(); });
  _countDown.Set(tick);
  std::ignore = tovan::SubjectController::AddToScreenChangeDisposable(tick);
  // The same tick is held in three places: the serial handle replaces it on restart, and the
  // screen-change and game-start groups end it with their own scope.
  startGameCompositeDisposable.Add(tick);
}

// Runs once a second. At 0 with the board clear or a vehicle busy it returns but leaves the clock
// running, so the question is asked again a second later. If a car is departing at 0 and others
// remain, the loss comes on the first tick that finds none busy.
void GameController::CountDownTick() {
  // A board already cleared, or a vehicle still on its way, is not out of time yet: the level ends once, and a board
  // the player has cleared is won.
  if (CurrentGameSave && CurrentGameSave->Get(kTimeRemain) <= 0 && (RemainItems() == 0 || AnyVehicleBusy())) return;
  if (!CurrentGameSave || CurrentGameSave->Get(kTimeRemain) <= 0) {
    // Stopped before OnTimeOut, so the loss is not reported again by a later tick and a clock
    // started from within that call would not be cut off here. Without a save the clock just
    // stops.
    _countDown.Set(rx::Disposable{});
    if (CurrentGameSave) OnTimeOut();
    UpdateGameSaveDisplay();
    return;
  }
  const tovan::ScreenRoot* screenRoot = ScreenRoot();
  const bool popupShown = screenRoot && screenRoot->popupManager && screenRoot->popupManager->AnyPopupShow();
  // The clock keeps ticking during a pause, an open popup, another play mode or an empty board,
  // but those seconds are not taken off.
  if (!Pause().Value() && !popupShown && PlayMode() == PlayMode::Classic && RemainItems() > 0) {
    // Going from 1 to 0 does not end the level in this tick; the next one, a second later, finds 0
    // and decides.
    const int left = CurrentGameSave->Get(kTimeRemain) - 1;
    CurrentGameSave->Set(kTimeRemain, left);
    // On a 60-second level the first tick leaves 59 and sends false. If the slot was raised to 75,
    // it leaves 74 and the signal waits until the time drops below 60.
    if (CurrentLevel && left < CurrentLevel->time) {
      if (GameUI* ui = GameUi()) tovan::TovanExtensions::OnChanged(ui->onTimerAdd, false);
    }
  }
  UpdateGameSaveDisplay();
}

void GameController::UpdateGameSaveDisplay() {
  GameControllerBase::UpdateGameSaveDisplay();
  UpdateTimeWarning();
}

void GameController::UpdateTimeWarning() {
  // An untimed level holds -1: it has no time to warn about.
  const bool warning = CurrentGameSave && GameRules::IsTimeWarning(true, CurrentGameSave->Get(kTimeRemain));
  // Written on each refresh, false included, so a warning goes out once time is added or the save
  // is gone.
  WaveData().GetCustomProperty(static_cast<int>(CustomWaveDataProperty::TimeWarning)).SetBoolValue(warning);
}

// ---- Other overrides ----

void GameController::HandlePointParameterCallBack(const tovan::PointParameter& parameter) {
  GameControllerBase::HandlePointParameterCallBack(parameter);
  // Other callbacks end here after the framework has handled them. An AddStar callback adds
  // exactly one star, whatever else the parameter carries.
  if (parameter.enumValue != static_cast<int>(AfterInCallBackEnum::AddStar) || !CurrentGameSave) return;
  CurrentGameSave->Set(kStar, CurrentGameSave->Get(kStar) + 1);
  UpdateGameSaveDisplay();
}

// At the weekend the pack's stock alone decides, and a missing shop or item means no. On other
// days the pack falls through to the framework's rule like any other key. The same number serves
// as offer key and shop item key.
bool GameController::IsOfferOkayToShow(int key) {
  constexpr int kWeekendPack = 99;
  if (key == kWeekendPack) {
    const engine::DayOfWeek day = engine::Clock::Now().DayOfWeek();
    if (day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday) {
      const tovan::ShopDatabase* shop =
          tovan::RootView::rootView() ? tovan::RootView::rootView()->ShopDatabase() : nullptr;
      const tovan::ShopItem* item = shop ? shop->GetShopItem(kWeekendPack) : nullptr;
      return item && item->IsInStock();
    }
  }
  return GameControllerBase::IsOfferOkayToShow(key);
}

void GameController::HandlerQuit() {
  GameControllerBase::HandlerQuit();
  // Pause and time scale are global to the session, so both are put back before the start screen
  // shows; otherwise it would open paused or at the wrong speed.
  Pause().SetValue(false);
  engine::Time::SetTimeScale(1.0f);
  if (tovan::ScreenRoot* screenRoot = ScreenRoot()) screenRoot->ShowStartScreen();
  if (tovan::BaseGameController* controller = tovan::BaseFrameworkView::BaseGameController()) {
    // The board's views go back to their pools before the quit handler runs and drops the
    // countdown.
    controller->Clear();
    controller->QuitGameHandler();
  }
}

void GameController::QuitGameHandler() {
  GameControllerBase::QuitGameHandler();
  _countDown.Set(rx::Disposable{});
}

int GameController::CheckValidTutorialButton(int buttonEnum) {
  const tovan::ScreenRoot* screenRoot = ScreenRoot();
  // While a popup or dialog covers the screen no tutorial button is valid, and the framework is
  // not asked.
  if (screenRoot && screenRoot->AnyPopupOrDialogShow()) return static_cast<int>(tovan::ValidEnum::NotValid);
  return GameControllerBase::CheckValidTutorialButton(buttonEnum);
}

engine::Vector3 GameController::GetWorldPos(int location) {
  switch (static_cast<GameLocationEnum>(location)) {
    case GameLocationEnum::MergePos:
      return engine::Vector3::zero();
    case GameLocationEnum::FirstTargetRectTransform: {
      // With every target finished (or none shown) there is no item to point at: the origin.
      const GameUI* ui = GameUi();
      const TargetController* targets = ui ? ui->targetController.Get() : nullptr;
      const TargetItem* item = targets ? targets->FirstUnfinished() : nullptr;
      return item ? item->transform()->position() : engine::Vector3::zero();
    }
  }
  // Both cases return, so just a location outside them gets here.
  throw std::out_of_range("location");
}

std::string GameController::PlayModeName() const { return engine::EnumLowerName(PlayMode()); }

void GameController::OnValidInputPerSeconds(int seconds) { GameControllerBase::OnValidInputPerSeconds(seconds); }

#if defined(TOVAN_DEVELOPER_BUILD)

void GameController::LogCustom() {
  if (!levelDatabase) return;
  const std::vector<const ObjectView*> templates = GetTemplates();
  for (const Mobrix::Level& level : levelDatabase->levels) {
    for (const ObjectDescriptor& item : level.items) {
      // Templates are gathered once for all levels, and an item counts as known when one
      // template's key equals it. An unknown item is logged and the scan goes on, so one run lists
      // them all.
      const bool known = std::any_of(templates.begin(), templates.end(),
                                     [&item](const ObjectView* view) { return view->key == item; });
      if (!known) {
        engine::Debug::LogError(
            engine::Format("Level invalid {0}-{1} not exist", engine::EnumName(item.type), item.key));
      }
    }
  }
}

void GameController::LogCustomInt(int value) {
  if (value == 0) GetFocusOnACar();
  LevelValidation::ValidateLevel(Level(), _activeVehicleViews);
}

void GameController::Rename() {
  // The namespace is needed: a plain Rename would find this member instead of the free function.
  // The level list is changed before the framework's own rename runs.
  if (levelDatabase) Mobrix::Rename(*levelDatabase, boardSetting);
  GameControllerBase::Rename();
}

#endif

}  // namespace Mobrix
