// Trade: spent once and claimed once, affordability tested again at the spend, records posted once, logs kept by
// the constructor forms.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/shop/Trade.h"
#include "tests/services/model/EconomyFixture.h"

namespace tovan {
namespace {

using TradeTest = testkit::EconomyFixture;

// Takes trades from construction through Spend to Claim and compares the player's balances, the
// error log and the lines that the fixture's hook writes to calls. A trade is made from prices,
// products and two optional logs, first the earn log and then the spend log. Spend has to succeed
// before Claim gives anything, and the first Spend posts the trade's record even when it fails.
// The Log helper makes active logs; an item type of 0 makes one that counts as unset.
TradeLog Log(const char* currency, int itemType = 4) {
  TradeLog log;
  log.active = true;
  log.virtualCurrencyName = currency;
  log.itemType = itemType;
  return log;
}

TEST_F(TradeTest, SpentOnceClaimedOnceLoggedOnce) {
  Player().gold.SetValue(100);
  Trade trade(Product(Quantity::Gold, 80), std::vector<Product>{Product(Quantity::Item, 2, 5, 0, 0)}, Log("coin"),
              Log("gold"));
  // The booster name goes into the record, and the first Spend posts that record, so the name has
  // to be set before it.
  trade.SetBoosterLog("magnet");
  EXPECT_TRUE(trade.IsAffordable());
  EXPECT_FALSE(trade.Claim()) << "nothing to claim before the spend";
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"not spent yet to claim"});
  EXPECT_TRUE(calls.empty());

  // Clearing here lets the next check list exactly the errors of the two spends.
  log().Clear();
  EXPECT_TRUE(trade.Spend());
  EXPECT_EQ(Player().gold.Value(), 20);
  EXPECT_EQ(Player().achievementData[1], 80) << "spends count toward SpendGold";
  EXPECT_FALSE(trade.Spend());
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"It's not affordable to spendOn"});
  EXPECT_EQ(Player().gold.Value(), 20);

  const std::optional<std::vector<ClaimedProduct>> claimed = trade.Claim();
  ASSERT_TRUE(claimed);
  ASSERT_EQ(claimed->size(), 1u);
  // The product's index picks the item slot: slot 5 receives the amount, 2.
  EXPECT_EQ(Player().items[5], 2);
  EXPECT_FALSE(trade.Claim()) << "a second claim gives nothing";
  EXPECT_EQ(Player().items[5], 2);
  // Two spends and three claims leave a single record.
  EXPECT_EQ(calls, std::vector<std::string>{"log booster magnet earn coin spend gold"});
  EXPECT_TRUE(trade.Spent());
  EXPECT_TRUE(trade.Claimed());
}

TEST_F(TradeTest, ABalanceThatDroppedSinceTheTradeWasMadeFailsTheSpend) {
  Player().gold.SetValue(100);
  Trade trade(Product(Quantity::Gold, 80), Product(Quantity::Diamond, 1), Log("gem"), Log("gold"));
  ASSERT_TRUE(trade.IsAffordable());
  // The trade was affordable when made, so only a fresh test inside Spend can catch this drop.
  Player().gold.SetValue(50);
  EXPECT_FALSE(trade.Spend());
  EXPECT_EQ(Player().gold.Value(), 50) << "a spend never leaves a negative balance";
  EXPECT_FALSE(trade.IsAffordable());
  ASSERT_TRUE(trade.NotEnough());
  // The whole price of 80 is listed, not the 30 gold that are missing.
  EXPECT_EQ(*trade.NotEnough(), std::vector<Product>{Product(Quantity::Gold, 80)});
  EXPECT_EQ(calls, std::vector<std::string>{"log earn gem spend gold"}) << "the first spend posts, failed or not";
  EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"It's not affordable to spendOn"});

  // A failed spend does not use the trade up: with 90 gold the same object spends its 80 and
  // leaves 10.
  Player().gold.SetValue(90);
  EXPECT_TRUE(trade.Spend()) << "affordable again";
  EXPECT_EQ(Player().gold.Value(), 10);
  EXPECT_EQ(calls, std::vector<std::string>{"log earn gem spend gold"}) << "posted once";
}

TEST_F(TradeTest, AFreeTradeIsAlwaysAffordable) {
  // A negative balance would fail a comparison even with a price of zero, so this shows that a
  // free price does not depend on the gold held.
  Player().gold.SetValue(-5);
  Trade trade(Product::Free(), Product(Quantity::Gold, 10));
  EXPECT_TRUE(trade.IsAffordable());
  EXPECT_TRUE(trade.Spend());
  EXPECT_EQ(Player().gold.Value(), -5);
  ASSERT_TRUE(trade.Claim());
  EXPECT_EQ(Player().gold.Value(), 5);
  // A trade without logs is still posted, as the bare word "log".
  EXPECT_EQ(calls, std::vector<std::string>{"log"});
}

