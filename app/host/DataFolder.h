// DataFolder: where the player's files live on a desktop, and making sure the folder can take them.
#pragma once

#include <string>

namespace tovan::host {

/// $XDG_DATA_HOME/tovan when that is an absolute path, else <home>/.local/share/tovan; `home` falls back to the
/// account's home folder when empty. Either argument may be null (unset).
std::string DefaultDataFolder(const char* xdgDataHome, const char* home);
/// The same from the environment.
std::string DefaultDataFolder();
/// The self-playing game's own folder: "autoplay" in the default data folder.
std::string AutoplayDataFolder();

struct DataFolder {
  std::string path;
  /// Whether files can be written there.
  bool usable = false;
  /// Why not, for the message.
  std::string problem;
};

/// Creates the folder (and its parents), removes what interrupted saves left in it ("*.tmp", the write probe) and
/// checks that a file can be written in it.
DataFolder PrepareDataFolder(const std::string& path);

}  // namespace tovan::host
