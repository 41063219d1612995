// LevelSelector: the pools of its items.
#include "game/framework/LevelSelector.h"

namespace tovan {

void LevelSelector::Register() {
  BaseScreenDependency::Register();
  selects.Init(-1.0f, false);
  selects.ViewFirst(0);
}

}  // namespace tovan
