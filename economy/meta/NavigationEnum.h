// NavigationEnum: the game's guide ids.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(NavigationEnum, int, None = 0, PlayJigsaw = 1)

}  // namespace tovan
