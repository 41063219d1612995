// A kill during a save: a child process saving the player and day records in a loop is killed at random moments;
// every record file left behind still loads.
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/RecordFile.h"
#include "tests/services/kernel/data/RecordsFixture.h"

namespace tovan {
namespace {

using SaveKillTest = testkit::RecordsFixture;

TEST_F(SaveKillTest, AKilledSaveNeverLeavesAFileThatFailsToLoad) {
  // A record large enough that writing it takes a while.
  for (int key = 0; key < 2000; ++key) Player().levelProgress.Set(key, 3);
  ASSERT_TRUE(Player().Save());
  Daily().Save();

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(200, 20000);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int value = 0;; ++value) {
        Player().gold.SetValue(value);
        Player().Save();
        Daily().dailyQuestData.Set(1, value);
        Daily().Save();
      }
    }
    usleep(static_cast<useconds_t>(delayMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto player = RecordFile::Read<ReactivePlayerData>(ReactivePlayerData::FilePath());
    ASSERT_TRUE(player) << "round " << round;
    EXPECT_EQ(player->levelProgress.keys.size(), 2000u);
    EXPECT_TRUE(RecordFile::Read<ReactivePlayerDailyData>(ReactivePlayerDailyData::FilePath())) << "round " << round;
    ASSERT_TRUE(RecordFile::Read<ReactivePlayerWeeklyData>(ReactivePlayerWeeklyData::FilePath()));
  }
  EXPECT_TRUE(log().Problems().empty());
}

}  // namespace
}  // namespace tovan
