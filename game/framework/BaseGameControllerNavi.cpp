// BaseGameControllerNavi: the one-second play tick, the navigation and idle hints, the ad break and the level-end
// record.
#include "game/framework/BaseGameControllerNavi.h"

#include <algorithm>
#include <climits>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "game/framework/BaseCurrentGameSetting.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/input/Input.h"
#include "platform/rx/FrameSources.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogs.h"
#include "ui/dialogs/DialogAdBreak.h"
#include "ui/dialogs/DialogController.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {
namespace {

// A one-second interval drives the play clocks: a tick with valid input adds to the per-game play
// counter and, outside the tutorial, advances the ad break, navigation hint and idle hint in that
// order. UpdateActionTime restarts the navigation clock, while a mouse press or release restarts
// the idle clock. Each restart also takes down the hint its clock put up. The level-end record
// later reads the same per-game counters that the tick writes, so seconds without valid input are
// missing from its play time.
constexpr int kLogPlaySeconds = 0;
constexpr int kLogMoves = 1;

// Clamps before narrowing to int: a remote value of 5000000000 becomes INT_MAX instead of being
// cut to unrelated low bits, and -5 becomes 0.
int RemoteBound(const char* key) {
  return static_cast<int>(std::clamp<std::int64_t>(RemoteConfigHelper::GetValueInt(key), 0, INT_MAX));
}

}  // namespace

Point BaseGameControllerNavi::RandomAdBreak() {
  return Point(RemoteBound("ad_break_random_from"), RemoteBound("ad_break_random_to"));
}

void BaseGameControllerNavi::InitGame() {
  BaseGameController::InitGame();
  StartCountDownNavigation();
  ResetTimeIdleHint();
}

void BaseGameControllerNavi::StartCountDownNavigation() {
  UpdateActionTime();
  _secondsFromAdBreak = 0;
  _secondsToAdBreak = RandomAdBreak().GetRandomBetween();
  // The old tick goes before a new one is subscribed; otherwise a second game start would leave
  // two running and count each second twice.
  _tick.Dispose();
  // Tested after the dispose, so with turnNavigation off a restart also ends an earlier tick, and
  // then play seconds and ad-break seconds stand still too.
  if (!turnNavigation) return;
  engine::Ref<BaseGameControllerNavi> self(this);
  _tick = SubjectController::AddToGameDisposable(rx::Interval(1.0f).Subscribe([self](long) {
    if (self) self->Tick();
  }));
}

void BaseGameControllerNavi::Tick() {
  if (!ValidInput()) return;
  IntegerSerializableDictionary& counters = PlayerData().logEachGame;
  counters.Set(kLogPlaySeconds, counters[kLogPlaySeconds] + 1);
  if (!IsInTutorial()) {
    // The clock stops while a navigation hint is up; UpdateActionTime sets it to 0 and clears the
    // hint together.
    if (_currentNavigation < 0) ++_secondsFromLastAction;
    ++_secondsFromAdBreak;
    CheckShowAdBreak();
    ++_waitForHintIdle;
    CheckGameNavigation();
    CheckHintIdle();
  }
  // Runs in the tutorial as well, with the second just counted.
  OnValidInputPerSeconds(counters[kLogPlaySeconds]);
}

// ---- Navigation hint ----

void BaseGameControllerNavi::UpdateActionTime() {
  _secondsFromLastAction = 0;
  ClearGameNavigation();
}

void BaseGameControllerNavi::ClearGameNavigation() {
  _currentNavigation = -1;
  TovanExtensions::OnChanged(naviSettings.navigations, -1);
}

void BaseGameControllerNavi::CheckGameNavigation() {
  // The comparison is strict and the tick counts first: with navigationTime 15 the hint starts on
  // the 16th counted second, not the 15th.
  if (_secondsFromLastAction > naviSettings.navigationTime && _currentNavigation < 0) StartNavigation();
}

void BaseGameControllerNavi::StartNavigation() {
  if (_currentNavigation >= 0 || !ValidInput()) return;
  _currentNavigation = engine::Random::Range(0, 3);
  TovanExtensions::OnChanged(naviSettings.navigations, _currentNavigation);
}

// ---- Idle hint ----

void BaseGameControllerNavi::CheckHintIdle() {
  if (!ValidToHintIdle() || _hintIdleShown) return;
  _hintIdleShown = true;
  OnHintIdleChanged(true);
}

bool BaseGameControllerNavi::ValidToHintIdle() {
  // Here the limit itself is enough: with the fallback of 10, the hint comes on the tenth counted
  // tick after a reset. A tutorialStep other than -1 blocks it.
  return PlayerData().tutorialStep == -1 && _waitForHintIdle >= TimeToHintIdle();
}

