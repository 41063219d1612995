// GameControllerSetting: the game controller's editor-set records: frame rate, energy refill and save bound; the
// binding lists it drives; and the daily custom values it writes at each new day.
#pragma once

#include <vector>

#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseFrameworkViewCheck;
class BaseRxAnimator;
class IndexBindingScript;
class ToggleScript;

struct GameControllerSetting {
  /// The target frame rate on displays of 110 Hz or more.
  int targetFps = 61;
  /// The engine's vertical-sync count.
  int vSync = 0;
  /// Pressing play while a tutorial step runs discards the game save.
  bool deleteGameSaveWhenTutorialUnfinished = true;
  /// Seconds per energy point; the bool switches the refill on.
  IntBool countDownEnergy{1800, false};
  /// The refill stops here.
  int maxEnergy = 5;
  /// Energy is raised to at least this at each new day.
  int startEnergyNewDay = 3;
  /// Bound of the game save's board-state history.
  int maxSaveState = 5;
};

struct GameControllerBinding {
  /// Receive every game-state value.
  std::vector<engine::Ref<IndexBindingScript>> gameStateBindings;
  /// On while the play screen shows.
  std::vector<engine::Ref<ToggleScript>> onPlayScreens;
  /// Moved in at game start, at a win and at a board lose.
  std::vector<engine::Ref<BaseRxAnimator>> onStartGameAnims;
  std::vector<engine::Ref<BaseRxAnimator>> onWinAnims;
  std::vector<engine::Ref<BaseRxAnimator>> onGameOverAnims;
  /// Re-checked from the input loop.
  std::vector<engine::Ref<BaseFrameworkViewCheck>> continuouslyChecks;
  /// Follow BoardBusy.
  std::vector<engine::Ref<ToggleScript>> boardBusyBinds;
};

/// At each new day the daily record's custom property `key` is set to `amount`.
struct DailyCustomDataSetting {
  int key = 0;
  int amount = 0;
};

}  // namespace tovan
