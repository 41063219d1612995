// What a person reads from the headless program: the level lines, the bar's place and the summary rounded, with
// the game's normal events kept off the terminal; and a self-playing run that leaves the player's save alone.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

using testing::ProgramRun;

/// The text with every run of digits as one "9" and each counted thing in the singular, so that lines can be
/// compared by their form whatever they count (one of a thing is singular, the lines' own tests tell).
std::string Shape(const std::string& text) {
  std::string shape;
  for (char c : text) {
    const bool digit = c >= '0' && c <= '9';
    if (!digit || shape.empty() || shape.back() != '9') shape.push_back(digit ? '9' : c);
  }
  for (const std::string noun :
       {"star", "move", "interstitial", "rewarded video", "app-open ad", "shop item", "frame"}) {
    const std::string plural = "9 " + noun + "s";
    for (std::size_t at = shape.find(plural); at != std::string::npos; at = shape.find(plural, at))
      shape.erase(at + plural.size() - 1, 1);
  }
  return shape;
}

TEST(ProgramOutput, AHeadlessLevelRangePrintsItsLinesAndTheSummaryAndNothingElse) {
  testing::TemporaryFolder folder;
  const std::string data = folder / "data";
  ProgramRun run = ProgramRun::Of({"--headless", "--levels", "1-10", "--seed", "3", "--data", data}, {}, 110);
  ASSERT_EQ(run.status, 0) << run.output;
  std::string expected;
  for (int level = 1; level <= 10; ++level) expected += "level 9: won, 9 star, 9 move, 9.9 s\n";
  expected += "levels 9-9: 9 won, 9 lost\n";
  // What the player met around the levels, each item counted.
  expected += "coins: 9 earned, 9 spent\ngems: 9 earned, 9 spent\n";
  expected += "ads: 9 interstitial, 9 rewarded video, 9 app-open ad\n";
  expected += "purchases: 9 shop item for coins, 9 for gems, 9 on the store\n";
  expected += "daily gifts claimed: 9\nquest rewards collected: 9\nboosters used: 9\ncontinues watched: 9\n";
  expected += "rate popups closed: 9\n";
  expected += "tovan: 9 frame, 9.9 s of game time in 9.9 s, 9x real time\n";
  EXPECT_EQ(Shape(run.standardOutput), expected) << run.standardOutput;
  EXPECT_NE(run.standardOutput.find("levels 1-10: 10 won, 0 lost\n"), std::string::npos) << run.standardOutput;
  EXPECT_EQ(run.standardError, "tovan: headless, data folder " + data + ", seed 3\n");
}

TEST(ProgramOutput, TheLogLevelAndQuietChooseWhatTheGameLogs) {
  struct Case {
    std::vector<std::string> options;
    bool startLine;
    bool events;
  };
  const Case cases[] = {
      {{"--quiet"}, false, false},
      {{"--log", "error"}, true, false},
      {{"--log", "info"}, true, true},
      {{"--quiet", "--log", "info"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    testing::TemporaryFolder folder;
    std::vector<std::string> arguments = {"--headless", "--levels", "1", "--seed", "3", "--data", folder / "data"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ProgramRun run = ProgramRun::Of(arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.standardOutput.find("level 1: won, "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("tovan: headless, data folder") != std::string::npos, c.startLine) << run.output;
    // "Init game" is the game's own line at the start of every level: a normal event, never an error.
    EXPECT_EQ(run.standardOutput.find("Service:Vorel Init game\n") != std::string::npos, c.events) << run.output;
    EXPECT_EQ(run.output.find("Error:"), std::string::npos) << run.output;
  }
}

/// Every file under `folder` but those under `skipped`, with its content.
std::map<std::string, std::string> Files(const std::filesystem::path& folder, const std::filesystem::path& skipped) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().string().starts_with(skipped.string())) continue;
    std::ostringstream text;
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().string()] = text.str();
  }
  return files;
}

TEST(ProgramOutput, AGameThatPlaysItselfKeepsToItsOwnFolderAndLeavesThePlayersSaveAlone) {
  testing::TemporaryFolder folder;
  const std::filesystem::path player = folder.path() / "share/tovan";
  const std::filesystem::path autoplay = player / "autoplay";
  const std::vector<std::string> environment = {"XDG_DATA_HOME=" + (folder / "share")};
  // The player's own run first, so there is a save to keep.
  ProgramRun played = ProgramRun::Of({"--headless", "--frames", "120", "--seed", "2"}, environment);
  ASSERT_EQ(played.status, 0) << played.output;
  const std::map<std::string, std::string> before = Files(player, autoplay);
  ASSERT_FALSE(before.empty());
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--headless", "--levels", "1-2", "--seed", "3"},
        std::vector<std::string>{"--headless", "--autoplay", "--frames", "600", "--seed", "3"}}) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    ProgramRun run = ProgramRun::Of(arguments, environment);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.standardError.find("tovan: headless, data folder " + autoplay.string() + ", seed 3"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(autoplay / "ReactivePlayerData.json"));
    EXPECT_EQ(Files(player, autoplay), before);
  }
}

}  // namespace
}  // namespace tovan::host