int BaseGameControllerNavi::TimeToHintIdle() {
  tovan::BaseCurrentGameSetting* tuning = BaseCurrentGameSetting();
  return tuning ? tuning->timeToHintIdle : 10;
}

void BaseGameControllerNavi::OnHintIdleChanged(bool isOn) { TovanExtensions::OnChanged(hintIdle, isOn); }

// The wait restarts even when no hint is up, but the off signal goes out only if one was shown.
void BaseGameControllerNavi::ResetTimeIdleHint() {
  _waitForHintIdle = 0;
  if (!_hintIdleShown) return;
  _hintIdleShown = false;
  OnHintIdleChanged(false);
}

// Switches the hint by hand and leaves the wait count alone, so after a hide with the count
// already past the limit, the next tick can show it again.
void BaseGameControllerNavi::HintBoosterIdle(bool hint) {
  if (hint == _hintIdleShown) return;
  _hintIdleShown = hint;
  OnHintIdleChanged(hint);
}

void BaseGameControllerNavi::OnInputUpdate() {
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonUp(0)) ResetTimeIdleHint();
}

void BaseGameControllerNavi::HandlerBoardLose() {
  BaseGameController::HandlerBoardLose();
  // Puts the count so far below the limit that ticks after a loss cannot reach it;
  // ResetTimeIdleHint, as called by HandlerContinue, starts a normal wait again.
  _waitForHintIdle = INT_MIN;
  OnHintIdleChanged(false);
}

void BaseGameControllerNavi::HandlerContinue() {
  BaseGameController::HandlerContinue();
  ResetTimeIdleHint();
}

void BaseGameControllerNavi::SkipTutorial(int index, int amount) {
  BaseGameController::SkipTutorial(index, amount);
  ResetTimeIdleHint();
}

// ---- Ad break ----

void BaseGameControllerNavi::CheckShowAdBreak() {
  // The count is text for the log alone: a tick nobody hears builds none.
  if ((_secondsFromAdBreak - _secondsToAdBreak) % 15 == 0 && UIDebugLog::Heard()) {
    // Logged every 15 seconds as measured back from the target: for a target of 40, at 10, 25 and
    // 40.
    UIDebugLog::Log(std::to_string(_secondsFromAdBreak) + "/" + std::to_string(_secondsToAdBreak), LogType::Service);
  }
  if (_secondsFromAdBreak < _secondsToAdBreak) return;
  tovan::AdsManager* ads = AdsManager();
  // Leaves the count as it is, so a break that is due but has no ad ready, or meets a busy board,
  // is tried again on the next counted tick.
  if (!ads || !ads->IsInterstitialAdsReady() || BoardBusy.Value()) return;
  tovan::ScreenRoot* screens = ScreenRoot();
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  DialogAdBreak* adBreak = dialogs && dialogs->HasKey<DialogAdBreak>() ? dialogs->Resolve<DialogAdBreak>() : nullptr;
  if (!adBreak) {
    // Restarting the count spaces out the error: the next attempt comes after another full
    // _secondsToAdBreak, which keeps its old value.
    _secondsFromAdBreak = 0;
    engine::Debug::LogError("tovan : not contains DialogAdBreak");
    return;
  }
  adBreak->Show();
  _secondsFromAdBreak = 0;
  // The range is read from the remote config again for each draw, so changed bounds apply from the
  // next break on.
  _secondsToAdBreak = RandomAdBreak().GetRandomBetween();
}

// ---- Records ----

int BaseGameControllerNavi::GetPlayTime() { return PlayerData().logEachGame[kLogPlaySeconds]; }

int BaseGameControllerNavi::GetMoveCount() { return PlayerData().logEachGame[kLogMoves]; }

void BaseGameControllerNavi::LogLevelEnd(bool isWin, const std::string& loseCause, const std::string& mode,
                                         const std::vector<Vorel::LogParameter>& extra) {
  ReactivePlayerData& player = PlayerData();
  Vorel::VorelLogLevelEnd record;
  record.level = player.DisplayCurrentLevel();
  record.mode = mode;
  record.lose_cause = loseCause;
  record.success = isWin;
  record.play_time = GetPlayTime();
  // True only at a count of exactly 1, so the count for this level must already include the
  // current game.
  record.is_first_play = player.levelPlayTimes[Level()] == 1;
  record.move_count = GetMoveCount();
  record.use_booster_count = BoosterCount;
  record.SetExtraParameter(extra);
  record.Post(false);
}

}  // namespace tovan
