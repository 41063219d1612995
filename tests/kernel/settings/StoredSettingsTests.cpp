// Stored settings: defaults written only when absent, change callbacks only on change, long text read once, and the
// int-list text with its fallback to the default.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/settings/PlayerPrefArrayInt.h"
#include "kernel/settings/PlayerPrefInt.h"
#include "kernel/settings/PlayerPrefLong.h"
#include "kernel/settings/PlayerPrefString.h"
#include "model/TovanSerializationExtensions.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace tovan {
namespace {

using engine::PlayerPrefs;
using StoredSettingsTest = testkit::EngineFixture;

// Checks that setting objects and the text or number stored under their key stay in step. Tests
// write to PlayerPrefs before or after building a setting, then compare what the object reports
// with what is stored. Change callbacks are collected in a list, so both a missing call and a
// surplus one show up. Text that cannot be parsed must give a fallback value and one logged error.
TEST_F(StoredSettingsTest, IntDefaultOnlyWhenAbsent) {
  PlayerPrefInt fresh("x", 5);
  EXPECT_EQ(fresh.Value(), 5);
  PlayerPrefs::SetInt("y", 2);
  PlayerPrefInt kept("y", 5);
  EXPECT_EQ(kept.Value(), 2);
  PlayerPrefInt bare("z");
  // Without a default the constructor stores nothing, and the value reads as 0.
  EXPECT_FALSE(PlayerPrefs::HasKey("z"));
  EXPECT_EQ(bare.Value(), 0);
}

TEST_F(StoredSettingsTest, IntCallsBackOnlyOnChange) {
  PlayerPrefInt setting("coins", 3);
  std::vector<int> heard;
  setting.OnChanged = [&](int value) { heard.push_back(value); };
  // From 3, the calls store 3, 4, 4, 0 and 0; two of them change the value, so 4 and 0 are heard.
  setting.SetValue(3);
  setting.SetValue(4);
  setting.SetBoolValue(true);  // 4 is already true
  setting.SetBoolValue(false);
  setting.SetBoolValue(false);
  EXPECT_EQ(heard, (std::vector<int>{4, 0}));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
}

TEST_F(StoredSettingsTest, StringKeepsAnExistingText) {
  PlayerPrefs::SetString("k", "kept");
  PlayerPrefString setting("k", "");
  EXPECT_EQ(setting.Value(), "kept");
  EXPECT_TRUE(setting.Exist());
  setting.SetValue("");
  // Exist looks at the text and HasKey at the key: an empty text is still stored until Clear
  // removes the key.
  EXPECT_FALSE(setting.Exist());
  EXPECT_TRUE(PlayerPrefs::HasKey("k"));
  setting.Clear();
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(StoredSettingsTest, LongIsDecimalText) {
  // Too large for a 32-bit int, and a double would lose the final 1, so the exact match proves
  // 64-bit integer parsing.
  PlayerPrefs::SetString("tick", "638000000000000001");
  PlayerPrefLong setting("tick");
  EXPECT_EQ(setting.Value(), 638000000000000001);
  std::vector<std::int64_t> heard;
  setting.OnChanged = [&](std::int64_t value) { heard.push_back(value); };
  setting.SetValue(638000000000000001);
  setting.SetValue(-5);
  EXPECT_EQ(heard, std::vector<std::int64_t>{-5});
  EXPECT_EQ(PlayerPrefs::GetString("tick"), "-5");
  EXPECT_EQ(PlayerPrefLong("tick").Value(), -5);
}

TEST_F(StoredSettingsTest, DamagedLongReadsZero) {
  PlayerPrefs::SetString("tick", "12abc");
  PlayerPrefLong setting("tick");
  // The whole text must be a number; the leading 12 is not taken on its own.
  EXPECT_EQ(setting.Value(), 0);
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            std::vector<std::string>{"PlayerPrefLong tick: \"12abc\" is not a 64-bit int, read as 0"});
}

TEST(IntListText, BothDirections) {
  using TovanSerializationExtensions::ListIntFromString;
  EXPECT_EQ(TovanSerializationExtensions::ToString(std::vector<int>{20, 45, 45, 90}), "20,45,45,90");
  EXPECT_EQ(TovanSerializationExtensions::ToString(std::vector<int>{}), "");
  EXPECT_EQ(ListIntFromString("3, 4"), (std::vector<int>{3, 4}));
  EXPECT_EQ(ListIntFromString(" -3 ,+4\t"), (std::vector<int>{-3, 4}));
  EXPECT_EQ(ListIntFromString(""), std::vector<int>{});
  // Empty items, doubled signs, blanks inside a number, hex and 2147483648, one above the largest
  // int, each reject the whole text. The result is then nullopt, which differs from the empty list
  // that an empty text gives.
  for (const char* bad : {",", "1,", "1,,2", "a", "+-1", "++1", "1 2", "2147483648", "0x10"}) {
    EXPECT_EQ(ListIntFromString(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(TovanSerializationExtensions::RemoveWhiteSpace(" a b\tc\n"), "abc");
}

TEST_F(StoredSettingsTest, ArrayFallsBackToItsDefault) {
  const PlayerPrefArrayInt setting("levels", {1, 5, 10});
  EXPECT_EQ(setting.Value(), (std::vector<int>{1, 5, 10}));
  setting.SetSavedData(std::vector<int>{2, 4});
  EXPECT_EQ(PlayerPrefs::GetString("levels"), "2,4");
  EXPECT_EQ(setting.Value(), (std::vector<int>{2, 4}));
  // An empty stored text is a valid empty list, so the default is not used and nothing is logged.
  PlayerPrefs::SetString("levels", "");
  EXPECT_EQ(setting.Value(), std::vector<int>{});
  EXPECT_TRUE(log().Problems().empty());
  // Written behind the object's back: Value sees it, so it reads the storage again and does not
  // keep the earlier list.
  PlayerPrefs::SetString("levels", "2;4");
  EXPECT_EQ(setting.Value(), (std::vector<int>{1, 5, 10}));
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            std::vector<std::string>{"levels: \"2;4\" is not a list of ints, the default is used"});
}

}  // namespace
}  // namespace tovan
