// LevelCommands: the `tovan-levels` commands over a level list file, read and written through the game's own level
// records: list, validate, save (replace or append), remove and recolour, and, on a headless board scene, rebuild,
// capture and the round trip between the two.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "game/puzzle/Level.h"
#include "tools/levelgen/BoardModel.h"

namespace tovan::levels {

/// The usage text.
extern const char* const kUsage;

/// Runs one command (the arguments after the program's name): reports to `out`, problems to `err`; gives the exit
/// status (0 done, 1 refused or invalid, 2 a malformed command line). A changed list is written back whole, atomically.
/// The board commands build in the current World.
int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

class HeadlessBoard;

/// Builds `level` on `board` with the level generator and captures the board back from its pools: a line per
/// item that did not come back the same (empty when every position, direction, colour and route did). The order
/// of the items is not compared: the pools give them back template by template.
std::vector<std::string> RoundTrip(HeadlessBoard& board, const Mobrix::Level& level);

/// The level as the generator's board, for proving it.
levelgen::Board BoardOf(const Mobrix::Level& level);

}  // namespace tovan::levels
