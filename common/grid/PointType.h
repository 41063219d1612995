// PointType: the grid kinds a cell can be laid out on.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

/// HexaHorizontal shifts odd rows half a cell to the right, HexaHorizontal2 to the left; HexaVertical shifts odd
/// columns half a cell up, HexaVertical2 down. "Odd" means an odd absolute value, so rows -1 and -3 are odd.
TOVAN_ENUM(PointType, int, Square = 0, HexaHorizontal = 1, HexaVertical = 2, Triangle = 3, HexaHorizontal2 = 4,
           HexaVertical2 = 5)

}  // namespace tovan
