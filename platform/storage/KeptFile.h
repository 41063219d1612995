// KeptFile: a file of the data folder written over in place, step after step, through one open descriptor: a store
// that writes the same few files again and again (the progress journal's slots) pays no open and close per write,
// which cost a step as much as an unsynced write of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class KeptFile {
 public:
  KeptFile() = default;
  explicit KeptFile(std::string path) : _path(std::move(path)) {}
  KeptFile(KeptFile&& other) noexcept;
  KeptFile& operator=(KeptFile&& other) noexcept;
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;
  ~KeptFile() { Close(); }

  const std::string& path() const { return _path; }

  /// Writes `head` then `text` from the start of the file in one call, over what it held and without truncating it
  /// (its reader knows where the text ends). Synced when `sync`: the data, and the folder's entry while the file is
  /// one this made and no synced write has reached its entry yet. A file that keeps its size keeps its blocks, so a
  /// synced write flushes only its data. The file is opened at the first write, and again whenever the one open may
  /// no longer be the one at the path (a call of Files changed the path, or the file is unlinked): a write never
  /// goes to a file gone from the folder. 0, or the errno of the failure (the file is closed then).
  int WriteOver(std::string_view head, std::string_view text, bool sync);

 private:
  int Open();
  /// The next write opens the file again.
  void Close();
  bool StillAtPath() const;

  std::string _path;
  int _fd = -1;
  /// The path's count of changes (Files::ChangesOf) after this file's last write.
  std::uint64_t _changes = 0;
  /// This made the file and no synced write has reached the folder's entry of it yet.
  bool _entryUnsynced = false;
};

}  // namespace engine
