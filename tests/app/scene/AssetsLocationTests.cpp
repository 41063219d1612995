// Where a program finds its data: the variable, its own folder, its install prefix, else the source tree.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/AssetsLocation.h"
#include "tests/app/host/TemporaryFolder.h"

namespace Mobrix {
namespace {

// A table of cases goes through AssetsLocation::Find against a temporary tree in which `moved`
// holds its own assets folder, `prefix/bin` reaches one through ../share/tovan/assets and `bare`
// has neither. The rows run from the strongest source to the weakest, and a last check covers
// ProgramFolder.
TEST(AssetsLocation, TheVariableThenTheProgramsFolderThenItsPrefixThenTheSourceTree) {
  tovan::host::testing::TemporaryFolder folder;
  const std::string nextTo = folder / "moved";
  const std::string installed = folder / "prefix/bin";
  std::filesystem::create_directories(nextTo + "/assets");
  std::filesystem::create_directories(folder / "prefix/share/tovan/assets");
  std::filesystem::create_directories(installed);
  std::filesystem::create_directories(folder / "bare");
  struct Case {
    const char* chosen;
    std::string programFolder;
    std::string found;
  };
  // An empty variable counts as unset, like a null one, while "/data/elsewhere" comes back as
  // given although the test never creates it.
  const Case cases[] = {
      {"/data/elsewhere", nextTo, "/data/elsewhere"},
      {"", nextTo, nextTo + "/assets"},
      {nullptr, installed, folder / "prefix/share/tovan/assets"},
      {nullptr, folder / "bare", "/source/assets"},
      {nullptr, "", "/source/assets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.programFolder);
    EXPECT_EQ(AssetsLocation::Find(c.chosen, c.programFolder, "../share/tovan/assets", "/source/assets"), c.found);
  }
  EXPECT_EQ(AssetsLocation::ProgramFolder(),
            (std::filesystem::path(TOVAN_PROGRAM).parent_path().parent_path() / "tests").string());
}

}  // namespace
}  // namespace Mobrix
