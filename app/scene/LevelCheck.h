// LevelCheck: whether a level, from any source (the shipped list, a level file, remote text, a saved game), can be
// played on the board the scene builds: checked whole before use, so that nothing in it throws once in play.
#pragma once

#include <string>

#include "game/puzzle/Level.h"

namespace Mobrix::LevelCheck {

/// Why the level cannot be played on this board (items, keys, directions, cells, vehicle colours, routes, road), or
/// "" when it can.
std::string WhyNotPlayable(const Level& level);
/// Why a saved board of `level` cannot be set up: its objects are checked as the level's items would be.
std::string WhyNotPlayable(const BoardState& state, const Level& level);
/// Why the board cannot paint `item` (a vehicle's colour is 0, drawn at random, or a palette entry counted from 1),
/// or "": the one fault the board throws on rather than leaving the item out.
std::string ColourProblem(const ObjectDescriptor& item);

}  // namespace Mobrix::LevelCheck
