// Files: saves replace whole files or nothing (even when killed mid-save), and unreadable files are kept aside.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/storage/KeptFile.h"
#include "tests/platform/storage/DataFolderTest.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

using FilesTest = DataFolderTest;

// Waits for a forked child; its exit code, or -1 when a signal ended it.
int Reap(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(FilesTest, WriteReplacesTheWholeFile) {
  std::string path = PathOf("save.json");
  ASSERT_TRUE(Files::WriteAllText(path, std::string(10000, 'a')));
  ASSERT_TRUE(Files::WriteAllText(path, "short"));
  EXPECT_EQ(Files::ReadAllText(path), "short");
  ASSERT_TRUE(Files::WriteAllText(path, ""));
  EXPECT_EQ(Files::ReadAllText(path), "");
  EXPECT_FALSE(Files::Exists(Files::TemporaryPathOf(path)));
  EXPECT_TRUE(problems().empty());
}

// Each save that writes replaces the file with a new one (a new inode); a save of what the file holds leaves it.
TEST_F(FilesTest, OnlyASaveThatChangesTheTextWritesTheFile) {
  const std::string path = PathOf("save.json");
  auto inode = [&] {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_ino;
  };
  const std::string large(100000, 'x');
  struct Case {
    const char* what;
    std::string text;
    bool written;
  };
  const std::vector<Case> cases = {
      {"first save", "version one", true},
      {"the same text", "version one", false},
      {"same length, new text", "version two", true},
      {"a longer text", "version two!", true},
      {"a large text", large, true},
      {"the same large text", large, false},
      {"an empty text", "", true},
      {"empty again", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = Files::Exists(path) ? inode() : 0;
    ASSERT_TRUE(Files::WriteAllText(path, c.text));
    EXPECT_EQ(Files::ReadAllText(path), c.text);
    EXPECT_EQ(inode() != before, c.written);
  }
  EXPECT_TRUE(problems().empty());
}

TEST_F(FilesTest, ReadGivesNoneForMissingOrUnreadablePaths) {
  EXPECT_EQ(Files::ReadAllText(PathOf("missing.json")), std::nullopt);
  EXPECT_EQ(Files::ReadAllText(folder()), std::nullopt);
  EXPECT_FALSE(Files::Exists(PathOf("missing.json")));
}

TEST_F(FilesTest, FailedSaveReturnsFalseAndLeavesTheOldFile) {
  std::filesystem::create_directories(PathOf("slot/inside"));
  struct Case {
    const char* what;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"folder missing", PathOf("missing/save.json")},
      {"path is a folder", PathOf("slot")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t before = problems().size();
    EXPECT_FALSE(Files::WriteAllText(c.path, "new"));
    ASSERT_EQ(problems().size(), before + 1);
    EXPECT_NE(problems().back().find(c.path), std::string::npos) << problems().back();
    EXPECT_FALSE(Files::Exists(Files::TemporaryPathOf(c.path)));
  }
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("slot/inside")));
}

// A file that cannot be saved for a while is told once as an error, and once more when it is saved again, however
// many saves fail meanwhile; each file's outage is its own, and an unsynced save counts the same.
TEST_F(FilesTest, AnOutageOfAFileIsLoggedOnceAndItsEndOnce) {
  const std::string path = PathOf("save.json");
  const std::string other = PathOf("other.json");
  std::filesystem::create_directories(path);
  std::filesystem::create_directories(other);
  testkit::LogCapture log;
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_FALSE(Files::WriteAllText(path, "new " + std::to_string(attempt)));
    EXPECT_FALSE(Files::WriteAllText(other, "new", Files::Sync::No));
  }
  EXPECT_EQ(log.Count(LogType::Error), 2) << testing::PrintToString(log.Messages());
  EXPECT_EQ(log.Count("could not save " + path), 1);
  EXPECT_EQ(log.Count("could not save " + other), 1);
  std::filesystem::remove(path);
  ASSERT_TRUE(Files::WriteAllText(path, "written"));
  ASSERT_TRUE(Files::WriteAllText(path, "written again"));
  EXPECT_EQ(log.Count("STORAGE: " + path + " is saved again."), 1);
  EXPECT_EQ(log.Count("is saved again"), 1) << "the other file is still failing";
  std::filesystem::remove(path);
  std::filesystem::create_directories(path);
  EXPECT_FALSE(Files::WriteAllText(path, "a new outage"));
  EXPECT_EQ(log.Count("could not save " + path), 2);
}

