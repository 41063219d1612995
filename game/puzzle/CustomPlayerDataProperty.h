// CustomPlayerDataProperty: the player record's custom properties that count the boosters the player owns.
#pragma once

#include "platform/core/EnumTable.h"

namespace Mobrix {

TOVAN_ENUM(CustomPlayerDataProperty, int, Booster_0_Undo = 0, Booster_1_Magnetize = 1, Booster_2_Lookup = 2,
           Booster_3_FreezeTime = 3, Booster_4_Lightning = 4, Booster_5_TimerAdd = 5)

}  // namespace Mobrix
