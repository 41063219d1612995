// RemoteConfigDatabaseKey: the keys that carry whole databases as JSON; a member's name is both the remote key and
// the preference key of the cached text.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(RemoteConfigDatabaseKey, int, game_setting = 0, shop_database = 1, level_database = 2)

}  // namespace tovan
