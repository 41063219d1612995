// GameController's endings and rescues: the board win and its stars, the crash, time-out and out-of-moves losses,
// the continues, the in-play boosters and the score of vehicles reaching the road.
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "animation/pools/PoolManager.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/rewards/PopupShowRewardInBox.h"
#include "game/puzzle/BoardGeometry.h"
#include "game/puzzle/BoardPlan.h"
#include "game/puzzle/BoardSetup.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/CustomPlayerDataProperty.h"
#include "game/puzzle/EffectEnum.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameRules.h"
#include "game/puzzle/GameUI.h"
#include "game/puzzle/ImpedimentView.h"
#include "game/puzzle/ProductGameAction.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/analytics/LogParameter.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/audio/SoundEnum.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/LogType.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/rx/FrameSources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Shortcuts.h"
#include "services/analytics/FireBaseController.h"
#include "services/analytics/VorelLogs.h"
#include "ui/popups/PopupContinue.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupMiniMode.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/ScreenRoot.h"

namespace Mobrix {

namespace {

using tovan::TovanExtensions::Timer;

// The continues set these amounts; they do not add them to what is left.
constexpr int kContinueMoves = 15;
constexpr int kContinueSeconds = 180;
// Quest numbers, passed to UpdateQuest with the total reached.
constexpr int kQuestAcquiredStar = 4;
constexpr int kQuestFinishLevel = 5;
// Key of the daily record that PlayMiniMode reads to choose its level.
constexpr int kCurrentLevelMode1 = 1;
constexpr float kOutOfMovesPoll = 0.2f;
constexpr float kScoreDelay = 0.2f;

// Null without a screen root; ShowPopup passes that on as a null popup, so callers need no check
// of their own.
tovan::PopupManager* Popups() {
  tovan::ScreenRoot* screenRoot = tovan::BaseFrameworkView::ScreenRoot();
  return screenRoot ? screenRoot->popupManager.Get() : nullptr;
}

template <class T>
T* ShowPopup(const std::optional<tovan::CustomParameter>& parameter = std::nullopt) {
  tovan::PopupManager* popups = Popups();
  return popups ? popups->ShowPopup<T>(0, tovan::WhenPopupClose::Close, parameter) : nullptr;
}

void SetInputRays(bool on) {
  if (tovan::ScreenRoot* screenRoot = tovan::BaseFrameworkView::ScreenRoot()) screenRoot->TurnRayCast(on);
}

// Returns one use to the player's count and saves at once. The boosters call it when they find
// nothing to act on.
void GiveBoosterBack(CustomPlayerDataProperty booster) {
  tovan::ReactivePlayerData& player = tovan::BaseFrameworkView::PlayerData();
  rx::IntReactiveProperty& count = player.GetCustomProperty(static_cast<int>(booster));
  count.SetValue(count.Value() + 1);
  player.Save();
}

}  // namespace

// Looks through _initVehicleViews, not _activeVehicleViews: Eat and LiftByMagnet take a vehicle
// off the active list before it is done, and it must hold back the win until it is finished or
// returned to its pool. An empty list counts as won.
bool GameController::IsBoardWin() {
  return std::none_of(_initVehicleViews.begin(), _initVehicleViews.end(), [](const engine::Ref<VehicleView>& vehicle) {
    // A vehicle back in its pool is inactive: it has left the board.
    return vehicle && vehicle->Active() && !vehicle->Finished;
  });
}

void GameController::HandlerWin() {
  GameControllerBase::HandlerWin();
  const int level = Level();
  // With 60 of 100 seconds left the ratio is 0.6, which gives 2 stars. A timed level without a
  // save counts as 0 seconds left and gives 1.
  const int stars = GameRules::StarsFor(CurrentGameSave ? CurrentGameSave->Get(kTimeRemain) : 0,
                                        CurrentLevel ? CurrentLevel->time : 0);
  // The session value counts from 0, so 1 to 3 stars are stored as 0 to 2.
  SessionData().GetCustomProperty(static_cast<int>(CustomSessionDataProperty::WinStar)).SetValue(stars - 1);
  tovan::ReactivePlayerData& player = PlayerData();
  // Stored before the quests are updated, because the star quest reports the sum over all levels
  // and has to include this win.
  player.levelProgress.Set(level, stars);
  // Levels count from 0 and the quest counts finished levels, so winning level 0 reports 1.
  UpdateQuest(kQuestFinishLevel, level + 1);
  UpdateQuest(kQuestAcquiredStar, player.levelProgress.Sum());
  LogLevelEnd(true, "", "classic", {});
  if (level != 0) return;
  if (engine::PlayerPrefs::GetInt("my_first_game_win", 0) == 0) {
    if (auto* analytics = tovan::Kernel::ResolveDirty<tovan::FireBaseController>())
      analytics->LogEvent("my_first_game_win");
    engine::PlayerPrefs::SetInt("my_first_game_win", 1);
  }
  // Outside the preference guard above, so it is posted for each win of level 0, not just the
  // first.
  Vorel::VorelLogTutorialComplete("level_0_tut", 0).Post(false);
}

// Hands over the level score and resets it in the save, so a second call returns 0 instead of
// paying the same score twice. Without a save the score is 0 as well.
std::optional<std::vector<int>> GameController::GetFinishGameParameter() {
  if (!CurrentGameSave) return std::vector<int>{0};
  std::vector<int> parameter{CurrentGameSave->Get(kStar)};
  CurrentGameSave->Set(kStar, 0);
  UpdateGameSaveDisplay();
  return parameter;
}

void GameController::HandlerWinAfter() {
  Pause().SetValue(true);
  switch (PlayMode()) {
    case PlayMode::Classic:
      ShowPopup<tovan::PopupWin>();
      break;
    case PlayMode::MovingMode:
      // The save is removed before the popup shows, so a finished mini-mode board is not left in
      // it. HandlerGameOverAfter keeps the save.
      DeleteGameSave();
      ShowPopup<tovan::PopupWin_MiniMode>();
      break;
  }
}

void GameController::HandlerGameOverAfter() {
  Pause().SetValue(true);
  switch (PlayMode()) {
    case PlayMode::Classic:
      ShowPopup<tovan::PopupGameOver>();
      break;
    case PlayMode::MovingMode:
      ShowPopup<tovan::PopupGameOver_MiniMode>();
      break;
  }
}

// Keeps the cause in _loseCause as well as logging it; HandlerContinue and the next
// StartCurrentGameSave clear it.
void GameController::LogLose(const std::string& cause) {
  _loseCause = cause;
  LogLevelEnd(false, cause, "classic", {Vorel::LogParameter("remain_item", RemainItems())});
}

// ---- Losses ----

void GameController::OnCrash() {
  StopInput();
  Pause().SetValue(true);
  SetGameState(Mobrix::GameState::Lose);
  LogLose("crash_old_lady");
  // Taps are blocked during the delay and allowed again just before the loss is announced.
  SetInputRays(false);
  Timer(
      boardSetting.delayToLose,
      [] {
        SetInputRays(true);
        tovan::SubjectController::OnNext(tovan::GameActionEvent::ForceBoardLose);
      },
      *this);
  tovan::ShortHand::PlaySound(static_cast<int>(SoundEnum::BoardLose));
  _countDown.Set(rx::Disposable{});
  for (const engine::Ref<ObjectView>& object : _allObjects) {
    // The cast gives null for objects that are not obstacles, which are left as they are.
    if (auto* obstacle = dynamic_cast<ImpedimentView*>(object.Get())) obstacle->Stop();
  }
}

// Unlike a crash, this offers the continue at once.
void GameController::OnTimeOut() {
  StopInput();
  Pause().SetValue(true);
  SetGameState(Mobrix::GameState::Lose);
  LogLose("time_out");
  ShowPopup<tovan::PopupContinue2>();
  tovan::ShortHand::PlaySound(static_cast<int>(SoundEnum::BoardTimeOut));
  // Replacing the handle ends the countdown, which is why ContinueWithTime has to start a new one.
  _countDown.Set(rx::Disposable{});
}

// Called by CountMove as the last move is spent, usually with that vehicle still on its way. The
// outcome is therefore not decided here but by a poll every 0.2 seconds that waits for the board
// to settle.
void GameController::OnOutOfMoves() {
  Pause().SetValue(true);
  StopInput();
  SetInputRays(false);
  // The loss is recorded only once the continue is really offered: a last move that clears the board is a win, and
  // a crash on it is a game over of its own.
  rx::Disposable poll = rx::Interval(kOutOfMovesPoll).Subscribe([this](long) {
    if (GameState() == Mobrix::GameState::Lose) return;
    if (AnyVehicleBusy()) return;
    // The poll stops itself before the outcome is handled, so the loss is logged and the continue
    // offered once, not on each tick.
    _outOfMovesPoll.Set(rx::Disposable{});
    if (RemainItems() == 0) return;
    LogLose("out_of_moves");
    ShowPopup<tovan::PopupContinue>();
    // Popups open without an entry animation, so the rays come back as soon as it shows.
    SetInputRays(true);
  });
  _outOfMovesPoll.Set(poll);
  std::ignore = tovan::SubjectController::AddToGameDisposable(poll);
}

// Asked both before and after the delay in OfferContinueAgain, since the state can change in
// between.
bool GameController::LostAndInGame() const { return isInGame && GameState() == Mobrix::GameState::Lose; }

void GameController::StartCurrentGameSave() {
  // A game started while the last one stands lost ends that loss first: its popups close as this game starts, and
  // the continue offer they would bring back belongs to the lost board, not to this one.
  if (GameState() == Mobrix::GameState::Lose) SetGameState(Mobrix::GameState::ReadyToPlay);
  _loseCause.clear();
  GameControllerBase::StartCurrentGameSave();
}

void GameController::OfferContinueAgain(bool popupShowing) {
  if (popupShowing || !LostAndInGame()) return;
  Timer(
      0.5f,
      [this] {
        // A game started meanwhile has no offer to make.
        if (!LostAndInGame()) return;
        // Exactly 0 seconds means the clock ran out. An untimed level holds -1 and so gets the
        // other offer, as does a game without a save.
        const bool outOfTime = CurrentGameSave && CurrentGameSave->Get(kTimeRemain) == 0;
        if (outOfTime) {
          ShowPopup<tovan::PopupContinue2>();
        } else {
          ShowPopup<tovan::PopupContinue>();
        }
        // The popup manager refuses a show within a second of the last one: try again, or the lost board would
        // be left without its offer.
        const tovan::ScreenRoot* screenRoot = ScreenRoot();
        const bool shown = screenRoot && screenRoot->popupManager && screenRoot->popupManager->AnyPopupShow();
        if (!shown) OfferContinueAgain(false);
      },
      *this);
}

// ---- Continues ----

void GameController::HandlerContinue() {
  GameControllerBase::HandlerContinue();
  _loseCause.clear();
  Pause().SetValue(false);
  StopInput();
  SetDisableInput(false);
  RunAfterCurrentPopupClosed([this] { StartInput(0.1f); });
}

void GameController::ContinueClearBoard() {
  // Leaving Lose comes first: from then on LostAndInGame is false, so the closing popup does not
  // bring the offer back.
  SetGameState(Mobrix::GameState::Playing);
  // A count of 0 becomes 15.
  if (CurrentGameSave) CurrentGameSave->Set(kMoves, kContinueMoves);
  UpdateGameSaveDisplay();
  HandlerContinue();
  Pause().SetValue(false);
}

void GameController::ContinueWithTime() {
  // Refused before anything changes, so the lost state and the save stay as they were.
  if (!CurrentLevel || CurrentLevel->time <= 0) {
    engine::Debug::LogWarning("tovan : no time to add on a level without a timer");
    return;
  }
  SetGameState(Mobrix::GameState::Playing);
  if (CurrentGameSave) CurrentGameSave->Set(kTimeRemain, kContinueSeconds);
  UpdateGameSaveDisplay();
  HandlerContinue();
  Pause().SetValue(false);
  // Comes last, when the new time is in the save and the pause is lifted.
  StartCountDown();
}

// ---- Boosters ----

void GameController::ProductGameActionEventHandler(const tovan::ProductAction& action) {
  switch (static_cast<ProductGameAction>(action.index)) {
    case ProductGameAction::Undo:
      Undo();
      break;
    case ProductGameAction::Magnetize:
      Magnetize();
      break;
    case ProductGameAction::Lookup:
      Lookup();
      break;
    case ProductGameAction::FreezeTime:
      break;
    case ProductGameAction::ContinueClearBoard:
      ContinueClearBoard();
      break;
    case ProductGameAction::ContinueWithTime:
      ContinueWithTime();
      break;
    case ProductGameAction::StarAcquiredReward:
      ShowRewardBox(0);
      break;
    case ProductGameAction::LevelFinishReward:
      ShowRewardBox(1);
      break;
    case ProductGameAction::Lightning:
      engine::Debug::LogError("Lightning");
      break;
    case ProductGameAction::TimerAdd:
      TimerAdd();
      break;
    case ProductGameAction::PlayMiniMode1:
      PlayMiniMode();
      break;
    default:
      throw std::out_of_range("ProductGameAction " + std::to_string(action.index));
  }
  tovan::SubjectController::NotifyCustomGameCondition().OnNext(true);
}

void GameController::Undo() { engine::Debug::Log("DoUndoFalse"); }

// Magnetize and Lookup are always allowed here; each checks the board itself when it runs and
// gives the booster back if there is nothing to do.
bool GameController::GetCustomCondition(int condition) {
  switch (static_cast<CustomGameCondition>(condition)) {
    case CustomGameCondition::None:
    case CustomGameCondition::Magnetize:
    case CustomGameCondition::Lookup:
      return true;
    default:
      return false;
  }
}

tovan::Product GameController::GetCustomProduct(const tovan::Product& product) {
  // AchievementStar 0 and AchievementLevel 1 cost nothing.
  if (product.index == 0 || product.index == 1) return tovan::Product::Free();
  throw std::out_of_range("custom product " + std::to_string(product.index));
}

// Lifts nothing by itself: it marks and highlights the vehicles that have not escaped, and the
// next press on one of them reaches LiftByMagnet through Select. Any hint being shown is dropped
// first.
void GameController::Magnetize() {
  if (RemainItems() == 0) {
    engine::Debug::LogError("no way out");
    GiveBoosterBack(CustomPlayerDataProperty::Booster_1_Magnetize);
    return;
  }
  _isLooking.reset();
  StopFocusCar();
  for (const engine::Ref<VehicleView>& vehicle : _activeVehicleViews) {
    if (!vehicle || vehicle->Escaped()) continue;
    vehicle->IsReadyMagnetize = true;
    vehicle->SetHighlight(true);
  }
}

// All marks are cleared before the lift, so one booster takes one vehicle. The vehicle leaves the
// active list at once, so hints and searches stop considering it while the animation runs.
void GameController::LiftByMagnet(VehicleView& vehicle) {
  for (const engine::Ref<VehicleView>& active : _activeVehicleViews) {
    if (!active) continue;
    active->IsReadyMagnetize = false;
    active->SetHighlight(false);
  }
  vehicle.OnMagnetizePickup();
  std::erase(_activeVehicleViews, engine::Ref<VehicleView>(&vehicle));
  // The coroutine outlives this call, so it is given its own Ref by value instead of the reference
  // parameter.
  rx::Disposable lift = rx::FromCoroutine([this, lifted = engine::Ref<VehicleView>(&vehicle)] {
                          return IeMagnetize(lifted);
                        }).Subscribe([](const rx::Unit&) {});
  std::ignore = tovan::SubjectController::AddToGameDisposable(lift);
}

// Takes about 3 seconds: 0.5 for the magnet to come down from 30 to 2 above the vehicle, 0.5 to
// raise the vehicle to 3 and 2 to carry it sideways to 30. The magnet is a child of the vehicle,
// so it moves along without a tween of its own.
engine::Routine GameController::IeMagnetize(engine::Ref<VehicleView> vehicle) {
  engine::Transform* magnet = board.magnetize.Get();
  if (magnet) {
    magnet->gameObject()->SetActive(true);
    magnet->SetParent(vehicle->transform(), false);
    magnet->SetLocalPosition({0.0f, 30.0f, 0.0f});
    co_await tween::DOLocalMoveY(magnet, 2.0f, 0.5f).WaitForCompletion();
  }
  // The vehicle may be gone after any wait, so it is checked again before each step.
  if (vehicle) co_await tween::DOLocalMoveY(vehicle->transform(), 3.0f, 0.5f).WaitForCompletion();
  if (vehicle) co_await tween::DOLocalMoveX(vehicle->transform(), 30.0f, 2.0f).WaitForCompletion();
  if (vehicle) vehicle->Return();
  if (magnet) {
    // The magnet is shared by all lifts, so it is detached from the pooled vehicle and hidden
    // until the next one.
    magnet->SetParent(nullptr, true);
    magnet->gameObject()->SetActive(false);
  }
  // Must follow Return: IsBoardWin counts the lifted vehicle as gone once it is inactive or
  // finished.
  CheckBoardWin(false);
}

// Answers with an index into _activeVehicleViews and a direction, or nothing when no vehicle can
// leave.
std::optional<tovan::IntInt> GameController::FindWayOut() {
  std::vector<int> directions;
  directions.reserve(_activeVehicleViews.size());
  for (const engine::Ref<VehicleView>& vehicle : _activeVehicleViews) {
    // An empty slot still adds an entry, which keeps both lists on the same indices; the predicate
    // below then refuses it.
    directions.push_back(vehicle ? vehicle->descriptor.direction : 0);
  }
  // A search that ends within a few answers (the usual one) costs less by the vehicles' own casts than by bringing
  // the occupancy up to the board; both give the same answers.
  constexpr int kCastsBeforeTaking = 8;
  int asked = 0;
  return BoardPlan::FindWayOut(directions, [this, &asked](std::size_t index, int direction) {
    VehicleView* vehicle = _activeVehicleViews[index].Get();
    if (!vehicle) return false;
    const tovan::PointDirection toward = BoardGeometry::FromBaseDirection(direction);
    if (++asked <= kCastsBeforeTaking) return vehicle->CheckDepartable(toward);
    // Runs once, at the ninth question. Questions 1 to 8 use the vehicles' casts; the ninth and
    // later ones read the occupancy brought up to date here, which holds because nothing moves
    // during the search.
    if (asked == kCastsBeforeTaking + 1) _occupancy.Update(board);
    return _occupancy.Departable(*vehicle, toward);
  });
}

void GameController::Lookup() {
  const std::optional<tovan::IntInt> wayOut = FindWayOut();
  if (!wayOut) {
    engine::Debug::Log("no way out");
    GiveBoosterBack(CustomPlayerDataProperty::Booster_2_Lookup);
    return;
  }
  _isLooking = wayOut;
  // The index is used at once, while the active list is still the one that was searched; it would
  // not survive an Eat or a lift.
  VehicleView& vehicle = *_activeVehicleViews[static_cast<std::size_t>(wayOut->value)];
  if (board.tutorialHand) {
    board.tutorialHand->transform()->SetLocalPosition(vehicle.transform()->position());
    board.tutorialHand->OnChanged(wayOut->value2);
  }
  for (const engine::Ref<VehicleView>& active : _activeVehicleViews) {
    if (!active) continue;
    // A hint also cancels a waiting Magnetize, so the next press selects a vehicle instead of
    // lifting it.
    active->IsReadyMagnetize = false;
    active->SetHighlight(false);
  }
}

void GameController::TimerAdd() {
  if (!CurrentGameSave || !CurrentLevel || CurrentLevel->time <= 0) {
    // No clock to add to: the booster is not spent.
    engine::Debug::LogWarning("tovan : TimerAdd on a level without a timer");
    GiveBoosterBack(CustomPlayerDataProperty::Booster_5_TimerAdd);
    return;
  }
  const int add = currentGameSetting ? currentGameSetting->timeSetting.boosterTimeAdd : 90;
  // Added to what is left, unlike the continue's fixed amount: with 25 seconds left and no
  // settings, 90 more make 115.
  CurrentGameSave->Set(kTimeRemain, CurrentGameSave->Get(kTimeRemain) + add);
  UpdateGameSaveDisplay();
  if (GameUI* ui = GameUi()) tovan::TovanExtensions::OnChanged(ui->onTimerAdd, true);
  engine::Debug::LogError("TimerAdd");
}

void GameController::ShowRewardBox(int kind) {
  tovan::CustomParameter parameter;
  parameter.intValue = kind;
  ShowPopup<tovan::PopupShowRewardInBox>(parameter);
}

void GameController::PlayMiniMode() {
  // The day's value picks the level, and a day with no level left returns before the current game
  // is touched.
  const int played = DailyData().GetCustomProperty(kCurrentLevelMode1).Value();
  const std::optional<Mobrix::Level> level = moreGameSetting.GetLevel(played);
  if (!level) {
    engine::Debug::LogError("tovan : the mini mode has no level to play");
    return;
  }
  StartLevel(*level);
  SessionData().playMode.SetValue(static_cast<int>(PlayMode::MovingMode));
}

// ---- Score ----

void GameController::Eat(VehicleView& vehicle) {
  Combo();
  std::erase(_activeVehicleViews, engine::Ref<VehicleView>(&vehicle));
  Timer(
      kScoreDelay,
      [this] {
        if (!CurrentGameSave) return;
        // The combo is read when the delay ends, not when the vehicle scored, so a change within
        // those 0.2 seconds counts. The save is checked again because it can be gone by then.
        CurrentGameSave->Set(kStar, CurrentGameSave->Get(kStar) + SessionData().combo.Value());
        UpdateGameSaveDisplay();
      },
      *this);
  // Last: a scene without the coin effect's pool fails here, after the score is on its way.
  if (tovan::PoolManager* pools = PoolManager()) {
    pools->RentFxWorld(static_cast<int>(EffectEnum::AddCoinInScene), nullptr, vehicle.transform()->position());
  }
}

}  // namespace Mobrix
