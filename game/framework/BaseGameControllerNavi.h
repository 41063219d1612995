// BaseGameControllerNavi: the game controller's second layer: a one-second play tick that counts seconds of valid
// play and drives the navigation hint, the idle hint and the ad break; and the level-end analytics record.
#pragma once

#include <string>
#include <vector>

#include "game/framework/BaseGameController.h"
#include "kernel/analytics/LogParameter.h"

namespace tovan {

class BaseGameControllerNavi : public BaseGameController {
 public:
  TOVAN_TYPE(BaseGameControllerNavi, BaseGameController)

  struct NaviSettings {
    /// Seconds without a noteworthy action before the navigation hint.
    int navigationTime = 15;
    /// Receive the navigation hint index, -1 for none.
    std::vector<engine::Ref<IndexBindingScript>> navigations;
  };

  NaviSettings naviSettings;
  /// The tick runs only when set.
  bool turnNavigation = true;
  /// On while the idle hint shows.
  std::vector<engine::Ref<ToggleScript>> hintIdle;

  /// The remote ad-break range: col from (inclusive), row to (exclusive); bounds below 0 read as 0.
  static Point RandomAdBreak();

  virtual void StartCountDownNavigation();
  virtual void OnValidInputPerSeconds(int /*seconds*/) {}
  /// Posts the level-end record (analytics only).
  virtual void LogLevelEnd(bool isWin, const std::string& loseCause, const std::string& mode,
                           const std::vector<Vorel::LogParameter>& extra);
  virtual void CheckHintIdle();
  virtual bool ValidToHintIdle();
  virtual int TimeToHintIdle();
  virtual void OnHintIdleChanged(bool isOn);
  virtual void ClearGameNavigation();
  virtual void CheckGameNavigation();
  virtual void StartNavigation();

  void InitGame() override;
  void OnInputUpdate() override;
  void UpdateActionTime() override;
  void HandlerBoardLose() override;
  void HandlerContinue() override;
  void SkipTutorial(int index, int amount) override;

  void ResetTimeIdleHint();
  void HintBoosterIdle(bool hint);
  void CheckShowAdBreak();
  /// Seconds of valid play in this game (per-game log counter 0).
  int GetPlayTime();
  /// Moves in this game (per-game log counter 1).
  int GetMoveCount();

  int CurrentNavigation() const { return _currentNavigation; }
  int SecondsFromLastAction() const { return _secondsFromLastAction; }
  int SecondsFromAdBreak() const { return _secondsFromAdBreak; }
  int SecondsToAdBreak() const { return _secondsToAdBreak; }
  int WaitForHintIdle() const { return _waitForHintIdle; }
  bool IsHintIdleShown() const { return _hintIdleShown; }

 protected:
  /// One second of the play tick.
  void Tick();

 private:
  rx::Disposable _tick;
  int _currentNavigation = -1;
  int _secondsFromLastAction = 0;
  int _secondsFromAdBreak = 0;
  int _secondsToAdBreak = 0;
  int _waitForHintIdle = 0;
  bool _hintIdleShown = false;
};

}  // namespace tovan
