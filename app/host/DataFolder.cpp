// DataFolder: the XDG rule, and a probe file that proves the folder takes writes.
#include "app/host/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "platform/core/Log.h"

namespace tovan::host {
namespace {

std::string AccountHome() {
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir ? account->pw_dir : "";
}

constexpr const char* kProbeName = ".tovan-write-probe";
constexpr const char* kLockName = ".lock";

/// What a write killed half-way leaves: the probe, or a save's "<name>.tmp" (engine::Files::WriteAllText) that never
/// replaced its file. The file it was meant for is whole, old or new, so the leftover is only clutter.
bool IsLeftOver(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  if (!entry.is_regular_file(error)) return false;
  const std::filesystem::path name = entry.path().filename();
  return name == kProbeName || name.extension() == ".tmp";
}

void RemoveLeftOvers(const std::string& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!IsLeftOver(*entry)) continue;
    std::error_code removal;
    if (std::filesystem::remove(entry->path(), removal)) {
      engine::Debug::Log("STORAGE: removed " + entry->path().string() + ", left by an interrupted save");
    }
  }
}

/// Creating and removing a file is the only sure test: permissions, read-only mounts and a full disk all show.
std::string ProbeWrite(const std::filesystem::path& folder) {
  std::string probe = (folder / kProbeName).string();
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  bool written = ::write(fd, "ok", 2) == 2;
  std::string problem = written ? "" : std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return problem;
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    _fd = std::exchange(other._fd, -1);
  }
  return *this;
}

DataFolderLock::Outcome DataFolderLock::Take(const std::string& folder) {
  Release();
  const std::string path = (std::filesystem::path(folder) / kLockName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Outcome::Failed;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool inUse = errno == EWOULDBLOCK;
    ::close(fd);
    return inUse ? Outcome::InUse : Outcome::Failed;
  }
  _fd = fd;
  return Outcome::Held;
}

void DataFolderLock::Release() {
  // Closing the descriptor ends the lock.
  if (_fd >= 0) ::close(std::exchange(_fd, -1));
}

std::string DefaultDataFolder(const char* xdgDataHome, const char* home) {
  // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
  if (xdgDataHome && xdgDataHome[0] == '/') return (std::filesystem::path(xdgDataHome) / "tovan").string();
  std::string base = home && home[0] ? home : AccountHome();
  return (std::filesystem::path(base) / ".local" / "share" / "tovan").string();
}

std::string DefaultDataFolder() { return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string AutoplayDataFolder() { return (std::filesystem::path(DefaultDataFolder()) / "autoplay").string(); }

DataFolder PrepareDataFolder(const std::string& path) {
  DataFolder folder;
  folder.path = path;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) {
    folder.problem = error.message();
    return folder;
  }
  if (folder.lock.Take(path) == DataFolderLock::Outcome::InUse) {
    folder.inUse = true;
    folder.problem = "another game is using it";
    return folder;
  }
  // Without the lock nothing is removed: another game may be writing what looks left over.
  if (folder.lock.Held()) RemoveLeftOvers(path);
  folder.problem = ProbeWrite(path);
  folder.usable = folder.problem.empty();
  if (folder.usable && !folder.lock.Held()) {
    engine::Debug::LogWarning("STORAGE: could not lock " + path + "; a second game started on it would not be stopped");
  }
  return folder;
}

}  // namespace tovan::host
