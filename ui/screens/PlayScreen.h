// PlayScreen: the screen a level is played on: its start-level bindings show the level number, its ready and playing
// toggles follow the level start.
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/screens/BaseScreen.h"

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class PlayScreen : public BaseScreen {
 public:
  TOVAN_TYPE(PlayScreen, BaseScreen)

  std::vector<engine::Ref<IndexBindingScript>> startLevelBindings;
  std::vector<engine::Ref<ToggleScript>> readyToggles;
  std::vector<engine::Ref<ToggleScript>> playingToggles;

  /// Shows the play screen, pushes `level` to the start-level bindings, ready on and playing off.
  void SetupStartLevel(int level);
};

}  // namespace tovan
