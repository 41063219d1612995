// The installed program: `cmake --install` into a fresh prefix gives a `tovan` that tells its version and plays
// with the assets installed beside it, wherever the prefix is.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

using testing::ProgramRun;

TEST(Install, TheInstalledProgramTellsItsVersionAndPlaysWithTheInstalledAssets) {
  testing::TemporaryFolder folder;
  const std::string prefix = folder / "prefix";
  const std::string install = "cmake --install '" + std::string(TOVAN_BUILD_DIR) + "' --prefix '" + prefix +
                              "' --component game --strip > '" + (folder / "install.log") + "' 2>&1";
  ASSERT_EQ(std::system(install.c_str()), 0);
  const std::string program = prefix + "/bin/tovan";
  const std::string levels = prefix + "/share/tovan/assets/LevelDatabase.json";
  ASSERT_TRUE(std::filesystem::exists(levels));

  ProgramRun version = ProgramRun::OfProgram(program, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.standardOutput.rfind("tovan ", 0), 0u) << version.output;
  EXPECT_EQ(version.standardOutput.find_first_not_of("0123456789.", 6), version.standardOutput.size() - 1)
      << version.output;

  const std::vector<std::string> play = {"--headless", "--levels", "1-2", "--seed", "3", "--data", folder / "data"};
  ProgramRun run = ProgramRun::OfProgram(program, play, {"-u", "TOVAN_ASSETS_DIR"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.standardOutput.find("levels 1-2: 2 won, 0 lost\n"), std::string::npos) << run.output;
  // Without its installed level list the program says where it looked: in the prefix, not the source tree.
  std::filesystem::remove(levels);
  ProgramRun missing = ProgramRun::OfProgram(program, play, {"-u", "TOVAN_ASSETS_DIR"});
  EXPECT_NE(missing.standardError.find("no level list at " + levels), std::string::npos) << missing.output;
}

}  // namespace
}  // namespace tovan::host
