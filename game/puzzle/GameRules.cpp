#include "game/puzzle/GameRules.h"

namespace Mobrix::GameRules {

int StarsFor(int timeRemain, int levelTime) {
  // Without a timer there is nothing to divide by: clearing the board is a full win.
  if (levelTime <= 0) return 3;
  const float ratio = static_cast<float>(timeRemain) / static_cast<float>(levelTime);
  if (ratio > 0.7f) return 3;
  if (ratio > 0.5f) return 2;
  return 1;
}

bool IsTimeWarning(bool hasGameSave, int timeRemain) {
  return hasGameSave && timeRemain >= 0 && timeRemain < kTimeWarningSeconds;
}

}  // namespace Mobrix::GameRules
