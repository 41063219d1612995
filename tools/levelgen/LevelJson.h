// LevelJson: levels in the game's level-file form, written by the generator and read back for checking.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/levelgen/LevelGenerator.h"

namespace tovan::levelgen {

/// The level record: "id", "globalScale", "time", "moves", "difficulty", "items" (each "type", "key", "color",
/// "position" {"col", "row"}, "direction", "path"), "paths" (each "parameter", "cols", "rows"), "setting", "snap".
/// Vehicles get colour 0, so each picks one of its own colours.
nlohmann::ordered_json ToJson(const GeneratedLevel& level);

/// A level as read from a level list.
struct ReadLevel {
  int id = 0;
  int time = 0;
  int moves = 0;
  Board board;
};

/// Reads one level record; `error` says what is wrong when it returns false.
bool FromJson(const nlohmann::json& record, ReadLevel& level, std::string& error);

/// The level list file: {"startLoopRandomFrom": n, "levels": [...]}, one item per line so that a change to a
/// level reads well in a diff.
std::string LevelListText(const std::vector<GeneratedLevel>& levels, int startLoopRandomFrom);
/// The same layout for a level list already in JSON (its members in their order, each level as above).
std::string LevelListText(const nlohmann::ordered_json& list);

/// The levels of a level list file, in order; `errors` gets a line per level (or for the file) that cannot be read.
std::vector<ReadLevel> ReadLevelList(const std::string& path, std::vector<std::string>& errors);

}  // namespace tovan::levelgen
