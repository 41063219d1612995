// The puzzle's tuning asset: random rewards, the reward boxes' list rotation, pictures, the mini mode's level pick.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/puzzle/AnimationTimeSetting.h"
#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/CustomPlayerDataProperty.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Random.h"
#include "platform/storage/JsonRecord.h"
#include "tests/support/EngineFixture.h"

namespace Mobrix {
namespace {

using tovan::Product;
using tovan::Quantity;
using SettingTest = testkit::EngineFixture;

// The index chooses the kind of random reward: 1 gives gold and 0 gives boosters. Note that
// Product takes the amount before the index.
Product RandomProduct(int index, int amount) { return Product(Quantity::Random, amount, index, 0, 0); }

TEST_F(SettingTest, RandomProductsBecomeGoldOrBoostersByWeight) {
  engine::Random::InitState(11);
  // Products that are not random pass through unchanged.
  const std::vector<Product> plain{Product(Quantity::Diamond, 4)};
  EXPECT_EQ(CurrentGameSetting::Convert(plain), plain);

  std::set<int> golds;
  std::map<int, int> boosters;
  // Many draws are needed, both to see each gold amount at least once and to measure the booster
  // weights.
  for (int i = 0; i < 1000; ++i) {
    const Product list[] = {RandomProduct(1, 1), RandomProduct(0, 1)};
    const std::vector<Product> out = CurrentGameSetting::Convert(list);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].quantity, Quantity::Gold);
    golds.insert(out[0].amount);
    EXPECT_EQ(out[1].quantity, Quantity::CustomProperty);
    EXPECT_EQ(out[1].amount, 1);
    ++boosters[out[1].index];
  }
  // The set must match exactly, so an amount outside these three fails just as a missing one does.
  EXPECT_EQ(golds, (std::set<int>{10, 20, 30}));
  ASSERT_EQ(boosters.size(), 2u);
  const int magnets = boosters[static_cast<int>(CustomPlayerDataProperty::Booster_1_Magnetize)];
  // 15 / (15 + 10) of 1000 draws is 600. The tolerance of 60 is nearly four standard deviations,
  // as one is about 15.5.
  EXPECT_NEAR(magnets, 600, 60) << "weights 15 to 10";

  // For boosters the amount is the number of draws: 2 becomes two separate products, and a booster
  // already drawn is left out of the next draw.
  const Product both[] = {RandomProduct(0, 2)};
  const std::vector<Product> two = CurrentGameSetting::Convert(both);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0].index, two[1].index) << "no booster twice";

  // Index 2 has no reward table behind it, so the conversion throws instead of dropping the
  // product.
  const Product unknown[] = {RandomProduct(2, 1)};
  EXPECT_THROW(CurrentGameSetting::Convert(unknown), std::out_of_range);
}

TEST_F(SettingTest, RewardBoxesTakeTheListByClaimCountAndAnEmptyAssetGivesNone) {
  CurrentGameSetting setting;
  for (int i = 0; i < 3; ++i) setting.starAcquiredRewards.push_back({{Product(Quantity::Gold, 100 + i)}});
  setting.levelFinishRewards.push_back({{Product(Quantity::Diamond, 7)}});
  // Counter 4 turns the star lists: 7 claims over 3 lists leave 1, the list with 101 gold. Counter
  // 5 holds 3, which would have given list 0 and 100 gold, so a mix-up between the two would show.
  tovan::BaseFrameworkView::PlayerData().achievementChecker.Set(4, 7);
  tovan::BaseFrameworkView::PlayerData().achievementChecker.Set(5, 3);
  EXPECT_EQ(setting.GetDirtyStarAcquiredRewards(), (std::vector<Product>{Product(Quantity::Gold, 101)}));
  // With a single list any claim count leads back to it.
  EXPECT_EQ(setting.GetDirtyLevelFinishRewards(), (std::vector<Product>{Product(Quantity::Diamond, 7)}));

  // With no lists there is nothing to rotate through, so the call returns an empty reward and logs
  // it.
  setting.starAcquiredRewards.clear();
  EXPECT_TRUE(setting.GetDirtyStarAcquiredRewards().empty());
  EXPECT_TRUE(log().Contains("no star reward list"));
}

