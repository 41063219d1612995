// LevelCommands: the `tovan-levels` commands over a level list file, read and written through the game's own level
// records: list, validate, save (replace or append) and remove.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "game/puzzle/Level.h"
#include "tools/levelgen/BoardModel.h"

namespace tovan::levels {

/// The usage text.
extern const char* const kUsage;

/// Runs one command (the arguments after the program's name): reports to `out`, problems to `err`; gives the exit
/// status (0 done, 1 refused or invalid, 2 a malformed command line). A changed list is written back whole, atomically.
int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

/// The level as the generator's board, for proving it.
levelgen::Board BoardOf(const Mobrix::Level& level);

}  // namespace tovan::levels
