// PlayerPrefs: values survive a relaunch and a kill, keys from data stay verbatim, and an unusable folder falls back
// to memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <signal.h>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/PlayerPrefs.h"
#include "tests/platform/storage/DataFolderTest.h"

namespace engine {
namespace {

using PlayerPrefsTest = DataFolderTest;

// Simulates quitting and starting the game again over the same data folder.
void Relaunch() { Statics::ResetAll(); }

// A file size limit stands in for a full disk; it stops root too. The limit `bytes`, the hard one left as it was;
// the limits before.
rlimit LimitFileSize(rlim_t bytes) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit original{};
  ::getrlimit(RLIMIT_FSIZE, &original);
  rlimit limit{bytes, original.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  return original;
}

// Runs `body` in a child process (its limits and failed writes stay there) and tells whether it held. SQLite
// connections must not cross a fork: relaunch first, so that the child opens its own.
bool HoldsInAChild(const std::function<bool()>& body) {
  Relaunch();
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) _exit(body() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PlayerPrefsTest, ValuesSurviveARelaunch) {
  PlayerPrefs::SetInt("coins", 250);
  PlayerPrefs::SetFloat("volume", 0.1f);
  PlayerPrefs::SetString("name", "Ann \xF0\x9F\x9A\x97");
  PlayerPrefs::SetInt("coins", 300);
  PlayerPrefs::Save();

  Relaunch();

  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 300);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann \xF0\x9F\x9A\x97");
  EXPECT_TRUE(std::filesystem::exists(PathOf("prefs.db")));
  EXPECT_TRUE(problems().empty());
}

TEST_F(PlayerPrefsTest, WritesReachTheDatabaseAtOnceInWalMode) {
  PlayerPrefs::SetInt("level", 12);

  // A second connection sees the row while the store is still open: nothing waits for Save or Close.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(PathOf("prefs.db").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  auto query = [raw](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string result;
    if (sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return result;
  };
  EXPECT_EQ(query("SELECT value FROM prefs WHERE key = 'level'"), "12");
  EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
  sqlite3_close(raw);
}

TEST_F(PlayerPrefsTest, ReadOfAnotherTypeGivesTheDefault) {
  PlayerPrefs::SetString("text", "12");
  PlayerPrefs::SetInt("count", 12);
  PlayerPrefs::SetFloat("ratio", 1.5f);
  PlayerPrefs::SetLong("ticks", std::int64_t{1} << 40);

  // Before and after a relaunch: the stored type column must say the same as the values in memory.
  for (bool relaunched : {false, true}) {
    SCOPED_TRACE(relaunched ? "after relaunch" : "before relaunch");
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("count", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("ratio", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetLong("ratio", -1), -1);
    // A long that does not fit in an int is not truncated into one.
    EXPECT_EQ(PlayerPrefs::GetInt("ticks", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    // Ints and longs are one kind.
    EXPECT_EQ(PlayerPrefs::GetLong("count"), 12);
    EXPECT_EQ(PlayerPrefs::GetString("text"), "12");
    Relaunch();
  }
}

TEST_F(PlayerPrefsTest, LongValuesStayExact) {
  const std::vector<std::int64_t> values = {638400000000000000, std::numeric_limits<std::int64_t>::max(),
                                            std::numeric_limits<std::int64_t>::min(), (std::int64_t{1} << 53) + 1, -1};
  for (std::size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetLong("long" + std::to_string(i), values[i]);
  Relaunch();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(PlayerPrefs::GetLong("long" + std::to_string(i)), values[i]);
}

TEST_F(PlayerPrefsTest, KeysFromDataAreStoredVerbatim) {
  const std::vector<std::string> keys = {
      "it's",  "say \"hi\"", "x'); DROP TABLE prefs; --", "100%_done", "' OR '1'='1",
      "a;b;c", "?1",         "ключ \xF0\x9F\x9A\x97",     "",
  };
  PlayerPrefs::SetString("survivor", "still here");
  for (const std::string& key : keys) PlayerPrefs::SetString(key, "value of " + key);

  Relaunch();

  for (const std::string& key : keys) EXPECT_EQ(PlayerPrefs::GetString(key), "value of " + key) << key;
  EXPECT_EQ(PlayerPrefs::GetString("survivor"), "still here");
  // Neither % nor _ acts as a pattern, and a quote cannot widen a match.
  EXPECT_FALSE(PlayerPrefs::HasKey("100xxdone"));
  EXPECT_FALSE(PlayerPrefs::HasKey("100%"));
  PlayerPrefs::DeleteKey("' OR '1'='1");
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("' OR '1'='1"));
  EXPECT_TRUE(PlayerPrefs::HasKey("it's"));
  EXPECT_TRUE(problems().empty());
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheDatabase) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::DeleteKey("never set");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);

  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::SetInt("after", 3);
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 3);
  EXPECT_TRUE(problems().empty());
}

TEST_F(PlayerPrefsTest, FollowsTheDataFolderWhenItChanges) {
  PlayerPrefs::SetInt("slot", 1);
  std::string other = PathOf("other");
  std::filesystem::create_directory(other);

  Application::SetPersistentDataPath(other);
  EXPECT_FALSE(PlayerPrefs::HasKey("slot"));
  PlayerPrefs::SetInt("slot", 2);
  EXPECT_TRUE(std::filesystem::exists(other + "/prefs.db"));

  Application::SetPersistentDataPath(folder());
  EXPECT_EQ(PlayerPrefs::GetInt("slot"), 1);
}

TEST_F(PlayerPrefsTest, FailedWriteKeepsValuesInMemoryForTheRun) {
  PlayerPrefs::SetInt("small", 1);
  EXPECT_TRUE(HoldsInAChild([this] {
    LimitFileSize(64 * 1024);
    std::string big(1 << 20, 'b');
    PlayerPrefs::SetString("big", big);
    PlayerPrefs::SetInt("after", 2);
    bool kept =
        PlayerPrefs::GetString("big") == big && PlayerPrefs::GetInt("after") == 2 && PlayerPrefs::GetInt("small") == 1;
    return kept && problems().size() == 1 && problems()[0].find("\"big\"") != std::string::npos;
  }));

  // The failed value never reached the file; the earlier one did.
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("big"));
  EXPECT_EQ(PlayerPrefs::GetInt("small"), 1);
}