// A temporary file another run left (a killed save, a second game) is never written, renamed or removed as this
// process's own: its name is this process's.
TEST_F(FilesTest, ASaveLeavesATemporaryFileOfAnotherRunAlone) {
  const std::string path = PathOf("save.json");
  const std::vector<std::string> leftOvers = {path + ".tmp", path + ".1.tmp"};
  for (const std::string& leftOver : leftOvers) std::ofstream(leftOver) << "another run's";
  ASSERT_NE(Files::TemporaryPathOf(path), Files::TemporaryPathOf(PathOf("other.json")));
  for (const std::string& leftOver : leftOvers) ASSERT_NE(Files::TemporaryPathOf(path), leftOver);
  ASSERT_TRUE(Files::WriteAllText(path, "ours"));
  ASSERT_EQ(Files::Replace(path, "ours again", Files::Sync::No), 0);
  EXPECT_EQ(Files::ReadAllText(path), "ours again");
  for (const std::string& leftOver : leftOvers) EXPECT_EQ(Files::ReadAllText(leftOver), "another run's") << leftOver;
  EXPECT_FALSE(Files::Exists(Files::TemporaryPathOf(path)));
}

TEST_F(FilesTest, SaveThatRunsOutOfSpaceLeavesTheOldFile) {
  std::string path = PathOf("save.json");
  ASSERT_TRUE(Files::WriteAllText(path, "old version"));
  // A file size limit in a child process stands in for a full disk; it stops root too.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    _exit(Files::WriteAllText(path, std::string(1 << 20, 'n')) ? 1 : 0);
  }
  EXPECT_EQ(Reap(child), 0) << "the save should have reported failure";
  EXPECT_EQ(Files::ReadAllText(path), "old version");
  EXPECT_FALSE(Files::Exists(Files::TemporaryPathOf(path)));
}

TEST_F(FilesTest, SaveIntoReadOnlyFolderLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder still accepts writes";
  std::string locked = PathOf("locked");
  std::filesystem::create_directory(locked);
  std::string path = locked + "/save.json";
  ASSERT_TRUE(Files::WriteAllText(path, "old version"));
  ::chmod(locked.c_str(), 0500);
  EXPECT_FALSE(Files::WriteAllText(path, "new version"));
  ::chmod(locked.c_str(), 0700);
  EXPECT_EQ(Files::ReadAllText(path), "old version");
  ASSERT_EQ(problems().size(), 1u);
}

TEST_F(FilesTest, SetAsideNeverReplacesAKeptCopy) {
  std::string path = PathOf("save.json");
  const std::vector<std::string> expected = {path + ".corrupt", path + ".corrupt.1", path + ".corrupt.2"};
  for (std::size_t round = 0; round < expected.size(); ++round) {
    SCOPED_TRACE(round);
    std::string damaged = "damaged " + std::to_string(round);
    ASSERT_TRUE(Files::WriteAllText(path, damaged));
    EXPECT_EQ(Files::SetAside(path, "not JSON"), expected[round]);
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(expected[round]), damaged);
    ASSERT_EQ(problems().size(), round + 1);
    for (const std::string& part : {path, std::string("not JSON"), expected[round]}) {
      EXPECT_NE(problems().back().find(part), std::string::npos) << problems().back();
    }
  }
  EXPECT_EQ(Files::ReadAllText(expected[0]), "damaged 0");
}

TEST_F(FilesTest, SetAsideOfAMissingFileLogsAndGivesNone) {
  EXPECT_EQ(Files::SetAside(PathOf("missing.json"), "not JSON"), std::nullopt);
  ASSERT_EQ(problems().size(), 1u);
  EXPECT_NE(problems()[0].find("could not be moved aside"), std::string::npos) << problems()[0];
}

