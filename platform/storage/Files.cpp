// Files: POSIX reads, writes and checks (fsync is what makes a save survive a crash), std::filesystem for the rest.
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <time.h>
#include <unistd.h>
#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path ToPath(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string FromPath(const fs::path& path) {
  std::u8string utf8 = path.u8string();
  return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

// Kept over a reset of the statics: a test removes its hook itself and may watch a simulated relaunch with it.
std::function<void(const std::string&)>& WriteHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// Writes the whole text as the file (a save's temporary file) and, when asked, syncs it to disk; 0 or the errno of
// the first failure.
int WriteText(const char* path, std::string_view text, bool sync) {
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t written = 0; written < text.size() && error == 0;) {
    ssize_t count = ::write(fd, text.data() + written, text.size() - written);
    if (count >= 0) {
      written += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && sync && ::fdatasync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The names a save works with, kept so that a save makes no heap allocation once they have held a path that long.
// The POSIX calls take the UTF-8 path as it is.
std::string& ScratchPath() {
  static std::string path;
  return path;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::string& file) {
  std::string& folder = ScratchPath();
  const std::size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) {
    folder.assign(1, '.');
  } else {
    folder.assign(file);
    folder.resize(slash == 0 ? 1 : slash);
  }
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = fd >= 0 && ::fsync(fd) == 0;
  int error = errno;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    Debug::LogWarning("STORAGE: saved " + file + " but could not sync its folder (" + Files::ErrorText(error) +
                      "); a power loss now may bring back the previous version.");
  }
}

// The changes of the paths, counted by a hash of the path: paths that share a count only see it move more often.
// Never reset, so that a count taken before a reset of the statics never matches one taken after it.
std::uint64_t& ChangeCountOf(std::string_view path) {
  static std::array<std::uint64_t, 128> counts{};
  return counts[std::hash<std::string_view>{}(path) % counts.size()];
}

std::function<void(const std::string&)>& BeforeDelete() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

// The paths whose last save failed: each outage of a file is told once, and its end once.
std::set<std::string>& FailingPaths() {
  static std::set<std::string> paths;
  static StaticReset reset([] { paths.clear(); });
  return paths;
}

bool Occupied(const std::string& path) {
  std::error_code error;
  // symlink_status: a dangling link still occupies the name.
  return fs::exists(fs::symlink_status(ToPath(path), error));
}

std::string FreeCorruptName(const std::string& path) {
  std::string candidate = path + ".corrupt";
  for (int copy = 1; Occupied(candidate); ++copy) candidate = path + ".corrupt." + std::to_string(copy);
  return candidate;
}

// True when the regular file at `path` holds exactly `text`; read in pieces, so no copy of the file is made.
bool HoldsText(const std::string& path, std::string_view text) {
  // The size first, by the one call: a changed record mostly changes its length. The read below stops at the
  // text's end, so it cannot tell a longer file: the file opened is measured again.
  struct stat status {};
  const auto fits = [&status, &text] {
    return S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) == text.size();
  };
  if (::stat(path.c_str(), &status) != 0 || !fits()) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool same = ::fstat(fd, &status) == 0 && fits();
  char buffer[16 * 1024];
  for (std::size_t read = 0; same && read < text.size();) {
    ssize_t count = ::read(fd, buffer, std::min(sizeof buffer, text.size() - read));
    if (count < 0 && errno == EINTR) continue;
    same = count > 0 && text.compare(read, static_cast<std::size_t>(count),
                                     std::string_view(buffer, static_cast<std::size_t>(count))) == 0;
    read += count > 0 ? static_cast<std::size_t>(count) : 0;
  }
  ::close(fd);
  return same;
}

// This process's part of a temporary name: its id and the moment it first saved, as a pid is reused by later runs.
const std::string& TemporarySuffix() {
  static const std::string suffix = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    std::string made = ".";
    made.append(std::to_string(::getpid())).append("-").append(std::to_string(now.tv_sec));
    made.append("-").append(std::to_string(now.tv_nsec)).append(".tmp");
    return made;
  }();
  return suffix;
}