// Once the folder takes writes again, a value a failed write kept in memory is written with the next write.
TEST_F(PlayerPrefsTest, AValueAFailedWriteKeptIsWrittenOnceWritesSucceedAgain) {
  PlayerPrefs::SetInt("small", 1);
  EXPECT_TRUE(HoldsInAChild([this] {
    const rlimit original = LimitFileSize(64 * 1024);
    PlayerPrefs::SetString("big", std::string(1 << 20, 'b'));
    const bool failed = problems().size() == 1;
    ::setrlimit(RLIMIT_FSIZE, &original);
    PlayerPrefs::SetInt("after", 2);
    return failed && problems().size() == 1;
  }));

  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetString("big"), std::string(1 << 20, 'b'));
  EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
}

// A failed write's value set again as it is in memory is written then: memory holds it, the database does not.
TEST_F(PlayerPrefsTest, AValueAFailedWriteKeptIsWrittenWhenSetAgainUnchanged) {
  EXPECT_TRUE(HoldsInAChild([] {
    const rlimit original = LimitFileSize(64 * 1024);
    const std::string big(1 << 20, 'b');
    PlayerPrefs::SetString("big", big);
    ::setrlimit(RLIMIT_FSIZE, &original);
    PlayerPrefs::SetString("big", big);
    return true;
  }));

  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetString("big"), std::string(1 << 20, 'b'));
}

// Setting a value as it is stored commits nothing; a change, a held value made plain and a value a failed write kept
// in memory are written all the same.
TEST_F(PlayerPrefsTest, AValueSetAsItIsStoredIsNotWrittenAgain) {
  int commits = 0;
  Files::SetWriteHook([&commits](const std::string&) { ++commits; });
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::SetString("screen", "home");
  PlayerPrefs::SetString("screen", "home");
  EXPECT_EQ(commits, 2);
  PlayerPrefs::SetInt("level", 4);
  PlayerPrefs::SetString("screen", "shop");
  EXPECT_EQ(commits, 4);
  PlayerPrefs::HoldLong("mark", 7);
  PlayerPrefs::SetLong("mark", 7);
  EXPECT_EQ(commits, 5) << "a held value set plainly is written at once";
  Files::SetWriteHook(nullptr);
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("screen"), "shop");
  EXPECT_EQ(PlayerPrefs::GetLong("mark"), 7);
  EXPECT_TRUE(PlayerPrefs::Held().empty());
}

