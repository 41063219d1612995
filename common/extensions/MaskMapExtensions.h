// TovanExtensions, the corner mask map of a board's fill map: which of the four cells around each corner are
// filled, to pick the tile drawn at that corner.
#pragma once

#include "common/maps/Array2D.h"

namespace tovan::TovanExtensions {

/// A (cols + 1) x (rows + 1) map, one entry per corner (i, j): bit 0 for cell (i - 1, j - 1), bit 1 for (i, j - 1),
/// bit 2 for (i, j) and bit 3 for (i - 1, j), cells off the map counting as empty.
/// WARNING: with `reverse` the caller's fill map is inverted in place first.
Array2D<int> GetMaskMap(Array2D<bool>& fillMap, bool reverse);

}  // namespace tovan::TovanExtensions
