// PlayScreen and ShopScreen: the screens a level starts on: showing one pushes the level into its level bindings
// and the ready and playing toggles; the play screen's show may also ask the game to get ready.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/screens/BaseScreen.h"

namespace tovan {

class IndexBindingScript;

/// What the play and shop screens share: the start of a level.
class LevelStartScreen : public BaseScreen {
 public:
  TOVAN_TYPE(LevelStartScreen, BaseScreen)

  engine::Ref<ToggleScript> onReady;
  engine::Ref<ToggleScript> onPlaying;
  std::vector<engine::Ref<IndexBindingScript>> startGameLevelBindings;

  /// Shows the screen with transition, pushes the level to the level bindings, onReady on, onPlaying off.
  void SetupStartLevel(int currentLevelValue);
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
