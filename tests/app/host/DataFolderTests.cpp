// The player's data folder: the XDG rule for the default, and the preparation that tells an unusable folder.
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/host/DataFolder.h"
#include "tests/app/host/TemporaryFolder.h"

namespace tovan::host {
namespace {

TEST(DataFolder, DefaultFollowsTheXdgRule) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::string expected;
  };
  // A null stands for an unset variable. An absolute XDG_DATA_HOME gets only /tovan appended; when
  // it is unset or empty, the folder goes under the home's .local/share instead.
  const Case cases[] = {
      {"/srv/data", "/home/ada", "/srv/data/tovan"},
      {nullptr, "/home/ada", "/home/ada/.local/share/tovan"},
      {"", "/home/ada", "/home/ada/.local/share/tovan"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"data", "/home/ada", "/home/ada/.local/share/tovan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
    EXPECT_EQ(DefaultDataFolder(c.xdgDataHome, c.home), c.expected);
  }
}

TEST(DataFolder, WithoutHomeTheAccountsHomeFolderIsUsed) {
  std::string folder = DefaultDataFolder(nullptr, nullptr);
  EXPECT_EQ(folder, DefaultDataFolder(nullptr, ""));
  // The account's home differs between machines, so only the ending is fixed; the last check rules
  // out an empty home, which would leave the bare ending.
  EXPECT_TRUE(folder.ends_with("/.local/share/tovan")) << folder;
  EXPECT_NE(folder, "/.local/share/tovan");
}

// Gives bare names, dot files included, without descending into subfolders. The set hides the
// order of listing, which is unspecified.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(DataFolder, PreparingCreatesNestedFoldersAndLeavesNoProbeBehind) {
  testing::TemporaryFolder temporary;
  std::string nested = temporary / "a/b/c";
  {
    // The inner block ends this folder's life and with it the lock; were it still held, the second
    // preparation below would be refused as in use.
    DataFolder folder = PrepareDataFolder(nested);
    EXPECT_TRUE(folder.usable) << folder.problem;
    EXPECT_EQ(folder.problem, "");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(NamesIn(nested), std::set<std::string>{".lock"});
  }
  // An existing folder with files in it is fine too, and its files stay.
  std::ofstream(nested + "/ReactivePlayerData.json") << "{}";
  EXPECT_TRUE(PrepareDataFolder(nested).usable);
  EXPECT_TRUE(std::filesystem::exists(nested + "/ReactivePlayerData.json"));
}

TEST(DataFolder, AFolderInUseIsRefusedAndItsTemporaryFilesStayUntilItsGameHasGone) {
  testing::TemporaryFolder temporary;
  const std::string data = temporary / "data";
  std::optional<DataFolder> first = PrepareDataFolder(data);
  ASSERT_TRUE(first->lock.Held());
  // Written after the first preparation, which would otherwise have removed it.
  std::ofstream(data + "/ReactivePlayerData.json.tmp") << "being written";

  DataFolder second = PrepareDataFolder(data);
  EXPECT_TRUE(second.inUse);
  EXPECT_FALSE(second.usable);
  EXPECT_FALSE(second.lock.Held());
  EXPECT_EQ(second.problem, "another game is using it");
  // Leftovers may be cleared only by whoever holds the lock: for a refused second game, this file
  // may be a save still being written.
  EXPECT_TRUE(std::filesystem::exists(data + "/ReactivePlayerData.json.tmp"));

  // A game that ends gives the folder back; a moved lock stays held.
  DataFolder moved = std::move(*first);
  // Destroys the moved-from object, which must not release the lock that now belongs to moved.
  first.reset();
  EXPECT_TRUE(PrepareDataFolder(data).inUse);
  // Assigning an empty DataFolder drops the held lock, so the next preparation succeeds and clears
  // the leftover.
  moved = DataFolder{};
  DataFolder third = PrepareDataFolder(data);
  EXPECT_FALSE(third.inUse);
  EXPECT_TRUE(third.usable) << third.problem;
  EXPECT_FALSE(std::filesystem::exists(data + "/ReactivePlayerData.json.tmp"));
}

TEST(DataFolder, PreparingRemovesWhatInterruptedSavesLeftAndKeepsEverythingElse) {
  testing::TemporaryFolder folder;
  const std::filesystem::path data = folder.path();
  for (const char* name : {"PlayerDailyData.json.tmp", "PlayerWeeklyData.json.tmp", ".tovan-write-probe",
                           "ReactivePlayerData.json", "ReactivePlayerData.json.corrupt", "prefs.db", "notes.txt"}) {
    std::ofstream(data / name) << "x";
  }
  // A folder stays even though its name ends in .tmp like the files that are removed.
  std::filesystem::create_directory(data / "folder.tmp");

  ASSERT_TRUE(PrepareDataFolder(data.string()).usable);
  // The lock file stays after its holder has gone; the two .json.tmp files and the write probe are
  // removed.
  EXPECT_EQ(NamesIn(data), (std::set<std::string>{".lock", "ReactivePlayerData.json", "ReactivePlayerData.json.corrupt",
                                                  "prefs.db", "notes.txt", "folder.tmp"}));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReportedWithTheReason) {
  testing::TemporaryFolder temporary;
  std::ofstream(temporary / "file") << "not a folder";
  struct Case {
    std::string path;
    std::string problem;
  };
  // One path lies below a plain file, the other is the file itself; both end in the same system
  // reason.
  const Case cases[] = {
      {temporary / "file/data", "Not a directory"},
      {temporary / "file", "Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    DataFolder folder = PrepareDataFolder(c.path);
    EXPECT_FALSE(folder.usable);
    EXPECT_EQ(folder.path, c.path);
    EXPECT_EQ(folder.problem, c.problem);
  }
}

}  // namespace
}  // namespace tovan::host
