// BaseGameController: the game commands, the win flow from the last move to the win popup, the lose flow from a board
// lose to the game-over popup, continues, retry with its one-time rate-us offer, next and previous level, pause,
// resume and quit.
#include <stdexcept>
#include <string>
#include <tuple>

#include "animation/base/ObservableView.h"
#include "common/extensions/TimingExtensions.h"
#include "game/framework/BaseCurrentGameSetting.h"
#include "game/framework/BaseGameController.h"
#include "game/framework/BaseGameUI.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/CompletionWait.h"
#include "platform/rx/FrameSources.h"
#include "ui/popups/PopupGameOver.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupWin.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

PopupManager* Popups() {
  tovan::ScreenRoot* screens = BaseFrameworkView::ScreenRoot();
  return screens ? screens->popupManager.Get() : nullptr;
}

template <class T>
T* ShowPopup() {
  PopupManager* popups = Popups();
  return popups ? popups->ShowPopup<T>(0, WhenPopupClose::Close, std::nullopt) : nullptr;
}

void TurnRayCast(bool on) {
  if (tovan::ScreenRoot* screens = BaseFrameworkView::ScreenRoot()) screens->TurnRayCast(on);
}

/// A level's end (and the move to the next) is progress: the records are written by the end of the frame. A level's
/// end is an economic event (its stars, the quests it moves); the move to the next level is a level start.
void SaveProgress(ProgressSaves::Weight weight = ProgressSaves::Weight::Economic) {
  ProgressSaves::Changed(BaseFrameworkView::PlayerData(), weight);
  ProgressSaves::Changed(BaseFrameworkView::DailyData(), weight);
}

}  // namespace

void BaseGameController::GameActionEventHandler(GameActionEvent action) {
  switch (action) {
    case GameActionEvent::None:
      return;
    case GameActionEvent::Pause:
      return HandlerPause();
    case GameActionEvent::Resume:
      return HandlerResume();
    case GameActionEvent::Quit:
      return HandlerQuit();
    case GameActionEvent::Retry:
      return HandlerGameActionRetry();
    case GameActionEvent::NextGame:
      return HandlerNextGame();
    case GameActionEvent::PreviousGame:
      // No level list holds level -1: on level 0 there is no previous level.
      if (PlayerData().CurrentLevel() <= 0) {
        engine::Debug::LogWarning("tovan : no level before level 0");
        return;
      }
      PlayerData().currentLevel.SetValue(PlayerData().CurrentLevel() - 1);
      PlayerData().Save();
      return StartPlayerDataLevel();
    case GameActionEvent::Surrender:
      return HandlerSurrender();
    case GameActionEvent::Revive:
      return HandlerRevive();
    case GameActionEvent::Undo:
      return HandlerUndo();
    case GameActionEvent::Hint:
      return HandlerHint();
    case GameActionEvent::ForceGameWin:
      CheckBoardWin(true);
      return;
    case GameActionEvent::ForceBoardLose:
      baseGameState = BaseGameState::BoardLose;
      SetBoardFinish(false);
      return HandlerBoardLose();
    case GameActionEvent::SaveGame:
      return SaveCurrentGameSave();
    case GameActionEvent::SavePlayerData:
      return SavePlayerData();
    case GameActionEvent::ForceRetry:
      return Retry();
    case GameActionEvent::Continue:
      return HandlerContinue();
    case GameActionEvent::DeleteGameSave:
      return DeleteGameSave();
    case GameActionEvent::UpdateDisplayGameData:
      return UpdateGameSaveDisplay();
    case GameActionEvent::ClearMoves:
      return ClearMoves();
    case GameActionEvent::AddSave:
      return AddSave();
    case GameActionEvent::SkipTutorial:
      return OnSkipTutorial();
    case GameActionEvent::PrepareToReadyToPlay:
      return PrepareReadyToPlay();
    case GameActionEvent::SkipLevel:
      break;
  }
  throw std::out_of_range("action: " + std::to_string(static_cast<int>(action)));
}

void BaseGameController::SavePlayerData() {
  PlayerData().Save();
  DailyData().Save();
}

// ---- Win ----

bool BaseGameController::CheckBoardWin(bool force) {
  if (!force && (baseGameState != BaseGameState::Playing || !IsBoardWin())) return false;
  baseGameState = BaseGameState::Win;
  SetBoardFinish(true);
  rx::Disposable routine = rx::FromCoroutine([this] { return IeFinishingWin(); }).Subscribe([](const rx::Unit&) {});
  std::ignore = SubjectController::AddToGameDisposable(routine);
  std::ignore = SubjectController::AddToScreenChangeDisposable(routine);
  return true;
}

engine::Routine BaseGameController::IeFinishingWin() {
  Pause().SetValue(true);
  TurnRayCast(false);
  AnimatorsIn(binding.onWinAnims, "bindingOnWinAnim null");
  if (BaseGameUI* ui = gameUi.Get()) {
    if (ObservableView* finish = ui->FinishingObservableWin()) {
      co_await rx::WaitForCompletion(finish->Observable(GetFinishGameParameter()));
      finish->gameObject()->SetActive(false);
    }
  }
  tovan::BaseCurrentGameSetting* tuning = BaseCurrentGameSetting();
  if (tuning && tuning->delayToShowPopupWin > 0.0f)
    co_await engine::WaitForSecondsRealtime{tuning->delayToShowPopupWin};
  TurnRayCast(true);
  SetBoardFinish(true);
  // HandlerWin clears the group this routine runs in; the routine's frame lives until this step returns.
  HandlerWin();
  engine::Debug::Log("force win");
}