TEST_F(SettingTest, PicturesByTypeAndKeyAndTheMissingOnesReported) {
  auto car = std::make_shared<engine::Sprite>("car", 64.0f, 64.0f);
  auto bin = std::make_shared<engine::Sprite>("bin", 64.0f, 64.0f);
  CurrentGameSetting setting;
  // An entry pairs a type with a list of pictures indexed by key, and a type may appear more than
  // once. The first entry is empty, so key 1 of that type is found in the third.
  setting.avatars = {{static_cast<int>(ObjectType::TrashBin), {}},
                     {static_cast<int>(ObjectType::Car), {car}},
                     {static_cast<int>(ObjectType::TrashBin), {nullptr, bin}}};
  // The colour, 5 here, plays no part in the lookup.
  EXPECT_EQ(setting.FindAvatar(ObjectKey(ObjectType::Car, 0, 5)), car);
  EXPECT_EQ(setting.FindAvatar(ObjectKey(ObjectType::TrashBin, 1, 0)), bin) << "a list too short is passed over";
  EXPECT_EQ(setting.FindAvatar(ObjectKey(ObjectType::Car, 1, 0)), nullptr);
  setting.Validate();
  // The null picture is the one error: neither the empty list nor the failed lookup above logs
  // any.
  EXPECT_EQ(log().Messages(engine::LogType::Error), (std::vector<std::string>{"null on 2/0"}));
}

TEST_F(SettingTest, MiniModePicksAnyLevelOfItsListAndNoneFromAnEmptyOne) {
  LevelDatabase database;
  MoreGameSetting mini;
  EXPECT_FALSE(mini.GetLevel(0)) << "no list";
  mini.movingLevelDatabase = engine::Ref<LevelDatabase>(&database);
  EXPECT_FALSE(mini.GetLevel(0));
  // Both misses are reported, the one without a database and the one with an empty database.
  EXPECT_EQ(log().Count("no mini mode level"), 2);
  for (int i = 0; i < 3; ++i) {
    Level level;
    level.id = 10 + i;
    database.levels.push_back(level);
  }
  std::set<int> ids;
  // The argument stays 0 throughout, so the variety comes from the random pick. Missing one of
  // three levels in 100 picks is practically impossible.
  for (int i = 0; i < 100; ++i) ids.insert(mini.GetLevel(0)->id);
  EXPECT_EQ(ids, (std::set<int>{10, 11, 12}));
}

TEST(AnimationTimeSettings, TotalTimesAndTheStoredFields) {
  MoveScaleSetting setting;
  EXPECT_FLOAT_EQ(setting.TotalTime(), 1.0f) << "defaults: no delay, one second each";
  setting.move.delay = 0.5f;
  // The scale takes 0.25 + 2 = 2.25 seconds against 0.5 + 1 = 1.5 for the move. Both run at once,
  // so the total is the maximum and not the sum.
  setting.scale = {engine::AnimationCurve(), 0.25f, 2.0f};
  EXPECT_FLOAT_EQ(setting.move.TotalTime(), 1.5f);
  EXPECT_FLOAT_EQ(setting.TotalTime(), 2.25f) << "the longer of the move and the scale";
  EXPECT_FLOAT_EQ(setting.move.curve.Evaluate(0.5f), 0.5f) << "the default curve eases from (0, 0) to (1, 1)";

  const std::optional<MoveScaleSetting> back = engine::TryParse<MoveScaleSetting>(engine::ToJsonText(setting));
  ASSERT_TRUE(back.has_value());
  EXPECT_FLOAT_EQ(back->TotalTime(), 2.25f);
  // This field was never set here, so its default has to survive the round trip through JSON.
  EXPECT_FLOAT_EQ(back->scaleTo, 1.1f);

  const QueueMoveSetting queue;
  EXPECT_EQ(queue.ease, 21);
  EXPECT_FLOAT_EQ(queue.startSyncDistance, 0.1f);
  // Comparing the whole text fixes the field names and their order, which stored assets depend on.
  EXPECT_EQ(engine::ToJsonText(QueueRotateSetting{}), R"({"active":false,"time":1.0})");
}

}  // namespace
}  // namespace Mobrix