TEST_F(FilesTest, KillDuringSaveLeavesOneCompleteVersion) {
  // Versions of different sizes and fillers, so a torn or truncated file cannot pass for any of them.
  std::vector<std::string> versions;
  for (int v = 0; v < 4; ++v) {
    versions.push_back("{" + std::to_string(v) + std::string((1 + v) * 700000, static_cast<char>('a' + v)) + "}");
  }
  std::string path = PathOf("save.json");
  ASSERT_TRUE(Files::WriteAllText(path, versions[0]));
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      for (std::size_t n = 1;; ++n) {
        Files::WriteAllText(path, versions[n % versions.size()]);
        if (n == 1) (void)!::write(ready[1], "r", 1);
      }
    }
    ::close(ready[1]);
    char signal = 0;
    EXPECT_EQ(::read(ready[0], &signal, 1), 1) << "the child died before its first save";
    ::close(ready[0]);
    // A real process has to be killed in real time; the random delay lands the kill anywhere in a save.
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    EXPECT_EQ(Reap(child), -1);

    std::optional<std::string> text = Files::ReadAllText(path);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(std::find(versions.begin(), versions.end(), *text), versions.end())
        << "a partial file of " << text->size() << " bytes";
  }
}

// A store that remembers what a file held trusts it while the file's count of changes stands still: every call that
// may change the file moves it, a failed write over it included, and reads and saves of what it holds do not.
TEST_F(FilesTest, EveryCallThatMayChangeAFileMovesItsCountOfChanges) {
  const std::string path = PathOf("save.json");
  // Every write to it fails for want of space once it is open.
  const std::string full = "/dev/full";
  struct Case {
    const char* what;
    const std::string& file;
    std::function<void()> call;
    bool moves;
  };
  const Case cases[] = {
      {"a save", path, [&] { EXPECT_TRUE(Files::WriteAllText(path, "one")); }, true},
      {"a save of what it holds", path, [&] { EXPECT_TRUE(Files::WriteAllText(path, "one")); }, false},
      {"reads", path, [&] { EXPECT_TRUE(Files::Holds(path, "one") && Files::ReadAllText(path)); }, false},
      {"a write over it", path, [&] { EXPECT_EQ(KeptFile(path).WriteOver("tw", "o", false), 0); }, true},
      {"a replacement", path, [&] { EXPECT_EQ(Files::Replace(path, "three", Files::Sync::No), 0); }, true},
      {"a move aside", path, [&] { EXPECT_TRUE(Files::SetAside(path, "a test")); }, true},
      {"a deletion", path, [&] { EXPECT_TRUE(Files::Delete(path)); }, true},
      {"a write over that fails", full, [&] { EXPECT_EQ(KeptFile(full).WriteOver("x", "", false), ENOSPC); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = Files::ChangesOf(c.file);
    c.call();
    EXPECT_EQ(Files::ChangesOf(c.file) != before, c.moves);
  }
}

TEST_F(FilesTest, CombineDeleteAndCreateDirectories) {
  EXPECT_EQ(Files::Combine("data", "save.json"), "data/save.json");
  EXPECT_EQ(Files::Combine("data/", "save.json"), "data/save.json");
  EXPECT_EQ(Files::Combine("data", "/abs/save.json"), "/abs/save.json");
  EXPECT_EQ(Files::Combine("", "save.json"), "save.json");

  std::string nested = Files::Combine(folder(), "a/b/c");
  EXPECT_TRUE(Files::CreateDirectories(nested));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  std::string file = Files::Combine(nested, "f.txt");
  ASSERT_TRUE(Files::WriteAllText(file, "x"));
  EXPECT_TRUE(Files::Delete(file));
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_TRUE(Files::Delete(file));
  EXPECT_TRUE(problems().empty());

  ASSERT_TRUE(Files::WriteAllText(file, "x"));
  EXPECT_FALSE(Files::CreateDirectories(Files::Combine(file, "sub")));
  EXPECT_EQ(problems().size(), 1u);
}

}  // namespace
}  // namespace engine