// Writes the temporary file and renames it over `path`; 0 or the errno (the temporary file is then removed).
int ReplaceThroughTemporary(const std::string& path, std::string_view text, bool sync) {
  std::string& temporary = ScratchPath();
  temporary.assign(path).append(TemporarySuffix());
  int error = WriteText(temporary.c_str(), text, sync);
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

std::string Files::Combine(const std::string& a, const std::string& b) { return FromPath(ToPath(a) / ToPath(b)); }

bool Files::Exists(const std::string& path) {
  // The POSIX call takes the UTF-8 path as it is: no path object to build for a question asked at every step.
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> Files::ReadAllText(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[64 * 1024];
  ssize_t count = 0;
  while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      break;
    }
  }
  ::close(fd);
  if (count < 0) return std::nullopt;
  return text;
}

bool Files::Holds(const std::string& path, std::string_view text) { return HoldsText(path, text); }

std::string Files::ErrorText(int error) { return std::generic_category().message(error); }

void Files::SetWriteHook(std::function<void(const std::string& path)> hook) { WriteHook() = std::move(hook); }

void Files::SetBeforeDelete(std::function<void(const std::string& path)> hook) { BeforeDelete() = std::move(hook); }

void Files::NotifyWritten(const std::string& path) {
  ++ChangeCountOf(path);
  if (WriteHook()) WriteHook()(path);
}

std::uint64_t Files::ChangesOf(const std::string& path) { return ChangeCountOf(path); }

void Files::CountChange(const std::string& path) { ++ChangeCountOf(path); }

void Files::SyncFolderOf(const std::string& file) { SyncFolder(file); }

bool Files::WriteAllText(const std::string& path, std::string_view text, Sync sync) {
  // A file that already holds the text was synced when it was saved: writing it again would only cost the flushes.
  if (HoldsText(path, text)) return true;
  if (int error = Replace(path, text, sync); error != 0) {
    if (FailingPaths().insert(path).second) {
      Debug::LogError("STORAGE: could not save " + path + " (" + ErrorText(error) +
                      "); the previous file is unchanged.");
    }
    return false;
  }
  if (FailingPaths().erase(path) > 0) Debug::Log("STORAGE: " + path + " is saved again.");
  return true;
}

std::string Files::TemporaryPathOf(const std::string& path) { return path + TemporarySuffix(); }

int Files::Replace(const std::string& path, std::string_view text, Sync sync) {
  const int error = ReplaceThroughTemporary(path, text, sync == Sync::Yes);
  if (error != 0) return error;
  if (sync == Sync::Yes) SyncFolder(path);
  NotifyWritten(path);
  return 0;
}

bool Files::Delete(const std::string& path) {
  if (BeforeDelete()) BeforeDelete()(path);
  std::error_code error;
  fs::remove(ToPath(path), error);
  ++ChangeCountOf(path);
  if (error) Debug::LogError("STORAGE: could not delete " + path + " (" + error.message() + ").");
  return !error;
}

std::optional<std::string> Files::SetAside(const std::string& path, std::string_view reason) {
  std::string kept = FreeCorruptName(path);
  std::error_code error;
  fs::rename(ToPath(path), ToPath(kept), error);
  ++ChangeCountOf(path);
  std::string problem = "STORAGE: " + path + " could not be read (" + std::string(reason) + ")";
  if (error) {
    Debug::LogError(problem + " and could not be moved aside (" + error.message() + ").");
    return std::nullopt;
  }
  Debug::LogError(problem + "; it was moved to " + kept + ".");
  return kept;
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code error;
  fs::create_directories(ToPath(path), error);
  if (error) Debug::LogError("STORAGE: could not create the folder " + path + " (" + error.message() + ").");
  return !error;
}

}  // namespace engine
