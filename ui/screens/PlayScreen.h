// PlayScreen and ShopScreen: the screens a level starts on: showing one pushes the level into its level bindings
// and the ready and playing toggles; their coin, gem and score counters follow the framework's counter commands;
// the play screen's show may also ask the game to get ready.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/screens/BaseScreen.h"

namespace tovan {

class IndexBindingScript;
class TweenDisplayScript;

/// What the play and shop screens share: the start of a level.
class LevelStartScreen : public BaseScreen {
 public:
  TOVAN_TYPE(LevelStartScreen, BaseScreen)

  /// Each optional: handed every command of BaseFrameworkView's CoinTween, GemTween or ScoreTween.
  engine::Ref<TweenDisplayScript> tweenCoin;
  engine::Ref<TweenDisplayScript> tweenGem;
  engine::Ref<TweenDisplayScript> tweenScore;
  engine::Ref<ToggleScript> onReady;
  engine::Ref<ToggleScript> onPlaying;
  std::vector<engine::Ref<IndexBindingScript>> startGameLevelBindings;

  /// Shows the screen with transition, pushes the level to the level bindings, onReady on, onPlaying off.
  void SetupStartLevel(int currentLevelValue);

 protected:
  /// The base step, then each counter that is set follows its subject for as long as the screen lives.
  void Register() override;
};

class PlayScreen : public LevelStartScreen {
 public:
  TOVAN_TYPE(PlayScreen, LevelStartScreen)

  /// Each show asks the game to get ready to play (PrepareToReadyToPlay).
  bool prepareGameOnShow = false;

  void OnShowHandler() override;
};

class ShopScreen : public LevelStartScreen {
 public:
  TOVAN_TYPE(ShopScreen, LevelStartScreen)
};

}  // namespace tovan
