// EffectEnum: the keys of the pooled effects the puzzle rents.
#pragma once

#include "platform/core/EnumTable.h"

namespace Mobrix {

TOVAN_ENUM(EffectEnum, int, None = -1, Merge = 0, LightningStrike = 1, Collide = 2, Emoji = 3, AddCoin = 4,
           AddCoinInScene = 5, Crash = 6)

}  // namespace Mobrix
