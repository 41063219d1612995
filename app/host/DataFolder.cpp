// DataFolder: the XDG rule, and a probe file that proves the folder takes writes.
#include "app/host/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace tovan::host {
namespace {

std::string AccountHome() {
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir ? account->pw_dir : "";
}

constexpr const char* kProbeName = ".tovan-write-probe";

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

std::string DefaultDataFolder(const char* xdgDataHome, const char* home) {
  // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
  if (xdgDataHome && xdgDataHome[0] == '/') return (std::filesystem::path(xdgDataHome) / "tovan").string();
  std::string base = home && home[0] ? home : AccountHome();
  return (std::filesystem::path(base) / ".local" / "share" / "tovan").string();
}

std::string DefaultDataFolder() { return DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

std::string AutoplayDataFolder() { return (std::filesystem::path(DefaultDataFolder()) / "autoplay").string(); }

DataFolder PrepareDataFolder(const std::string& path) {
  DataFolder folder{path, false, ""};
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error) RemoveLeftOvers(path);
  folder.problem = error ? error.message() : ProbeWrite(path);
  folder.usable = folder.problem.empty();
  return folder;
}

}  // namespace tovan::host
