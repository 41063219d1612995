// GameUI: the puzzle's part of the play screen: the toggles that show added time, the tutorial's step binding and
// hand, the collection targets and the pool of on-screen effects, next to the framework's game-state bindings and
// finishing views.
#pragma once

#include <vector>

#include "animation/effects/EffectView.h"
#include "game/framework/BaseGameUI.h"
#include "kernel/pools/PoolCollection.h"
#include "platform/engine/Ref.h"

namespace tovan {
class IndexBindingScript;
class ToggleScript;
}  // namespace tovan

namespace Mobrix {

class TargetController;

class GameUI : public tovan::BaseGameUI {
 public:
  TOVAN_TYPE(GameUI, tovan::BaseGameUI)

  /// On when time is added, off once the clock runs below the level time again.
  std::vector<engine::Ref<tovan::ToggleScript>> onTimerAdd;
  std::vector<engine::Ref<tovan::IndexBindingScript>> bindTutorialStep;
  engine::Ref<tovan::IndexBindingScript> tutorialHand;
  engine::Ref<TargetController> targetController;
  /// Effects shown on the play screen.
  tovan::PoolCollection<tovan::EffectView> uiEffect;

  /// The base reset, then every on-screen effect back to its pool.
  void OnStartGame() override;
  /// Showing the play screen needs nothing of the puzzle's part.
  void OnShow() override {}

 protected:
  /// A returned effect may be shown again at once; effects are found by pool order, not by index.
  void Register() override;
};

}  // namespace Mobrix
