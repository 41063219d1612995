// AssetsLocation: the search order, and the running program's folder from /proc.
#include "app/scene/AssetsLocation.h"

#include <filesystem>

namespace Mobrix::AssetsLocation {

std::string Find(const char* chosen, const std::string& programFolder, const std::string& installedRelative,
                 const std::string& sourceFolder) {
  // An explicit choice is returned as it stands, without a check that the folder exists, so a
  // wrong one does not fall back to the others.
  if (chosen && chosen[0]) return chosen;
  if (!programFolder.empty()) {
    const std::filesystem::path program(programFolder);
    for (const std::filesystem::path& candidate : {program / "assets", program / installedRelative}) {
      std::error_code error;
      // The overload with an error code returns false instead of throwing, so an unreadable
      // candidate is just passed over. From "/opt/bin", "../share/tovan/assets" normalizes to
      // "/opt/share/tovan/assets".
      if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal().string();
    }
  }
  return sourceFolder;
}

std::string ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : program.parent_path().string();
}

}  // namespace Mobrix::AssetsLocation
