// LevelSelectScreen: the screen of the level choice; it behaves as every screen does.
#pragma once

#include "ui/screens/BaseScreen.h"

namespace tovan {

class LevelSelectScreen : public BaseScreen {
 public:
  TOVAN_TYPE(LevelSelectScreen, BaseScreen)
};

}  // namespace tovan