// A held value reads back at once, but only the held write stores it: a write-through of another key leaves it out.
TEST_F(PlayerPrefsTest, AHeldValueIsStoredOnlyByTheHeldWrite) {
  PlayerPrefs::HoldLong("mark", 7);
  EXPECT_EQ(PlayerPrefs::GetLong("mark"), 7);
  EXPECT_EQ(PlayerPrefs::Held(), (std::vector<std::pair<std::string, std::int64_t>>{{"mark", 7}}));
  PlayerPrefs::SetInt("other", 1);
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("mark"));
  EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);

  PlayerPrefs::HoldLong("mark", 8);
  EXPECT_TRUE(PlayerPrefs::WriteHeld());
  EXPECT_TRUE(PlayerPrefs::Held().empty());
  Relaunch();
  EXPECT_EQ(PlayerPrefs::GetLong("mark"), 8);
}

// A change is committed when its call returns: a program killed right after it (no close, no Save, no checkpoint)
// leaves it in the database, and the database opens whole, however many changes came before.
TEST_F(PlayerPrefsTest, ACommittedChangeSurvivesAKillOfTheProgram) {
  PlayerPrefs::SetInt("coins", 1);
  Relaunch();  // SQLite connections must not cross a fork: the child opens its own
  for (const int changes : {1, 50, 2000}) {
    SCOPED_TRACE(testing::Message() << changes << " changes before the kill");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 1; i <= changes; ++i) PlayerPrefs::SetInt("coins", changes * 10 + i);
      PlayerPrefs::SetString("last", "written " + std::to_string(changes));
      ::raise(SIGKILL);
      _exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), changes * 11);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "written " + std::to_string(changes));
    EXPECT_TRUE(problems().empty());
    Relaunch();
  }
}

TEST_F(PlayerPrefsTest, DamagedDatabaseIsKeptAsideAndAFreshOneServes) {
  std::ofstream(PathOf("prefs.db")) << std::string(8192, '#');

  PlayerPrefs::SetInt("coins", 5);
  Relaunch();

  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
  std::ifstream kept(PathOf("prefs.db.corrupt"));
  std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(keptText, std::string(8192, '#'));
  ASSERT_EQ(problems().size(), 1u);
  EXPECT_NE(problems()[0].find(PathOf("prefs.db.corrupt")), std::string::npos) << problems()[0];
}

// The game keeps going on an unusable folder: one error, then values in memory for the run.
void ExpectMemoryFallback(const std::vector<std::string>& problems) {
  PlayerPrefs::SetInt("coins", 5);
  PlayerPrefs::SetString("name", "Ann");
  PlayerPrefs::DeleteKey("name");
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("preferences"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("kept in memory"), std::string::npos) << problems[0];
}

TEST_F(PlayerPrefsTest, FolderUnderARegularFileKeepsValuesInMemory) {
  // Fails for root too: no one can make a folder below a regular file.
  std::ofstream(PathOf("plain")) << "x";
  Application::SetPersistentDataPath(PathOf("plain/data"));
  ExpectMemoryFallback(problems());
}

TEST_F(PlayerPrefsTest, ReadOnlyFolderKeepsValuesInMemory) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder still accepts writes";
  std::string locked = PathOf("locked");
  std::filesystem::create_directory(locked);
  ::chmod(locked.c_str(), 0500);
  Application::SetPersistentDataPath(locked);
  ExpectMemoryFallback(problems());
  ::chmod(locked.c_str(), 0700);
}

TEST_F(PlayerPrefsTest, NoDataFolderKeepsValuesInMemory) {
  Application::SetPersistentDataPath("");
  ExpectMemoryFallback(problems());
  EXPECT_FALSE(std::filesystem::exists("prefs.db"));
}

}  // namespace
}  // namespace engine
