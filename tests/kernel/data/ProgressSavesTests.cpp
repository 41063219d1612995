// ProgressSaves: a grant, spend or stock change on a live record reaches its file by the end of the frame, once per
// frame, never from a copy, and under the ignore-save switch only when the switch is lifted.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "economy/model/ShopPrice.h"
#include "kernel/data/ProgressSaves.h"
#include "kernel/data/RecordFile.h"
#include "tests/kernel/data/RecordsFixture.h"

namespace tovan {
namespace {

class ProgressSavesTest : public testkit::RecordsFixture {
 protected:
  /// Runs `change` inside the next frame, as the game does.
  void InFrame(std::function<void()> change) {
    world().timers().Schedule(engine::TimerClock::Unscaled, 0.0f, std::move(change));
    Step();
  }
  static int SavedGold() {
    const auto saved = RecordFile::Read<ReactivePlayerData>(ReactivePlayerData::FilePath());
    return saved ? saved->gold.Value() : -1;
  }
};

TEST_F(ProgressSavesTest, AGrantBetweenFramesIsWrittenAtOnce) {
  Player().Claim(Product(Quantity::Gold, 25));
  EXPECT_EQ(SavedGold(), 25);
  Player().Claim(Product(Quantity::Gold, -5));
  EXPECT_EQ(SavedGold(), 20) << "a spend is written too";
}

TEST_F(ProgressSavesTest, TheChangesOfOneFrameAreWrittenOnceAtItsEnd) {
  Player();
  const int before = log().Count("SaveReactivePlayerData");
  InFrame([] {
    Player().Claim(Product(Quantity::Gold, 10));
    Player().Claim(Product(Quantity::Diamond, 2));
    Player().Claim(Product(Quantity::Gold, 5));
    // Still inside the frame: the file waits for its end.
    EXPECT_EQ(SavedGold(), -1);
  });
  EXPECT_EQ(log().Count("SaveReactivePlayerData") - before, 1);
  EXPECT_EQ(SavedGold(), 15);
  RunFrames(3);
  EXPECT_EQ(log().Count("SaveReactivePlayerData") - before, 1) << "frames without a change write nothing";
}

TEST_F(ProgressSavesTest, AClaimOnACopyOfTheRecordWritesNothing) {
  Player().Claim(Product(Quantity::Gold, 7));
  ReactivePlayerData copy;
  copy.Claim(Product(Quantity::Gold, 1000));
  EXPECT_EQ(SavedGold(), 7);
}

TEST_F(ProgressSavesTest, UnderTheIgnoreSaveSwitchTheFileWaitsForTheSwitchToBeLifted) {
  Player().Claim(Product(Quantity::Gold, 3));
  ReactivePlayerData::IgnoreSaveUntilTurnOn();
  Player().Claim(Product(Quantity::Gold, 40));
  EXPECT_EQ(SavedGold(), 3);
  Player().CheckAndTurnOnSave();
  EXPECT_EQ(SavedGold(), 43);
  EXPECT_FALSE(ReactivePlayerData::IsIgnoringSave());
}

TEST_F(ProgressSavesTest, AStockCounterIsWrittenToTheRecordThatKeepsIt) {
  struct Case {
    StockType stock;
    std::string file;
  };
  for (const Case& c : {Case{StockType::Daily, ReactivePlayerDailyData::FilePath()},
                        Case{StockType::Weekly, ReactivePlayerWeeklyData::FilePath()},
                        Case{StockType::LifeTime, ReactivePlayerData::FilePath()}}) {
    ShopPrice price;
    price.priceKey.stockType = c.stock;
    price.priceKey.key = 9;
    InFrame([&] { Player().FillShopPriceStock(price, 4); });
    EXPECT_NE(FileText(c.file).find(R"("keys":[9],"items":[4])"), std::string::npos)
        << engine::EnumName(c.stock) << ": " << FileText(c.file);
  }
}

}  // namespace
}  // namespace tovan
