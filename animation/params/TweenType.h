// TweenType: where a back-and-forth mover starts and which end it heads for first.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(TweenType, int, FromCurrentToPos1ThenPos2 = 0, FromCurrentToPos2ThenPos1 = 1, FromPos1ToPos2 = 2,
           FromPos2ToPos1 = 3)

}  // namespace tovan