TEST_F(TradeTest, TheUnaffordablePricesInOrder) {
  Player().gold.SetValue(10);
  // Exactly enough counts as affordable: 10 gold pay for 10, so gold is missing from the result.
  // The other prices keep their order, and a subscription is listed although its amount is 0.
  const std::vector<Product> prices{Product(Quantity::Diamond, 1), Product(Quantity::Gold, 10),
                                    Product(Quantity::Energy, 2), Product(Quantity::Subscription, 0)};
  Trade trade(prices, Product(Quantity::Item, 1));
  ASSERT_TRUE(trade.NotEnough());
  EXPECT_EQ(*trade.NotEnough(), (std::vector<Product>{Product(Quantity::Diamond, 1), Product(Quantity::Energy, 2),
                                                      Product(Quantity::Subscription, 0)}));
  EXPECT_TRUE(Trade(std::vector<Product>{}, Product(Quantity::Gold, 1)).IsAffordable()) << "no prices";
}

TEST_F(TradeTest, LogsAndMultiByConstructor) {
  // This log is active and has a currency; the item type of 0 alone makes it unset.
  const TradeLog unset = Log("coin", 0);
  const std::vector<Product> two{Product(Quantity::Gold, 1), Product(Quantity::Diamond, 1)};
  // Lists on both sides keep whatever logs they are given. The other forms used here drop an unset
  // log, so switching between constructors can change what is posted.
  EXPECT_TRUE(Trade(std::vector<Product>{}, two, unset, unset).EarnLog()) << "the list form keeps its logs";
  EXPECT_TRUE(Trade(std::vector<Product>{}, two).IsMulti());
  EXPECT_FALSE(Trade(std::vector<Product>{}, Product(Quantity::Gold, 1), unset, unset).EarnLog())
      << "an unset log is dropped";
  EXPECT_FALSE(Trade(Product::Free(), Product(Quantity::Gold, 1), unset).EarnLog());
  EXPECT_FALSE(Trade(Product::Free(), two, unset).EarnLog());
  EXPECT_TRUE(Trade(Product::Free(), two, Log("coin")).EarnLog());
  // Multi depends on the number of products: two make it true, a list of one does not, and several
  // prices with one product do not either.
  EXPECT_TRUE(Trade(Product::Free(), two).IsMulti());
  EXPECT_FALSE(Trade(Product::Free(), std::vector<Product>{Product(Quantity::Gold, 1)}).IsMulti());
  EXPECT_FALSE(Trade(two, Product(Quantity::Gold, 1)).IsMulti());

  Trade trade(Product(Quantity::Gold, 0), Product(Quantity::Item, 1));
  EXPECT_EQ(trade.Price(), Product(Quantity::Gold, 0));
  EXPECT_EQ(trade.Product(), Product(Quantity::Item, 1));
  // Overriding with an empty value leaves the trade without a product.
  trade.OverrideProduct({});
  EXPECT_FALSE(trade.Product());
}

TEST_F(TradeTest, AnExchangeFromTheEditor) {
  Player().GetCustomProperty(0).SetValue(3);
  TradeData data;
  data.price = Product(Quantity::CustomProperty, 1, 0, 0, 0);
  data.returnProduct = Product(Quantity::Gold, 100);
  data.spendOn = Log("booster");
  data.earnFrom = Log("gold");
  data.boosterName = "undo";
  // GetTrade carries over price, product, both logs and the booster name. The trade starts neither
  // spent nor claimed.
  Trade trade = data.GetTrade();
  EXPECT_FALSE(trade.Spent());
  EXPECT_FALSE(trade.Claimed());
  EXPECT_EQ(trade.BoosterName(), "undo");
  ASSERT_TRUE(trade.Spend());
  ASSERT_TRUE(trade.Claim());
  // The price names property 0 by its index and takes 1 from it: 3 becomes 2.
  EXPECT_EQ(Player().GetCustomProperty(0).Value(), 2);
  EXPECT_EQ(Player().gold.Value(), 100);
  EXPECT_EQ(calls, std::vector<std::string>{"log booster undo earn gold spend booster"});
  // The stored name is "return", which differs from the member's name, so data from the editor
  // depends on this key.
  EXPECT_NE(engine::ToJsonText(data).find(R"("return":{"quantity":0,"amount":100)"), std::string::npos);
}

}  // namespace
}  // namespace tovan
