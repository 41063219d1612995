// Files: whole-file reads and crash-safe whole-file saves in the data folder, and keeping unreadable files aside.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Paths are UTF-8 strings. Failures that lose or keep back the player's data are logged as errors.
class Files {
 public:
  /// `b` under folder `a`; an absolute `b` stands alone.
  static std::string Combine(const std::string& a, const std::string& b);
  static bool Exists(const std::string& path);
  /// The whole file, or none when it is missing or cannot be read (the caller decides what to log).
  static std::optional<std::string> ReadAllText(const std::string& path);
  /// Whether a save waits for the disk: a file whose loss in a power cut costs the player nothing that counts (the
  /// in-level save) is only renamed into place, which a killed program survives all the same.
  enum class Sync { Yes, No };
  /// Writes TemporaryPathOf(path), syncs it to disk (unless `sync` says No) and renames it over `path`, so a crash
  /// leaves the old or the new file, never a mix; a file that already holds `text` is left as it is. On failure
  /// leaves the old file as it was and returns false; the first failure of a path is logged as an error, the ones
  /// that follow it are not, and the first success after them says the file is saved again.
  static bool WriteAllText(const std::string& path, std::string_view text, Sync sync = Sync::Yes);
  /// Replaces `path` through TemporaryPathOf(path) as WriteAllText does, without logging and whatever the file holds
  /// (the caller has left out what needs no write); unsynced for files a synced journal already holds. 0, or the
  /// errno of the failure (the old file is then unchanged).
  static int Replace(const std::string& path, std::string_view text, Sync sync);
  /// The temporary file a save of `path` writes first: "<path>.<process>.tmp", a name of this game process's own,
  /// so a left-over temporary file of another run is never written, renamed or removed as this one's.
  static std::string TemporaryPathOf(const std::string& path);
  /// Called after every completed write of a file in the data folder (the preferences' commits included), with
  /// its path; tests use it to take the folder as it stands between two writes. Empty to remove.
  static void SetWriteHook(std::function<void(const std::string& path)> hook);
  /// Called by Delete before it removes a file, with its path: a store that holds a newer text of the file for a
  /// later write (the progress journal) writes it first, so that no start brings the deleted file back. Empty to
  /// remove.
  static void SetBeforeDelete(std::function<void(const std::string& path)> hook);
  /// Counts the change and runs the write hook; for stores that write through their own calls.
  static void NotifyWritten(const std::string& path);
  /// A count of this process's writes (one that failed included), replacements, moves aside and deletions of the
  /// file at `path` (shared with the few paths that hash alike, so it may move without a change of this one). The
  /// data folder is this process's while it runs, so a store that remembers what a file held knows it still does
  /// while the count stays the same.
  static std::uint64_t ChangesOf(const std::string& path);
  /// Counts a change of the file without a completed write (one that failed part way may have changed it).
  static void CountChange(const std::string& path);
  /// Syncs the folder that holds `file`, so that the file's entry survives a power cut; a failure is logged as a
  /// warning (the file itself is saved).
  static void SyncFolderOf(const std::string& file);
  /// The text of an errno.
  static std::string ErrorText(int error);
  /// The regular file at `path` holds exactly `text` (read in pieces, so no copy of the file is made).
  static bool Holds(const std::string& path, std::string_view text);
  /// True when the file is gone afterwards (also when there was none).
  static bool Delete(const std::string& path);
  /// Moves an unreadable file to "<path>.corrupt" (or ".corrupt.1", ".corrupt.2", ... so no kept copy is replaced),
  /// logs an error with the file, `reason` and the copy's path, and returns that path; none when it could not move.
  static std::optional<std::string> SetAside(const std::string& path, std::string_view reason);
  /// Creates the folder and its parents; true when it exists afterwards.
  static bool CreateDirectories(const std::string& path);
};

}  // namespace engine
