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

/// An advisory lock (flock) on "<folder>/.lock", held while this object lives: two games on one folder would write
/// over each other's saves. The file stays behind: removing it would let a game lock a name another has just left.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;

  enum class Outcome { Held, InUse, Failed };
  /// Takes the lock of `folder` without waiting; InUse when another game (or another lock here) holds it, Failed
  /// when the lock file cannot be opened (the folder then cannot take saves either).
  Outcome Take(const std::string& folder);
  bool Held() const { return _fd >= 0; }

 private:
  void Release();

  int _fd = -1;
};

struct DataFolder {
  std::string path;
  /// Whether files can be written there.
  bool usable = false;
  /// Another game holds the folder: this one must not start on it.
  bool inUse = false;
  /// Why not, for the message.
  std::string problem;
  /// Held for the game's life.
  DataFolderLock lock;
};

/// Creates the folder (and its parents), locks it, removes what interrupted saves left in it ("*.tmp", the write
/// probe) and checks that a file can be written in it. The leftovers are removed only under the lock, as another
/// game's may be writing them.
DataFolder PrepareDataFolder(const std::string& path);

}  // namespace tovan::host
