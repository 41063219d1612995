// PointDirection: the side flags of a cell (Top is row + 1, Right is column + 1) and one direction as an index.
#pragma once

#include <cstdint>

#include "platform/core/EnumTable.h"

namespace tovan {

/// Stored in 8 bits. The same bits make the side masks of cells: 1 toward row + 1, 2 toward column + 1, 4 toward
/// row - 1, 8 toward column - 1.
TOVAN_ENUM(PointDirection, std::uint8_t, None = 0, Top = 1, Right = 2, TopRight = 3, Bottom = 4, Vertical = 5,
           BottomRight = 6, Left = 8, TopLeft = 9, Horizontal = 10, BottomLeft = 12, All4Direction = 15)
TOVAN_ENUM_FLAGS(PointDirection)

TOVAN_ENUM(PointDirectionBase, int, Undefined = -1, Top = 0, Right = 1, Bottom = 2, Left = 3)

}  // namespace tovan
