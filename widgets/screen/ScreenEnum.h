// ScreenEnum: the key of a screen, as data stores it; ScreenPosition: a named screen anchor.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(ScreenEnum, int, ByName = -1, Home = 0, Loading = 1, PlayScreen = 2, LevelSelect = 3, ShopScreen = 4)
TOVAN_ENUM(ScreenPosition, int, Coin = 0)

}  // namespace tovan
