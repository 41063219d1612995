// LogType: the channels of the system's log entry point; a channel's name prefixes its console lines.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(LogType, int, Bypass = 0, Ads = 1, Service = 2, PopupAndScreen = 3)

}  // namespace tovan
