// The program's progress against the way phones end apps: killed at random moments it loses at most the level in
// play and leaves files that load; an interrupt ends even a stuck frame's run with the game saved; and one seed
// (with one calendar) gives the same files and the same analytics log.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "platform/sdk/Analytics.h"
#include "platform/storage/JsonRecord.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/RunningProgram.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::RunningProgram;

std::string Text(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

/// The highest "level N: won" line in `output`, or 0.
int LastWon(const std::string& output) {
  int last = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    int level = 0;
    char tail[8] = {};
    if (std::sscanf(line.c_str(), "level %d: %4s", &level, tail) == 2 && std::string(tail) == "won,") {
      last = std::max(last, level);
    }
  }
  return last;
}

/// Whether the file, when there is one, loads as record T.
template <class T>
bool LoadsWhenPresent(const fs::path& path) {
  return !fs::exists(path) || engine::TryParse<T>(Text(path)).has_value();
}

/// The preferences' rows as "key|type|value" lines in key order, or the error; sqlite's own integrity check first.
std::string PreferenceRows(const fs::path& database) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open";
  }
  std::string rows;
  auto collect = [](void* out, int columns, char** values, char**) {
    auto& text = *static_cast<std::string*>(out);
    for (int i = 0; i < columns; ++i) {
      text += std::string(values[i] ? values[i] : "NULL") + (i + 1 < columns ? "|" : "\n");
    }
    return 0;
  };
  std::string integrity;
  sqlite3_exec(db, "PRAGMA integrity_check", collect, &integrity, nullptr);
  if (integrity != "ok\n")
    rows = "integrity: " + integrity;
  else
    sqlite3_exec(db, "SELECT key, type, value FROM prefs ORDER BY key", collect, &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

/// The saved current level (0-based), or -1.
int SavedLevel(const fs::path& data) {
  const auto player = engine::TryParse<ReactivePlayerData>(Text(data / ReactivePlayerData::kFileName));
  return player ? player->CurrentLevel() : -1;
}

TEST(Progress, KilledAtRandomMomentsAHundredTimesTheFilesLoadAndAtMostTheLevelInPlayIsLost) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  std::mt19937 random(19);
  // Each run goes on from where the last one was killed. Every tenth is killed right after its first win, so the
  // runs make progress however long the levels grow; the first one's time to that win sets the others' lives (from
  // their first frame to about that win), whatever the machine's load.
  std::uniform_real_distribution<double> lifeShare(0.04, 0.9);
  std::chrono::milliseconds firstWin{};
  int lastWon = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto start = std::chrono::steady_clock::now();
    RunningProgram run({"--headless", "--autoplay", "--seed", "1", "--data", data}, folder / "output");
    if (round % 10 == 0) {
      while (LastWon(run.Output()) < 1 && std::chrono::steady_clock::now() < start + 60s) {
        std::this_thread::sleep_for(2ms);
      }
      // Capped, so that one slow start cannot stretch the test past its time limit.
      const auto taken =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (round == 0) firstWin = std::min<std::chrono::milliseconds>(1500ms, taken);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(firstWin.count() * lifeShare(random))));
    }
    run.Signal(SIGKILL);
    ASSERT_TRUE(run.Wait(10s));
    const int won = LastWon(run.Output());
    lastWon = std::max(lastWon, won);

    ASSERT_TRUE(LoadsWhenPresent<ReactivePlayerData>(data / ReactivePlayerData::kFileName));
    ASSERT_TRUE(LoadsWhenPresent<ReactivePlayerDailyData>(data / ReactivePlayerDailyData::kFileName));
    ASSERT_TRUE(LoadsWhenPresent<ReactivePlayerWeeklyData>(data / ReactivePlayerWeeklyData::kFileName));
    if (fs::exists(data / "prefs.db")) {
      ASSERT_EQ(PreferenceRows(data / "prefs.db").rfind("integrity", 0), std::string::npos);
    }
    // A level printed as won (1-based) is stored as reached (0-based index of that level) or beyond.
    if (lastWon > 0) {
      ASSERT_GE(SavedLevel(data), lastWon - 1) << "last won: level " << lastWon;
    }
  }
  // Each run goes on from the last one's progress: the kills cost levels in play, not the levels won.
  EXPECT_GE(SavedLevel(data), 2);
}

TEST(Progress, AKillRightAfterTheSecondWinOfARunKeepsBothLevels) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  RunningProgram run({"--headless", "--autoplay", "--seed", "3", "--data", data}, folder / "output");
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (LastWon(run.Output()) < 2 && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(2ms);
  run.Signal(SIGKILL);
  ASSERT_TRUE(run.Wait(10s));
  ASSERT_GE(LastWon(run.Output()), 2) << run.Output();
  EXPECT_GE(SavedLevel(data), 1) << "level 2 (index 1) was won before the kill";
}

// A data folder that fills up: the run goes on, says once that progress cannot be saved, and ends non-zero with a
// line saying progress was not saved, instead of reporting its levels as kept.
TEST(Progress, ARunWhoseDataFolderFillsUpEndsNonZeroSayingProgressWasNotSaved) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  fs::create_directories(data);
  const std::string mount = "mount -t tmpfs -o size=200k tmpfs '" + data.string() + "' 2>/dev/null";
  if (::geteuid() != 0 || std::system(mount.c_str()) != 0) GTEST_SKIP() << "a small file system needs root";
  // Filled but for a few blocks: the first saves may still fit, later ones cannot.
  std::system(("dd if=/dev/zero of='" + (data / "filler").string() + "' bs=1k count=190 2>/dev/null").c_str());
  const testing::ProgramRun run =
      testing::ProgramRun::Of({"--headless", "--levels", "1-20", "--seed", "3", "--data", data.string()});
  std::system(("umount '" + data.string() + "'").c_str());
  EXPECT_NE(run.status, 0) << run.output;
  EXPECT_NE(run.standardOutput.find("tovan: progress was not saved"), std::string::npos) << run.output;
  std::size_t told = 0;
  for (std::size_t at = run.output.find("progress could not be saved"); at != std::string::npos;
       at = run.output.find("progress could not be saved", at + 1)) {
    ++told;
  }
  EXPECT_EQ(told, 1u) << "told once, not once per save: " << run.output;
}

