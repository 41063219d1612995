/*
 * Fills the preferences and the data folder, runs the delete routine and checks what is gone and
 * what stays. It then deletes again with nothing left and looks once more after a relaunch.
 */
#include <gtest/gtest.h>

#include "common/extensions/StoredDataReset.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace TX = tovan::TovanExtensions;
using engine::Files;
using engine::PlayerPrefs;

class StoredDataReset : public testkit::EngineFixture {
 protected:
  std::string InData(const std::string& name) const { return Files::Combine(dataPath(), name); }
};

TEST_F(StoredDataReset, WipesThePreferencesAndTheRecordFiles) {
  const std::string records[] = {"ReactivePlayerData.json", "PlayerDailyData.json", "PlayerWeeklyData.json",
                                 "CurrentEventDayPlayerData.json", "CurrentGameData.json"};
  // A write that failed would let the later check for a missing file pass without proving
  // anything, so it stops the test here.
  for (const std::string& name : records) ASSERT_TRUE(Files::WriteAllText(InData(name), "{}"));
  // This file is no record; it shows that the folder is not simply emptied.
  ASSERT_TRUE(Files::WriteAllText(InData("notes.txt"), "kept"));
  PlayerPrefs::SetString(TX::LevelKey(), "{\"level\":3}");
  PlayerPrefs::SetString(TX::GameKey(), "{}");
  // A preference that is neither of the two saves, to show that the wipe reaches beyond them.
  PlayerPrefs::SetInt("logEnabled", 1);

  TX::DeleteData();

  for (const std::string& name : records) EXPECT_FALSE(Files::Exists(InData(name))) << name;
  EXPECT_TRUE(Files::Exists(InData("notes.txt")));
  EXPECT_FALSE(PlayerPrefs::HasKey("level_save"));
  EXPECT_FALSE(PlayerPrefs::HasKey("game_save"));
  EXPECT_FALSE(PlayerPrefs::HasKey("logEnabled"));

  // Nothing left to delete: it goes through quietly, and a relaunch finds nothing.
  TX::DeleteData();
  EXPECT_TRUE(log().Problems().empty());
  Relaunch();
  EXPECT_FALSE(PlayerPrefs::HasKey("level_save"));
  EXPECT_FALSE(Files::Exists(InData("ReactivePlayerData.json")));
}

}  // namespace
