// The `tovan` program as a person runs it: the headless host over the game's scene, its automatic player over a
// level range, the command lines it refuses, and a clear message where no window can open.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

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

/// The program to play many levels with: the release build when it is there and no older than this build's, as it
/// plays several times faster than the sanitizer build.
std::string FastestProgram() {
  std::error_code error;
  const auto release = std::filesystem::last_write_time(TOVAN_RELEASE_PROGRAM, error);
  if (!error && release >= std::filesystem::last_write_time(TOVAN_PROGRAM)) return TOVAN_RELEASE_PROGRAM;
  return TOVAN_PROGRAM;
}

struct Play {
  int first = 1;
  int last = 1;
  int seed = 1;
};

/// Plays each range with its seed through `program`, all at once, each over a data folder of its own, and expects
/// every level of each won.
void ExpectAllWon(const std::string& program, const std::vector<Play>& plays) {
  std::vector<testing::TemporaryFolder> folders(plays.size());
  std::vector<std::future<ProgramRun>> runs;
  for (std::size_t i = 0; i < plays.size(); ++i) {
    const std::string range = std::to_string(plays[i].first) + "-" + std::to_string(plays[i].last);
    const std::vector<std::string> arguments{
        "--headless", "--levels", range, "--seed", std::to_string(plays[i].seed), "--data", folders[i] / "data"};
    runs.push_back(std::async(std::launch::async, [=] { return ProgramRun::OfProgram(program, arguments, {}, 110); }));
  }
  for (std::size_t i = 0; i < plays.size(); ++i) {
    const Play& play = plays[i];
    const ProgramRun run = runs[i].get();
    const std::string range = std::to_string(play.first) + "-" + std::to_string(play.last);
    SCOPED_TRACE("levels " + range + ", seed " + std::to_string(play.seed));
    EXPECT_EQ(run.status, 0) << run.output;
    for (int level = play.first; level <= play.last; ++level)
      EXPECT_NE(run.output.find("level " + std::to_string(level) + ": won, "), std::string::npos) << "level " << level;
    const std::string summary =
        "levels " + range + ": " + std::to_string(play.last - play.first + 1) + " won, 0 lost\n";
    EXPECT_NE(run.output.find(summary), std::string::npos) << run.output;
  }
}

TEST(Program, WinsEveryShippedLevelWithinItsLimits) {
  Mobrix::LevelDatabase shipped;
  Mobrix::GameScene::LoadLevels(Mobrix::GameScene::LevelListPath(), shipped);
  const int count = static_cast<int>(shipped.levels.size());
  ASSERT_GE(count, 100);
  // A level is lost when its time or moves run out, so every level won is every level won within its limits. The
  // list is played in four parts side by side.
  std::vector<Play> parts;
  for (int part = 0; part < 4; ++part) parts.push_back({part * count / 4 + 1, (part + 1) * count / 4, 1});
  ExpectAllWon(FastestProgram(), parts);
}

TEST(Program, WinsEveryLevelUpTo200ForFiveSeeds) {
  // Past the list the game plays levels it picks from the list by their number, each after whatever level came
  // before it: a walker must not carry her last board's walk onto the next.
  const std::string program = FastestProgram();
  std::vector<Play> plays;
  for (int seed = 1; seed <= 5; ++seed) {
    // The sanitizer build shares the 200 levels out among the seeds; a release build plays them all with each.
    if (program == TOVAN_PROGRAM)
      plays.push_back({(seed - 1) * 40 + 1, seed * 40, seed});
    else
      plays.push_back({1, 200, seed});
  }
  ExpectAllWon(program, plays);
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

TEST(Program, WithNoDisplayToDrawOnItSaysInOneLineThatItNeedsOneAndEndsAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> environment;
  };
  // SDL falls back on its offscreen driver when no display answers; the dummy driver is another way to draw nowhere.
  const Case cases[] = {
      {"no display", {"-u", "SDL_VIDEODRIVER", "DISPLAY=", "WAYLAND_DISPLAY="}},
      {"the offscreen driver", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=offscreen"}},
      {"the dummy driver", {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=dummy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TemporaryFolder folder;
    const auto start = std::chrono::steady_clock::now();
    ProgramRun run = ProgramRun::Of({"--data", folder / "data"}, c.environment, 10);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_LT(seconds, 1.0);
    EXPECT_TRUE(run.standardOutput.empty()) << run.standardOutput;
    EXPECT_TRUE(run.standardError.starts_with("tovan: cannot open a window (no display: ")) << run.standardError;
    EXPECT_TRUE(run.standardError.ends_with("); where there is no display, run tovan --headless\n"))
        << run.standardError;
    EXPECT_EQ(std::count(run.standardError.begin(), run.standardError.end(), '\n'), 1) << run.standardError;
  }
}

}  // namespace
}  // namespace tovan::host
