// AssetsLocation: where a program finds the game's data assets, so that a built, moved or installed program runs
// with its own data.
#pragma once

#include <string>

namespace Mobrix::AssetsLocation {

/// The first of: `chosen` ($TOVAN_ASSETS_DIR) when not empty; "assets" next to the program; the install prefix's
/// data folder as seen from the program's folder (`installedRelative`, "../share/tovan/assets"); else `sourceFolder`,
/// the repository's assets folder of a program run from its build tree.
std::string Find(const char* chosen, const std::string& programFolder, const std::string& installedRelative,
                 const std::string& sourceFolder);

/// The folder of the running program, empty when it cannot be told.
std::string ProgramFolder();

}  // namespace Mobrix::AssetsLocation
