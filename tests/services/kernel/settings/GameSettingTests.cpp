// GameSetting: the pack level rules, the banner rule, quest completion from the day's counters, sorting orders,
// reward pictures and descriptions, combo sounds, and the values a remote text must not bring.
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/settings/GameSetting.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/engine/render/SortingLayer.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/services/model/EconomyFixture.h"

namespace tovan {
namespace {

using GameSettingTest = testkit::EconomyFixture;

// Checks the rules, lookups and value checks of the settings on small hand-made values, often as a
// table of cases. Tests that depend on stored preferences, the day's counters or the picture
// database run on the economy fixture, while the others build a setting on the stack. CheckValues
// reports a problem as text that names the field, so those tests compare whole messages. The last
// test writes a default setting to JSON and reads it back.
TEST(LevelConditionCheck, TheRules) {
  struct Case {
    LevelCondition condition;
    int value;
    int value2;
    std::vector<int> levels;
    std::vector<int> notLevels;
  };
  // EachLevelAfter holds when the distance from value is a multiple of value2, in both directions:
  // from 5 in steps of 3 come 8 and 11, but also 2 and -1. A step of 0 leaves only the level
  // itself. In the last row the distance is 4294967294, which does not fit 32 bits.
  const Case cases[] = {
      {LevelCondition::AfterLevel, 10, 0, {0, 3, 10}, {11, 50}},
      {LevelCondition::EachLevel, 10, 0, {10}, {11}},
      {LevelCondition::EachLevelAfter, 5, 3, {5, 8, 11, 2, -1}, {6, 7, 9}},
      {LevelCondition::EachLevelAfter, 5, 0, {5}, {4, 6, 10}},
      {LevelCondition::EachLevelAfter, -2147483647, -1, {2147483647}, {}},
  };
  for (const Case& c : cases) {
    LevelConditionCheck check;
    check.condition = c.condition;
    check.value = c.value;
    check.value2 = c.value2;
    for (int level : c.levels)
      EXPECT_TRUE(check.CheckCondition(level)) << engine::EnumName(c.condition) << " " << level;
    for (int level : c.notLevels) {
      EXPECT_FALSE(check.CheckCondition(level)) << engine::EnumName(c.condition) << " " << level;
    }
  }
  LevelConditionCheck listed;
  listed.condition = LevelCondition::SpecificLevels;
  listed.specifics = {2, 9};
  EXPECT_TRUE(listed.CheckCondition(9));
  EXPECT_FALSE(listed.CheckCondition(3));
  // The two-argument form applies the given condition instead of the stored one, but still reads
  // the stored list.
  EXPECT_TRUE(listed.CheckCondition(LevelCondition::ExceptSpecificLevels, 3));
  EXPECT_FALSE(listed.CheckCondition(LevelCondition::ExceptSpecificLevels, 2));
  // 7 is not a known condition, and it throws rather than counting as false.
  EXPECT_THROW(listed.CheckCondition(static_cast<LevelCondition>(7), 1), std::out_of_range);
}

TEST_F(GameSettingTest, TheBannerRule) {
  ShowBannerCondition banner;
  // The first argument is the tutorial step, with -1 for none running, and the second is the
  // level.
  EXPECT_FALSE(banner.Valid(0, 10)) << "by default no banner while the tutorial runs";
  EXPECT_TRUE(banner.Valid(-1, 0));
  banner.conditionEnum = ShowBannerConditionEnum::Level;
  EXPECT_FALSE(banner.Valid(-1, 0));
  EXPECT_TRUE(banner.Valid(-1, 1)) << "the remote start level defaults to 1";
  // The stored value replaces the start level at the next check: level 2 now fails and level 3
  // passes.
  engine::PlayerPrefs::SetInt("start_level_show_banner", 3);
  EXPECT_FALSE(banner.Valid(-1, 2));
  banner.conditionEnum = ShowBannerConditionEnum::TutorialOrLevel;
  EXPECT_TRUE(banner.Valid(0, 3)) << "the level allows it during the tutorial";
  EXPECT_FALSE(banner.Valid(0, 2));
  banner.conditionEnum = ShowBannerConditionEnum::TutorialAndLevel;
  // The tutorial half holds here, but level 2 is below the start level 3, and both halves are
  // needed.
  EXPECT_FALSE(banner.Valid(-1, 2));
  EXPECT_TRUE(banner.Valid(-1, 3));
  banner.conditionEnum = ShowBannerConditionEnum::None;
  EXPECT_TRUE(banner.Valid(5, 0));
  banner.conditionEnum = ShowBannerConditionEnum::Manual;
  // Manual has no rule to evaluate, so asking for one is an error, unlike None, which lets
  // everything through.
  EXPECT_THROW(banner.Valid(-1, 3), std::out_of_range);
}

TEST_F(GameSettingTest, DailyQuestsFinishFromTheDaysCounters) {
  DailyQuestItem watch;
  watch.key = 0;
  // The fourth argument, 3, is the count that the day's counter has to reach.
  watch.reward = Product(Quantity::Gold, 10, 0, 3, 0);
  DailyQuestItem free;
  free.key = 4;
  free.reward = Product(Quantity::Gold, 10, 0, 0, 0);
  // The settings hold a copy of the item, yet both give the same answer, since the state is worked
  // out from the day's records under key 0.
  settings->dailyQuestItems = {watch};
  EXPECT_FALSE(settings->AnyDailyQuestFinish());
  EXPECT_EQ(watch.GetCurrentState(), QuestState::InProgress);
  Daily().dailyQuestData.Set(0, 3);
  EXPECT_TRUE(settings->IsQuestFinish(0));
  EXPECT_TRUE(settings->AnyDailyQuestFinish());
  // No item has key 1, and an unknown quest is simply not finished.
  EXPECT_FALSE(settings->IsQuestFinish(1));
  // The taken mark outranks the counter, which still stands at 3.
  Daily().dailyQuestChecker.Set(0, true);
  EXPECT_EQ(watch.GetCurrentState(), QuestState::Taken);
  EXPECT_FALSE(settings->IsQuestFinish(0)) << "a taken quest is no longer Complete";
  EXPECT_EQ(free.GetCurrentState(), QuestState::Complete) << "a target of 0 is complete from the start";
}

TEST(GameSetting, LookupsByKey) {
  GameSetting setting;
  engine::SortingLayer::Add("Popup");
  // Two entries share key 1 and the first one wins. The result carries the order in x and the
  // layer's value in y.
  setting.sortingOrders = {{1, "Popup", 30}, {1, "Default", 5}};
  setting.customDailyGifts = {{2, {Product(Quantity::Gold, 1)}}};
  EXPECT_EQ(setting.GetSortingOrderData(1),
            engine::Vector2Int(30, engine::SortingLayer::GetLayerValueFromName("Popup")));
  EXPECT_EQ(setting.GetSortingOrderData(9), engine::Vector2Int(0, 0));
  // The result points into the setting's own list, so it does not survive a change that moves the
  // entries.
  EXPECT_EQ(setting.GetCustomDailyGift(2), &setting.customDailyGifts[0]);
  EXPECT_EQ(setting.GetCustomDailyGift(3), nullptr);
}

TEST_F(GameSettingTest, RewardPicturesAndDescriptions) {
  RewardGameAsset items;
  items.quantity = Quantity::Item;
  items.sprites = {"i0", "i1", "i2", "i3", "i4"};
  items.defaultDescription = "a booster";
  items.minusOneDescription = "a random booster";
  RewardGameAsset gold;
  // No numbered pictures here: index -1 asks for the random picture, which is enough for gold.
  gold.quantity = Quantity::Gold;
  gold.randomSprite = "gold_pile";
  graphics->rewardGameAssets = {items, gold};
  EXPECT_EQ(graphics->GetRewardImage(Quantity::Gold, -1), "gold_pile");
  EXPECT_EQ(graphics->GetRewardImage(Product(Quantity::Item, 1, 4, 0, 0)), "i4");
  // Index 4 is the last of five pictures, so no lookup so far has logged a problem. Each of the
  // four failures below adds one error.
  EXPECT_TRUE(log().Problems().empty());
  EXPECT_EQ(graphics->GetRewardImage(Quantity::Item, 7), std::nullopt);
  EXPECT_EQ(graphics->GetRewardImage(Quantity::Diamond, 0), std::nullopt);
  EXPECT_EQ(graphics->GetPreviewDescription(Quantity::Item, -1), "a random booster");
  // An index past the pictures still gets the default description, but is logged as well.
  EXPECT_EQ(graphics->GetPreviewDescription(Quantity::Item, 9), "a booster");
  EXPECT_EQ(graphics->GetPreviewDescription(Quantity::Energy, 0), std::nullopt);
  EXPECT_EQ(
      log().Messages(engine::LogType::Error),
      (std::vector<std::string>{"Not found asset for product Item i=7", "Cannot find RewardGameAsset for Diamond",
                                "Not found aset for product Item i=9", "Cannot find RewardGameAsset for Energy"}));
}

TEST(InGameSetting, ComboSoundsClampToTheList) {
  InGameSetting setting;
  // With no sounds listed there is nothing to clamp to, and the result is 0.
  EXPECT_EQ(setting.GetSound(3), 0);
  setting.comboSounds = {11, 12, 13};
  // Past the end the last sound repeats, and below the start the first one is used, so a long
  // combo never reads outside the list.
  EXPECT_EQ(setting.GetSound(99), 13);
  EXPECT_EQ(setting.GetSound(-1), 11);
  EXPECT_EQ(setting.GetSound(1), 12);
}

TEST(GameSetting, NegativeAmountsAreNamed) {
  GameSetting setting;
  EXPECT_EQ(setting.CheckValues(), "");
  EventDescriptor event;
  event.rewards = {Product(Quantity::Gold, 1), Product(Quantity::Gold, -2)};
  setting.events = {event};
  EXPECT_EQ(setting.CheckValues(), "events[0].rewards[1].amount is negative (-2)");
  // The event's negative reward is still there. This field is checked earlier, so its message
  // replaces the other one.
  setting.adBreakReward = Product(Quantity::Diamond, -1);
  EXPECT_EQ(setting.CheckValues(), "adBreakReward.amount is negative (-1)") << "the first problem in field order";
}

// The delays that hold play back are bounded, so that no setting, shipped or remote, leaves the board untouchable or
// waiting for good; NaN is outside every bound.
TEST(GameSetting, DelaysThatHoldPlayBackAreBounded) {
  // The member pointer lets one table cover several delays; an empty problem means that the value
  // is accepted.
  struct Case {
    float GameSetting_Time::*delay;
    float value;
    const char* problem;
  };
  // Comparisons with NaN are false, so a check written as "below the minimum or above the maximum"
  // would let it pass.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Both ends belong to the range: 0.05 and 10 are accepted, 0.04 is not. For delayStartGame the
  // lower end is 0, so no delay at all is allowed there.
  const Case cases[] = {
      {&GameSetting_Time::delayStartInput, 0.0f, "time.delayStartInput is 0, outside 0.05 to 10"},
      {&GameSetting_Time::delayStartInput, 0.04f, "time.delayStartInput is 0.04, outside 0.05 to 10"},
      {&GameSetting_Time::delayStartInput, 0.05f, ""},
      {&GameSetting_Time::delayStartInput, 10.0f, ""},
      {&GameSetting_Time::delayStartInput, 3e38f, "time.delayStartInput is 3E+38, outside 0.05 to 10"},
      {&GameSetting_Time::delayStartInput, nan, "time.delayStartInput is NaN, outside 0.05 to 10"},
      {&GameSetting_Time::delayStartGame, 0.0f, ""},
      {&GameSetting_Time::delayStartGame, -1.0f, "time.delayStartGame is -1, outside 0 to 10"},
      {&GameSetting_Time::delayStartGame, 10.5f, "time.delayStartGame is 10.5, outside 0 to 10"},
  };
  for (const Case& c : cases) {
    GameSetting setting;
    setting.time.*c.delay = c.value;
    EXPECT_EQ(setting.CheckValues(), c.problem) << c.value;
  }
  GameSetting setting;
  setting.packShowAfterInitGame.resize(2);
  // Only the second entry is out of range, so the message has to carry index 1.
  setting.packShowAfterInitGame[1].delayCheck = -0.5f;
  EXPECT_EQ(setting.CheckValues(), "packShowAfterInitGame[1].delayCheck is -0.5, outside 0 to 10");
}

TEST(GameSetting, TheStoredFormKeepsItsDefaults) {
  GameSetting setting;
  const engine::Json json = engine::ToJson(setting);
  EXPECT_EQ(json["size"], engine::Json::parse(R"({"x":10,"y":10})"));
  EXPECT_EQ(json["moveSpeed"], 1);
  EXPECT_EQ(json["moveEase"], 27);
  EXPECT_EQ(json["time"]["energyFreeCountDown"], 1800);
  // Comparing the dumped text pins the order of the fields as well as their values.
  EXPECT_EQ(json["showBannerCondition"].dump(),
            R"({"conditionEnum":1,"tutorialStep":-1,"levelCondition":{"key":"start_level_show_banner","value":1}})");
  GameSetting read;
  ASSERT_TRUE(engine::FromJson(read, json));
  // Comparing the JSON forms covers every field that is stored, without needing an equality
  // operator on the setting.
  EXPECT_EQ(engine::ToJson(read), json);
}

}  // namespace
}  // namespace tovan
