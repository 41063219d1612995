// TovanDataHelper: the reward pre-save writes the outcome of a trade from a copy of the player record, counts no
// quest a second time, skips day-record products, and sets the save switch only when the file was written.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ProgressSaves.h"
#include "kernel/data/TovanDataHelper.h"
#include "kernel/shop/Trade.h"
#include "tests/services/kernel/data/RecordsFixture.h"

namespace tovan {
namespace {

using PreSaveTest = testkit::RecordsFixture;

TEST_F(PreSaveTest, TheFileHoldsTheTradeAndSpendGoldRisesOnce) {
  Player().gold.SetValue(100);
  Daily();
  Trade trade(Product(Quantity::Gold, 40), std::vector<Product>{Product(Quantity::Item, 3, 2, 0, 0),
                                                                Product(Quantity::CustomDailyProperty, 1, 0, 0, 0)});
  const std::optional<std::uint64_t> ahead =
      TovanDataHelper::JsonPreSavePlayerDataSpendClaim(trade.Prices(), trade.Products());
  ASSERT_TRUE(ahead);
  EXPECT_TRUE(ReactivePlayerData::IsIgnoringSave());
  const std::string preSaved = FileText(ReactivePlayerData::FilePath());
  EXPECT_NE(preSaved.find(R"("gold":{"value":60})"), std::string::npos);
  EXPECT_NE(preSaved.find(R"("items":{"keys":[2],"items":[3]})"), std::string::npos);
  EXPECT_EQ(Player().gold.Value(), 100) << "the live record is not touched";
  EXPECT_EQ(Player().achievementData[1], 0);
  EXPECT_EQ(Daily().GetCustomProperty(0).Value(), 0) << "day-record products are left to the live claim";

  // The live trade runs under the switch and settles the write-ahead, then saving is turned back on.
  ASSERT_TRUE(trade.Spend());
  ASSERT_TRUE(trade.Claim());
  EXPECT_FALSE(Player().Save());
  ProgressSaves::Settle(*ahead);
  EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), preSaved);
  Player().CheckAndTurnOnSave();
  EXPECT_EQ(Player().achievementData[1], 40) << "SpendGold counts the spend once";
  EXPECT_EQ(Daily().dailyQuestData[1], 40);
  EXPECT_EQ(Player().gold.Value(), 60);
  EXPECT_EQ(Daily().GetCustomProperty(0).Value(), 1);
  RelaunchWithKernel();
  EXPECT_EQ(Player().gold.Value(), 60);
  EXPECT_EQ(Player().items[2], 3);
}

TEST_F(PreSaveTest, APreSaveThatCannotWriteLeavesTheFileAndTheSwitch) {
  Player().gold.SetValue(100);
  ASSERT_TRUE(Player().Save());
  const std::string before = FileText(ReactivePlayerData::FilePath());
  BlockJournal();
  const std::vector<Product> spends{Product(Quantity::Gold, 10)};
  EXPECT_FALSE(TovanDataHelper::JsonPreSavePlayerDataSpendClaim(spends, {}));
  EXPECT_FALSE(ReactivePlayerData::IsIgnoringSave());
  EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), before);
  EXPECT_FALSE(log().Problems().empty());
}

// The record a reward is applied to is kept from one write-ahead to the next: nothing of what the live record held
// at the first may be left in the second.
TEST_F(PreSaveTest, EachWriteAheadWritesTheLiveRecordAsItIsThenWithNothingLeftOfAnEarlierOne) {
  Player().items.Set(2, 3);
  Player().navigationChecker = {1, 2, 3};
  const std::uint64_t first = ProgressSaves::WriteAhead([](ReactivePlayerData& copy) { AddTo(copy.gold, 10); });
  EXPECT_NE(FileText(ReactivePlayerData::FilePath()).find(R"("items":{"keys":[2],"items":[3]})"), std::string::npos);
  ProgressSaves::Settle(first);
  Player().items.ClearDict();
  Player().navigationChecker.clear();
  const std::uint64_t second = ProgressSaves::WriteAhead([](ReactivePlayerData& copy) { AddTo(copy.gem, 1); });
  const std::string preSaved = FileText(ReactivePlayerData::FilePath());
  // The display claims the reward into the live record: its own save is the text written ahead.
  ProgressSaves::Settle(second);
  AddTo(Player().gem, 1);
  ASSERT_TRUE(Player().Save());
  EXPECT_EQ(FileText(ReactivePlayerData::FilePath()), preSaved);
  EXPECT_EQ(preSaved.find(R"("keys":[2])"), std::string::npos);
}

TEST_F(PreSaveTest, AHeldSaveIsNotOverwrittenByALaterPreSave) {
  ReactivePlayerData::IgnoreSaveUntilTurnOn();
  const std::vector<Product> claims{Product(Quantity::Gold, 10)};
  EXPECT_FALSE(TovanDataHelper::JsonPreSavePlayerDataSpendClaim({}, claims));
  EXPECT_FALSE(engine::Files::Exists(ReactivePlayerData::FilePath()));
}

}  // namespace
}  // namespace tovan
