// The headless host: fixed frames as fast as it can, the data folder and the seed it is given, and an end that
// leaves the app as a phone would, whether the frames run out, the game quits or the process is interrupted.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/host/HeadlessHost.h"
#include "app/host/ProgressBar.h"
#include "app/scene/GameScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/app/host/HostProbe.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tools/levelgen/Difficulty.h"
#include "tools/levelgen/LevelJson.h"

namespace tovan::host {
namespace {

using testing::ProbeRecord;
using testing::ProbeScene;

class HeadlessHost : public ::testing::Test {
 protected:
  /// Runs the headless host with `options` (the data folder defaults to the test's own) over `scene`.
  int Run(HostOptions options, const StartScene& scene) {
    options.headless = true;
    if (options.dataFolder.empty()) options.dataFolder = _folder / "data";
    return RunHeadless(options, scene, _messages, _messages);
  }
  static HostOptions Frames(int frames) {
    HostOptions options;
    options.frames = frames;
    return options;
  }

  testing::TemporaryFolder _folder;
  std::ostringstream _messages;
};

TEST_F(HeadlessHost, StepsTheGivenFramesAtOneSixtiethOfASecond) {
  ProbeRecord record;
  EXPECT_EQ(Run(Frames(10), ProbeScene(record)), 0);
  // The scene loads at the end of the first frame, as an engine opens its first scene; it updates from the second.
  EXPECT_EQ(record.updates, 9);
  ASSERT_EQ(record.deltas.size(), 9u);
  for (float delta : record.deltas) EXPECT_EQ(delta, 1.0f / 60.0f);
}

TEST_F(HeadlessHost, EndsAsAPhoneAppIsLeftThenQuit) {
  ProbeRecord record;
  Run(Frames(3), ProbeScene(record));
  EXPECT_EQ(record.events, (std::vector<std::string>{"unfocus", "pause", "destroy"}));
}

TEST_F(HeadlessHost, StopsWhenTheGameQuits) {
  ProbeRecord record;
  auto quitAtFifth = [](int update) {
    if (update == 5) engine::Application::Quit();
  };
  EXPECT_EQ(Run(Frames(100), ProbeScene(record, quitAtFifth)), 0);
  EXPECT_EQ(record.updates, 5);
  EXPECT_EQ(record.events, (std::vector<std::string>{"unfocus", "pause", "destroy"}));
}

TEST_F(HeadlessHost, AnInterruptEndsTheRunAfterItsFrameWithTheGameSaved) {
  ProbeRecord record;
  auto interruptAtThird = [](int update) {
    if (update == 3) std::raise(SIGINT);
  };
  // Without --frames the run would never end by itself.
  EXPECT_EQ(Run(HostOptions{}, ProbeScene(record, interruptAtThird)), 128 + SIGINT);
  EXPECT_EQ(record.updates, 3);
  EXPECT_EQ(record.events, (std::vector<std::string>{"unfocus", "pause", "destroy"}));
  // The handler is gone with the run: a later SIGINT would end the process as usual.
  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

TEST_F(HeadlessHost, AfterOneInterruptASecondOfTheKindEndsTheProcessEvenInsideAFrameThatNeverEnds) {
  ProbeRecord record;
  bool defaultInFrame = false;
  auto interruptAtThird = [&defaultInFrame](int update) {
    if (update != 3) return;
    std::raise(SIGTERM);
    // Still inside the frame: another SIGTERM now would end the process instead of waiting for the frame's end.
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    defaultInFrame = now.sa_handler == SIG_DFL;
  };
  EXPECT_EQ(Run(HostOptions{}, ProbeScene(record, interruptAtThird)), 128 + SIGTERM);
  EXPECT_TRUE(defaultInFrame);
  EXPECT_EQ(record.updates, 3);
  EXPECT_EQ(record.events, (std::vector<std::string>{"unfocus", "pause", "destroy"}));
}

TEST_F(HeadlessHost, CreatesTheDataFolderAndKeepsThePlayersFilesThere) {
  ProbeRecord record;
  std::string folder = _folder / "nested/tovan";
  HostOptions options = Frames(3);
  options.dataFolder = folder;
  auto remember = [](int update) {
    if (update == 1) engine::PlayerPrefs::SetInt("level", 7);
  };
  EXPECT_EQ(Run(options, ProbeScene(record, remember)), 0);
  EXPECT_EQ(record.dataPath, folder);
  EXPECT_TRUE(std::filesystem::exists(folder + "/prefs.db"));
  EXPECT_NE(_messages.str().find("data folder " + folder), std::string::npos) << _messages.str();

  // The next run over the same folder reads what the first one stored.
  int level = 0;
  auto recall = [&level](int update) {
    if (update == 1) level = engine::PlayerPrefs::GetInt("level");
  };
  ProbeRecord second;
  Run(options, ProbeScene(second, recall));
  EXPECT_EQ(level, 7);
}

TEST_F(HeadlessHost, ARelativeDataFolderIsTakenFromTheWorkingFolder) {
  ProbeRecord record;
  std::filesystem::path working = std::filesystem::current_path();
  std::filesystem::current_path(_folder.path());
  HostOptions options = Frames(2);
  options.dataFolder = "./saves/../saves";
  Run(options, ProbeScene(record));
  std::filesystem::current_path(working);
  EXPECT_EQ(record.dataPath, (_folder.path() / "saves").string());
}

TEST_F(HeadlessHost, AnUnusableDataFolderIsToldAndTheGameRunsOnMemory) {
  std::ofstream(_folder / "file") << "in the way";
  std::string folder = _folder / "file/tovan";
  HostOptions options = Frames(4);
  options.dataFolder = folder;
  ProbeRecord record;
  int readBack = 0;
  auto useMemory = [&readBack](int update) {
    if (update == 1) engine::PlayerPrefs::SetInt("level", 3);
    if (update == 2) readBack = engine::PlayerPrefs::GetInt("level");
  };
  EXPECT_EQ(Run(options, ProbeScene(record, useMemory)), 0);
  EXPECT_NE(_messages.str().find("tovan: cannot use the data folder " + folder +
                                 " (Not a directory); the game runs on memory and saves nothing this run"),
            std::string::npos)
      << _messages.str();
  EXPECT_EQ(record.updates, 3);
  EXPECT_EQ(readBack, 3);
}

TEST_F(HeadlessHost, TheSeedFixesTheRandomGenerator) {
  auto drawsWith = [this](std::optional<int> seed) {
    ProbeRecord record;
    HostOptions options = Frames(2);
    options.seed = seed;
    Run(options, ProbeScene(record));
    return record.draws;
  };
  std::vector<int> first = drawsWith(42);
  EXPECT_EQ(first.size(), 3u);
  EXPECT_EQ(drawsWith(42), first);
  EXPECT_NE(drawsWith(43), first);
  EXPECT_NE(_messages.str().find("seed 42"), std::string::npos) << _messages.str();
  // Without a seed, runs differ (three draws below a million agreeing by chance is out of the question).
  EXPECT_NE(drawsWith(std::nullopt), drawsWith(std::nullopt));
}

TEST_F(HeadlessHost, ALevelRangeKeepsItsProgressBarUnderTheLinesOnlyOnATerminal) {
  // The game's scene, with a probe that notes whether the log reaches the console and logs a warning of its own.
  ProbeRecord record;
  std::vector<bool> console;
  const auto probe = [&console](int update) {
    console.push_back(engine::Debug::ConsoleEnabled());
    if (update == 5) engine::Debug::LogWarning("the probe's warning");
  };
  const StartScene game{Mobrix::GameScene::kName, [&](engine::Scene& scene) {
                          Mobrix::GameScene::Build(scene);
                          ProbeScene(record, probe).build(scene);
                        }};
  HostOptions options;
  options.levels = LevelRange{1, 2};
  options.seed = 3;
  const auto report = [&](bool terminal) {
    std::ostringstream out;
    record = ProbeRecord{};
    console.clear();
    _messages.str("");
    options.dataFolder = _folder / (terminal ? "terminal" : "plain");
    EXPECT_EQ(RunHeadless(options, game, out, _messages, terminal), 0) << _messages.str() << out.str();
    return out.str();
  };

  const std::string plain = report(false);
  ASSERT_GT(console.size(), 5u);
  EXPECT_EQ(std::count(console.begin(), console.end(), false), 0) << "the log left the console without a bar";
  EXPECT_EQ(plain.find('\r'), std::string::npos) << plain;
  EXPECT_EQ(plain.find("] "), std::string::npos) << plain;
  EXPECT_EQ(plain.rfind("level 1: won, ", 0), 0u) << plain;

  // On a terminal: the empty bar first, each line printed over the bar and the bar drawn again under it, and no bar
  // left once the summary is printed.
  const std::string drawn = report(true);
  EXPECT_EQ(std::count(console.begin(), console.end(), true), 0) << "the log reached the console under the bar";
  EXPECT_TRUE(engine::Debug::ConsoleEnabled()) << "the console stays off after the run";
  EXPECT_NE(_messages.str().find("Warning: the probe's warning\n"), std::string::npos) << _messages.str();
  const std::string erase = kEraseLine;
  const std::size_t firstLine = drawn.find(erase + "level 1: won, ");
  const std::size_t secondLine = drawn.find(erase + "level 2: won, ");
  const std::size_t summary = drawn.find(erase + "levels 1-2: 2 won, 0 lost\n");
  EXPECT_EQ(drawn.rfind(ProgressBar(0, 2, 0), 0), 0u) << drawn;
  ASSERT_NE(firstLine, std::string::npos) << drawn;
  ASSERT_NE(secondLine, std::string::npos) << drawn;
  ASSERT_NE(summary, std::string::npos) << drawn;
  const std::size_t halfBar = drawn.find(ProgressBar(1, 2, 1), firstLine);
  EXPECT_LT(halfBar, secondLine) << drawn;
  const std::size_t fullBar = drawn.find(ProgressBar(2, 2, 2), secondLine);
  EXPECT_LT(fullBar, summary) << drawn;
  // Apart from the bar, the lines are the plain report's.
  EXPECT_EQ(drawn.substr(firstLine + erase.size(), drawn.find('\n', firstLine) - firstLine - erase.size() + 1),
            plain.substr(0, plain.find('\n') + 1));
}

TEST_F(HeadlessHost, AHastyFirstMoveRunsIntoTheWalkerWhereACarefulPlayerWaitsForHer) {
  // The first shipped level from the sixth on where, by the generator's own report, the hint's first way out
  // crashes into the walker when sent at once.
  std::vector<std::string> errors;
  const std::vector<levelgen::ReadLevel> levels = levelgen::ReadLevelList(Mobrix::GameScene::LevelListPath(), errors);
  int trap = 0;
  for (std::size_t i = 5; i < levels.size() && trap == 0; ++i) {
    const levelgen::ReadLevel& level = levels[i];
    if (levelgen::Measure(level.board, levelgen::Solve(level.board), level.time, level.moves).firstMoveHits)
      trap = static_cast<int>(i) + 1;
  }
  ASSERT_GT(trap, 0) << "no level sets the walker's trap";
  const std::string number = "level " + std::to_string(trap) + ": ";
  const StartScene game{Mobrix::GameScene::kName, Mobrix::GameScene::Build};
  const auto play = [&](bool careful) {
    HostOptions options;
    options.levels = LevelRange{trap, trap};
    options.seed = 4;
    options.carefulPlayer = careful;
    options.dataFolder = _folder / (careful ? "careful" : "hasty");
    _messages.str("");
    Run(options, game);
    return _messages.str();
  };
  // Lost on the first move, long before the level's time or moves could run out: the crash.
  const std::string hasty = play(false);
  EXPECT_NE(hasty.find(number + "lost, 0 stars, 1 move"), std::string::npos) << hasty;
  const std::string careful = play(true);
  EXPECT_NE(careful.find(number + "won, "), std::string::npos) << careful;
}

TEST_F(HeadlessHost, DaysMoveTheSimulatedCalendarOnADayBetweenTheLevelsOfARange) {
  // The game's scene, with a probe that notes each new day (counted from 1970) the game's clock shows.
  std::vector<int> days;
  ProbeRecord record;
  const auto probe = [&days](int) {
    const int today = engine::EpochDay(engine::Clock::Now());
    if (days.empty() || days.back() != today) days.push_back(today);
  };
  const StartScene game{Mobrix::GameScene::kName, [&](engine::Scene& scene) {
                          Mobrix::GameScene::Build(scene);
                          ProbeScene(record, probe).build(scene);
                        }};
  struct Case {
    std::optional<int> option;
    /// The days the game saw, in order.
    std::vector<int> seen;
  };
  const int monday = engine::EpochDay(engine::DateTime(2026, 1, 5));
  const Case cases[] = {
      {std::nullopt, {monday}},
      {2, {monday, monday + 1}},
      // More days than levels: the second level is played two days after the first.
      {4, {monday, monday + 2}},
  };
  for (const Case& c : cases) {
    const std::string name = c.option ? "--days " + std::to_string(*c.option) : "no --days";
    SCOPED_TRACE(name);
    days.clear();
    HostOptions options;
    options.levels = LevelRange{1, 2};
    options.days = c.option;
    options.seed = 3;
    options.dataFolder = _folder / name;
    ASSERT_EQ(Run(options, game), 0) << _messages.str();
    EXPECT_EQ(days, c.seen);
  }
}

}  // namespace
}  // namespace tovan::host
