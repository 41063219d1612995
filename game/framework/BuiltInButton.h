// BuiltInButton: the button for the game commands every level screen needs. It checks a level gate, may request an
// interstitial first (without waiting for it), then sends the command on the bus or calls the game controller, and
// logs "<function>_clicked" for the six commands the analytics follow. BuiltInButtonRemoteToggle lets a remote
// switch choose between two functions.
#pragma once

#include <string>
#include <vector>

#include "binding/buttons/BaseButton.h"
#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(BuiltInFunction, int, Pause = 0, Resume = 1, Retry = 2, Undo = 3, NextGame = 4, Hint = 5, Play = 6,
           QuitGame = 7, Surrender = 8, SkipTut = 9, ClearMoves = 10)

class BuiltInButton : public BaseButton {
 public:
  TOVAN_TYPE(BuiltInButton, BaseButton)

  BuiltInFunction Enum = BuiltInFunction::Pause;
  /// The click does nothing beyond the preamble while the current level is below it.
  int levelTriggerCondition = 0;
  /// Retry: send Retry instead of ForceRetry. QuitGame: show the home screen with a transition.
  bool value = false;
  bool showInters = false;
  /// The placement of the interstitial's analytics record.
  std::string showIntersLog;
  /// Passed to the interstitial request as its level-condition switch.
  bool conditionLevel = true;
  /// Current levels at which no interstitial is requested.
  std::vector<int> exceptLevels;

  /// The function this button runs now.
  virtual tovan::BuiltInFunction GetBuiltInFunction() const { return Enum; }
  /// "btn_" + the function's name.
  std::string GetName() const override;
  void OnClick() override;

 protected:
  /// An undefined function is a std::out_of_range; else the base step.
  void Register() override;

 private:
  /// The show-rate record of a rate popup closed by the player, when it is the topmost popup.
  void LogRateClosed() const;
  /// Runs `function`; true when its click is logged.
  bool Act(tovan::BuiltInFunction function) const;
};

class BuiltInButtonRemoteToggle : public BuiltInButton {
 public:
  TOVAN_TYPE(BuiltInButtonRemoteToggle, BuiltInButton)

  std::string remoteKey = "continue_or_quit";
  tovan::BuiltInFunction functionWhenRemoteOn = tovan::BuiltInFunction::QuitGame;

  /// functionWhenRemoteOn while the remote switch is on, else Enum; read anew every time.
  tovan::BuiltInFunction GetBuiltInFunction() const override;
};

}  // namespace tovan
