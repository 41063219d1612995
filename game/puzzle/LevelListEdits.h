// LevelListEdits: the developer edits of a level list: storing and removing levels, and the conversion to a grid
// four times finer that keeps every board the size it was. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include "game/puzzle/BoardSetting.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelDatabase.h"

namespace Mobrix {

/// How many fine cells one old cell becomes along each axis.
inline constexpr int kRenameScale = 4;

/// A deep copy of `level` replaces the level at `index`, or is appended when `index` is the list's length. Any
/// other index changes nothing, logs why and gives false.
bool SaveLevel(LevelDatabase& levels, const Level& level, int index);
/// Removes the level at `index`; outside the list it changes nothing, logs why and gives false.
bool RemoveLevel(LevelDatabase& levels, int index);

/// Vehicle number `carIndex` (counting only vehicles, from 0) gets colour `color` + 1, so it shows colour `color`
/// (0 would let it pick at random). False, with a log line, when the level has no such vehicle.
bool ChangeColor(Level& level, int carIndex, int color);

/// Every item's cell (col, row) of every level becomes (4 col, 4 row), and so does every cell of every walking
/// route, so walkers keep their ways; the snap distance becomes a quarter, so everything stays where it stood.
void Rename(LevelDatabase& levels, BoardSetting& boardSetting);

}  // namespace Mobrix

#endif
