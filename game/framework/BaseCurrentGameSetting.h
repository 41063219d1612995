// BaseCurrentGameSetting: the game's tuning asset as the framework reads it (idle hint, tutorial end by level, unlock
// levels, combo cooldown, win-popup delay, animation curves); the game's own asset derives from it.
#pragma once

#include <climits>
#include <vector>

#include "economy/model/ValueRecords.h"
#include "platform/engine/ScriptableObject.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

class BaseCurrentGameSetting : public engine::ScriptableObject {
 public:
  TOVAN_TYPE(BaseCurrentGameSetting, engine::ScriptableObject)

  /// Seconds of play without a touch before the idle hint.
  int timeToHintIdle = 10;
  /// From level `value` on, starting a level sets the tutorial step to `value2`.
  IntInt levelSetFinishTutorial{INT_MAX, -1};
  /// Unlock level per unlock condition, read by the bindings' level comparisons.
  std::vector<int> levelUnlocks = std::vector<int>(10);
  /// Seconds after the last combo step before the combo returns to 0.
  float cooldownCombo = 2.0f;
  /// Real seconds between the win animations and the win handler.
  float delayToShowPopupWin = 0.0f;
  /// Curves that animations pick by index.
  std::vector<engine::AnimationCurve> curves;
};

}  // namespace tovan