void BaseGameController::HandlerWin() {
  baseGameState = BaseGameState::Win;
  startGameCompositeDisposable.Clear();
  StopInput();
  SubjectController::ClearGameDisposables();
  // The win (its stars, the quests it moves) and the coins the win popup grants as it shows are one step: the
  // frame's step waits for the popup.
  _winStep.emplace();
  TovanExtensions::ExecuteInNextFrame([this] { HandlerWinAfter(); }, *this);
  // Not tied to the disposer, which may drop the show: the step waits one frame at most.
  engine::Ref<BaseGameController> self(this);
  std::ignore = TovanExtensions::ExecuteInNextFrame([self] {
    if (self) self->_winStep.reset();
  });
  GameEndHandler();
  SaveProgress();
}

void BaseGameController::HandlerWinAfter() {
  Pause().SetValue(true);
  ShowPopup<PopupWin>();
}

// ---- Lose ----

bool BaseGameController::CheckBoardLose(bool force) {
  if (!force && (baseGameState != BaseGameState::Playing || !IsBoardLose())) return false;
  baseGameState = BaseGameState::BoardLose;
  SetBoardFinish(false);
  HandlerBoardLose();
  return true;
}

void BaseGameController::HandlerBoardLose() {
  baseGameState = BaseGameState::BoardLose;
  StopInput();
  AnimatorsIn(binding.onGameOverAnims, nullptr);
  // Tied to the game: a quit (or a new game) during the lose finish ends it, so game over never comes later.
  std::ignore = SubjectController::AddToGameDisposable(
      rx::FromCoroutine([this] { return IeFinishingBoardLose(); }).Subscribe([](const rx::Unit&) {}));
}

engine::Routine BaseGameController::IeFinishingBoardLose() {
  TurnRayCast(false);
  ObservableView* finish = nullptr;
  if (BaseGameUI* ui = gameUi.Get()) finish = ui->FinishingObservableLose();
  if (finish) {
    co_await finish->Ie(GetLoseGameParameter().value_or(std::vector<int>{}));
  } else {
    co_await engine::NextFrame{};
  }
  TurnRayCast(true);
  HandlerGameOver();
}

void BaseGameController::HandlerGameOver() {
  GameEndHandler();
  baseGameState = BaseGameState::GameOver;
  startGameCompositeDisposable.Clear();
  SubjectController::ClearGameDisposables();
  DeleteGameSave();
  SaveProgress();
  HandlerGameOverAfter();
}

void BaseGameController::HandlerGameOverAfter() {
  Pause().SetValue(true);
  ShowPopup<PopupGameOver>();
}

void BaseGameController::HandlerSurrender() { HandlerGameOver(); }

void BaseGameController::HandlerContinue() {
  baseGameState = BaseGameState::Playing;
  StartInput(0.1f);
}

// ---- Next, retry ----

void BaseGameController::HandlerNextGame() {
  LevelUp();
  StartPlayerDataLevel();
  PlayerData().won = false;
}

void BaseGameController::LevelUp() {
  if (!IsInTutorial()) PlayerData().currentLevel.SetValue(PlayerData().CurrentLevel() + 1);
  SaveProgress(ProgressSaves::Weight::Light);
  engine::Debug::Log("Level Up");
}

void BaseGameController::HandlerGameActionRetry() {
  const std::int64_t rateAt = RemoteConfigHelper::GetValueInt(RemoteConfigKey::game_play_level_pass_to_rate);
  if (PlayerData().playTimes != rateAt || _rateUsShown) {
    Retry();
    return;
  }
  Pause().SetValue(true);
  _rateUsShown = true;
  Clear();
  if (PopupRateUs* rate = ShowPopup<PopupRateUs>()) {
    rate->SetActionWhenClose([] { SubjectController::OnNext(GameActionEvent::Retry); });
  } else {
    Retry();
  }
}

void BaseGameController::Retry() {
  DeleteGameSave();
  RunAfterCurrentPopupClosed([this] { StartPlayerDataLevel(); });
}

void BaseGameController::RunAfterCurrentPopupClosed(std::function<void()> action) {
  PopupManager* popups = Popups();
  if (!popups) {
    action();
    return;
  }
  engine::Ref<BaseGameController> self(this);
  std::ignore = DisposeWith(popups->CloseCurrentPopupAsObservable().Subscribe([](const rx::Unit&) {}, {},
                                                                              [self, action] {
                                                                                if (self) action();
                                                                              }),
                            *this);
}

// ---- Pause, resume, quit, undo ----

void BaseGameController::HandlerPause() {
  if (Pause().Value()) return;
  engine::Time::SetTimeScale(0.0f);
  Pause().SetValue(true);
  ShowPopup<PopupPause>();
}

void BaseGameController::HandlerResume() {
  auto resume = [] {
    Pause().SetValue(false);
    engine::Time::SetTimeScale(1.0f);
  };
  PopupManager* popups = Popups();
  if (!popups) {
    resume();
    return;
  }
  std::ignore = DisposeWith(popups->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {}, {}, resume), *this);
}

void BaseGameController::HandlerQuit() {
  StopInput();
  SubjectController::ClearGameDisposables();
}

void BaseGameController::QuitGameHandler() { GameEndHandler(); }

void BaseGameController::HandlerUndo() { Undo(); }

void BaseGameController::OnSkipTutorial() {
  StopTut(-1);
  Retry();
}

}  // namespace tovan
