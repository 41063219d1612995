// LocationEnum: the named places on a screen or popup that rewards and currencies fly to; data stores it as an int.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(LocationEnum, int, Gold = 0, Gem = 1, Star = 2)

}  // namespace tovan
