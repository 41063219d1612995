// TovanExtensions, the stored-data reset: wipes every preference and every saved record file of the player.
#pragma once

#include <string>

namespace tovan::TovanExtensions {

/// The preference keys of the current level and game save.
inline std::string LevelKey() { return "level_save"; }
inline std::string GameKey() { return "game_save"; }

/// Deletes every preference, the player, daily, weekly, day-event and custom game-save files in the persistent
/// data folder, then the level and game keys. Missing files are skipped. Records already loaded in memory keep
/// their values.
void DeleteData();

}  // namespace tovan::TovanExtensions
