// The `tovan` program as a person runs it: the headless host over the game's scene, its automatic player over a
// level range, the command lines it refuses, and a clear message where no window can open.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/scene/GameScene.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

using testing::ProgramRun;

TEST(Program, RunsHeadlessOverItsDataFolderWithTheGivenSeed) {
  testing::TemporaryFolder folder;
  std::string data = folder / "player/data";
  ProgramRun run = ProgramRun::Of({"--headless", "--frames", "30", "--data", data, "--seed", "5"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("tovan: headless, data folder " + data + ", seed 5"), std::string::npos) << run.output;
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST(Program, PlaysALevelRangeHeadlessThroughTheWinPopupAndWinsEachLevel) {
  testing::TemporaryFolder folder;
  ProgramRun run = ProgramRun::Of({"--headless", "--levels", "1-3", "--seed", "3", "--data", folder / "data"});
  EXPECT_EQ(run.status, 0) << run.output;
  for (int level = 1; level <= 3; ++level)
    EXPECT_NE(run.output.find("level " + std::to_string(level) + ": won, "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("levels 1-3: 3 won, 0 lost\n"), std::string::npos) << run.output;
  // The run ends with the player past the range, as the next-level button left it.
  std::ifstream saved(folder / "data/ReactivePlayerData.json");
  EXPECT_TRUE(saved.good());
}

TEST(Program, WinsEveryShippedLevelWithinItsLimits) {
  Mobrix::LevelDatabase shipped;
  Mobrix::GameScene::LoadLevels(Mobrix::GameScene::LevelListPath(), shipped);
  const int count = static_cast<int>(shipped.levels.size());
  ASSERT_GE(count, 30);
  testing::TemporaryFolder folder;
  const std::string range = "1-" + std::to_string(count);
  // A level is lost when its time or moves run out, so every level won is every level won within its limits.
  ProgramRun run = ProgramRun::Of({"--headless", "--levels", range, "--seed", "1", "--data", folder / "data"}, {}, 110);
  EXPECT_EQ(run.status, 0) << run.output;
  for (int level = 1; level <= count; ++level)
    EXPECT_NE(run.output.find("level " + std::to_string(level) + ": won, "), std::string::npos) << "level " << level;
  EXPECT_NE(run.output.find("levels " + range + ": " + std::to_string(count) + " won, 0 lost\n"), std::string::npos)
      << run.output;
}

TEST(Program, RefusesWhatItCannotDoWithAClearMessage) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {{"--levels", "1-3"}, 2, "tovan: --autoplay and --levels run without a window: add --headless"},
      {{"--autoplay"}, 2, "tovan: --autoplay and --levels run without a window: add --headless"},
      {{"--frames", "none"}, 2, "tovan: --frames needs a whole number of at least 1\nTry 'tovan --help'."},
      {{"--bogus"}, 2, "tovan: unknown option --bogus"},
      {{"--help"}, 0, "Usage: tovan [options]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    ProgramRun run = ProgramRun::Of(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST(Program, WithoutADisplaySaysSoAndPointsToTheHeadlessHost) {
  testing::TemporaryFolder folder;
  ProgramRun run = ProgramRun::Of({"--frames", "1", "--data", folder / "data"},
                                  {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11"});
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("tovan: cannot open a window ("), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("where there is no display, run tovan --headless"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tovan::host
