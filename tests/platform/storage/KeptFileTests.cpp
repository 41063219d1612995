// KeptFile: writes over in place through a descriptor kept open, and never into a file gone from its path.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "platform/storage/KeptFile.h"
#include "tests/platform/storage/DataFolderTest.h"

namespace engine {
namespace {

using KeptFileTest = DataFolderTest;

std::string Contents(const std::string& path) { return Files::ReadAllText(path).value_or("<missing>"); }

TEST_F(KeptFileTest, WritesOverFromTheStartWithoutTruncating) {
  KeptFile file(PathOf("slot"));
  ASSERT_EQ(file.WriteOver("head:", "a long first text", true), 0);
  EXPECT_EQ(Contents(file.path()), "head:a long first text");
  // The reader knows where its text ends: what lies past it stays, and the file keeps its size and blocks.
  ASSERT_EQ(file.WriteOver("HEAD:", "short", false), 0);
  EXPECT_EQ(Contents(file.path()), "HEAD:shortg first text");
  ASSERT_EQ(file.WriteOver("", "", true), 0);
  EXPECT_EQ(Contents(file.path()), "HEAD:shortg first text");
}

// A descriptor kept open would write into a file no longer at the path, and the step would be lost while reported
// saved: whatever took the file away, the next write makes it again at its path.
TEST_F(KeptFileTest, AWriteAfterTheFileWasTakenAwayReachesThePath) {
  const std::string moved = PathOf("moved");
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> takeAway;
  };
  const Case cases[] = {
      {"deleted through Files", [](const std::string& path) { EXPECT_TRUE(Files::Delete(path)); }},
      {"moved aside through Files", [](const std::string& path) { EXPECT_TRUE(Files::SetAside(path, "a test")); }},
      {"removed from outside", [](const std::string& path) { EXPECT_TRUE(std::filesystem::remove(path)); }},
      {"replaced from outside",
       [&moved](const std::string& path) {
         std::ofstream(moved) << "another file";
         std::filesystem::rename(moved, path);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = PathOf(std::string("slot of ") + c.what);
    KeptFile file(path);
    ASSERT_EQ(file.WriteOver("", "first", true), 0);
    c.takeAway(path);
    ASSERT_EQ(file.WriteOver("", "second", true), 0);
    EXPECT_EQ(Contents(path).substr(0, 6), "second");
  }
}

TEST_F(KeptFileTest, AFailedWriteIsReportedAndTheNextOneOpensTheFileAgain) {
  // Every write to it fails for want of space once it is open.
  KeptFile full("/dev/full");
  EXPECT_EQ(full.WriteOver("x", "", false), ENOSPC);
  EXPECT_EQ(full.WriteOver("x", "", true), ENOSPC);

  KeptFile inMissingFolder(PathOf("gone/slot"));
  EXPECT_EQ(inMissingFolder.WriteOver("", "text", true), ENOENT);
  ASSERT_TRUE(Files::CreateDirectories(PathOf("gone")));
  ASSERT_EQ(inMissingFolder.WriteOver("", "text", true), 0);
  EXPECT_EQ(Contents(PathOf("gone/slot")), "text");
}

TEST_F(KeptFileTest, AMovedFileKeepsWritingAtItsPath) {
  KeptFile first(PathOf("slot"));
  ASSERT_EQ(first.WriteOver("", "one", false), 0);
  KeptFile second(std::move(first));
  ASSERT_EQ(second.WriteOver("", "two", false), 0);
  first = std::move(second);
  ASSERT_EQ(first.WriteOver("", "six", false), 0);
  EXPECT_EQ(Contents(PathOf("slot")), "six");
}

}  // namespace
}  // namespace engine
