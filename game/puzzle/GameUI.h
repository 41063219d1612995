// GameUI: the puzzle's part of the play screen: the toggles that show added time, the tutorial's step binding and
// hand, next to the framework's game-state bindings and finishing views.
#pragma once

#include <vector>

#include "game/framework/BaseGameUI.h"
#include "platform/engine/Ref.h"

namespace tovan {
class IndexBindingScript;
class ToggleScript;
}  // namespace tovan

namespace Mobrix {

class GameUI : public tovan::BaseGameUI {
 public:
  TOVAN_TYPE(GameUI, tovan::BaseGameUI)

  /// On when time is added, off once the clock runs below the level time again.
  std::vector<engine::Ref<tovan::ToggleScript>> onTimerAdd;
  std::vector<engine::Ref<tovan::IndexBindingScript>> bindTutorialStep;
  engine::Ref<tovan::IndexBindingScript> tutorialHand;

  /// Showing the play screen needs nothing of the puzzle's part.
  void OnShow() override {}
};

}  // namespace Mobrix