TEST(Progress, AnInterruptDuringAStuckFrameEndsTheRunAtTheFramesEndAndLeavesTheUnreadFileInPlace) {
  testing::TemporaryFolder folder;
  const fs::path data = folder / "data";
  fs::create_directories(data);
  // A player "file" nobody writes to: the frame that loads the records waits in its read for ever.
  const fs::path player = data / ReactivePlayerData::kFileName;
  ASSERT_EQ(mkfifo(player.c_str(), 0600), 0);
  RunningProgram run({"--headless", "--autoplay", "--seed", "2", "--data", data}, folder / "output");
  std::this_thread::sleep_for(1500ms);
  ASSERT_FALSE(run.Wait(0ms)) << run.Output();

  run.Signal(SIGTERM);
  const std::optional<int> status = run.Wait(20s);
  ASSERT_TRUE(status) << "SIGTERM did not end the run";
  ASSERT_TRUE(WIFEXITED(*status)) << run.Output();
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
  // An interrupted read says nothing about the file's content: it stays where it was, never set aside or written
  // over (the game ran on memory), so a moment's trouble costs no progress.
  EXPECT_TRUE(fs::is_fifo(player)) << run.Output();
  EXPECT_FALSE(fs::exists(data / (std::string(ReactivePlayerData::kFileName) + ".corrupt"))) << run.Output();
}

/// `text` with each run of digits that `isClock` takes (given the run and the text before it) replaced by `mask`.
template <class Predicate>
std::string MaskNumbers(const std::string& text, const std::string& mask, Predicate isClock) {
  std::string masked;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end == i) {
      masked += text[i++];
      continue;
    }
    const std::string digits = text.substr(i, end - i);
    masked += isClock(digits, std::string_view(text).substr(0, i), std::string_view(text).substr(end)) ? mask : digits;
    i = end;
  }
  return masked;
}

/// A data folder's files as text with wall-clock times masked: date-time ticks (18 digits in this century) and the
/// clock part of the customer user id.
std::string MaskedFiles(const fs::path& data) {
  std::string all;
  for (const char* name :
       {ReactivePlayerData::kFileName, ReactivePlayerDailyData::kFileName, ReactivePlayerWeeklyData::kFileName}) {
    all += std::string(name) + ":\n" + Text(data / name) + "\n";
  }
  all += "prefs.db:\n" + PreferenceRows(data / "prefs.db");
  return MaskNumbers(all, "<clock>", [](const std::string& digits, std::string_view before, std::string_view after) {
    const bool ticks = digits.size() == 18 && digits[0] == '6';
    const bool userIdClock = before.ends_with("CustomerUserId|string|") && after.starts_with("-");
    return ticks || userIdClock;
  });
}

TEST(Progress, TwoRunsWithOneSeedLeaveTheSameFilesApartFromWallClockTimes) {
  testing::TemporaryFolder folder;
  std::vector<std::string> files;
  for (const char* name : {"first", "second"}) {
    testing::ProgramRun run = testing::ProgramRun::Of(
        {"--headless", "--autoplay", "--frames", "2500", "--seed", "5", "--data", folder / name});
    ASSERT_EQ(run.status, 0) << run.output;
    files.push_back(MaskedFiles(folder / name));
  }
  EXPECT_NE(files[0].find("CustomerUserId|string|<clock>-"), std::string::npos) << files[0];
  EXPECT_NE(files[0].find("<clock>"), files[0].rfind("<clock>")) << "the energy time tick is masked too";
  EXPECT_EQ(files[0], files[1]);
}

/// Every file under `data`, by its path inside the folder, with its bytes.
std::map<std::string, std::string> FilesOf(const fs::path& data) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[fs::relative(entry.path(), data).string()] = bytes.str();
  }
  return files;
}

/// The names of `files`, in order.
std::vector<std::string> NamesOf(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.first);
  return names;
}

TEST(Progress, TwoRunsWithOneSeedAndOneCalendarLeaveIdenticalFilesAndAnalyticsLogs) {
  testing::TemporaryFolder folder;
  std::vector<std::map<std::string, std::string>> runs;
  for (const char* name : {"first", "second"}) {
    testing::ProgramRun run = testing::ProgramRun::Of(
        {"--headless", "--levels", "1-6", "--days", "3", "--seed", "5", "--data", folder / name});
    ASSERT_EQ(run.status, 0) << run.output;
    runs.push_back(FilesOf(folder / name));
  }
  // The log holds the run's events: a level_end for each of the six levels.
  const std::string& log = runs[0][sdk::Analytics::kLogFileName];
  int levelEnds = 0;
  for (std::size_t at = log.find("\nlevel_end "); at != std::string::npos; at = log.find("\nlevel_end ", at + 1)) {
    ++levelEnds;
  }
  EXPECT_EQ(levelEnds, 6) << log;
  // Every file byte for byte, the log and the preferences' database included: no wall-clock time, stray random draw
  // or unordered walk is left in any of them, so nothing is masked.
  ASSERT_EQ(NamesOf(runs[0]), NamesOf(runs[1]));
  for (const auto& [name, bytes] : runs[0]) EXPECT_TRUE(bytes == runs[1][name]) << name << " differs";
}

}  // namespace
}  // namespace tovan::host
