// Shop prices, items and the catalogue: stock limits by day, week and lifetime on a simulated calendar, price texts,
// effective prices, product lists, trade logs, the spend of an item and the catalogue lookups.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/shop/ShopDatabase.h"
#include "kernel/shop/ShopPrice.h"
#include "platform/core/Clock.h"
#include "tests/services/model/EconomyFixture.h"

namespace tovan {
namespace {

using engine::DateTime;
using engine::Vector2Int;
using ShopTest = testkit::EconomyFixture;

// Checks shop prices, whole items and the catalogue's lookups against the player data of the
// fixture's kernel. The Price and Item helpers build the records, Buy raises a counter through the
// player data, and the tests read IsInStock and GetProgress back. The counters live in the saved
// data, not in the price, so one const price goes in and out of stock as purchases and dates
// change. Tests that cross a date set the clock first and then call CheckNewDay or relaunch,
// saving beforehand whatever has to survive the relaunch.
ShopPrice Price(StockType type, int stock, int key = 7) {
  return ShopPrice(Product(Quantity::Gold, 250), ShopStock{key, type, stock});
}

/// One purchase as the shop views make it: the stock counter rises by one.
void Buy(const ShopPrice& price) { testkit::EconomyFixture::Player().FillShopPriceStock(price); }

TEST(ShopPrice, AProductBecomesAPriceUnderItsStock) {
  const Product source(Quantity::Item, 3, 2, 7, 8);
  const ShopPrice price = source.ToShopPrice(ShopStock{12, StockType::Daily, 3});
  // The comparison goes through the base type, so it covers the product part alone; the stock is
  // checked field by field below.
  EXPECT_EQ(static_cast<const Product&>(price), source);
  EXPECT_EQ(price.priceKey.key, 12);
  EXPECT_EQ(price.priceKey.stockType, StockType::Daily);
}

TEST(ShopPrice, StoredAsItsProductThenItsStock) {
  // The constructor takes the index before the two parameters, while the stored form writes it
  // after them: 1, 2, 3 here become index 1, parameter 2 and parameter2 3.
  const ShopPrice price(Product(Quantity::Diamond, 5, 1, 2, 3), ShopStock{4, StockType::Weekly, 1});
  // Enum values are stored as numbers, Diamond as 1 and Weekly as 5, so renumbering either enum
  // would change the meaning of data already saved.
  EXPECT_EQ(engine::ToJsonText(price), R"({"quantity":1,"amount":5,"parameter":2,"parameter2":3,"index":1,)"
                                       R"("priceKey":{"key":4,"stockType":5,"stock":1}})");
  EXPECT_EQ(engine::TryParse<ShopPrice>(engine::ToJsonText(price))->priceKey.stockType, StockType::Weekly);
}

TEST_F(ShopTest, ADailyLimitComesBackTheNextDay) {
  const ShopPrice daily = Price(StockType::Daily, 3);
  Buy(daily);
  Buy(daily);
  // Two of three are used, so one purchase is left; the third one reaches the limit and closes the
  // price.
  EXPECT_TRUE(daily.IsInStock());
  Buy(daily);
  EXPECT_FALSE(daily.IsInStock());
  // Progress is the pair of used count and limit, in that order.
  EXPECT_EQ(daily.GetProgress(), Vector2Int(3, 3));
  Daily().CheckNewDay();
  EXPECT_FALSE(daily.IsInStock()) << "the same day";
  // The first second of the new date is enough. CheckNewDay on the old date, just above, must
  // leave the counter alone.
  engine::Clock::SetNow(DateTime(2026, 3, 11, 0, 0, 1));
  Daily().CheckNewDay();
  EXPECT_TRUE(daily.IsInStock());
  EXPECT_EQ(daily.GetProgress(), Vector2Int(0, 3));
}

TEST_F(ShopTest, AWeeklyLimitLastsTheWeekAcrossLaunches) {
  const ShopPrice weekly = Price(StockType::Weekly, 1);
  Buy(weekly);
  EXPECT_EQ(weekly.GetProgress(), Vector2Int(1, 1));
  EXPECT_FALSE(weekly.IsInStock());
  // The relaunch builds the kernel again, so the counter can only come back from what was stored
  // before it.
  Daily().Save();

  engine::Clock::SetNow(DateTime(2026, 3, 13, 9, 0, 0));
  RelaunchWithKernel();
  EXPECT_FALSE(weekly.IsInStock()) << "a new day, the same week";
  // 13 March 2026 is a Friday and 15 March a Sunday, so the limit is already open again on Sunday
  // rather than on the Monday after.
  engine::Clock::SetNow(DateTime(2026, 3, 15, 9, 0, 0));
  RelaunchWithKernel();
  EXPECT_TRUE(weekly.IsInStock());
}

TEST_F(ShopTest, ALifetimeLimitNeverResets) {
  const ShopPrice lifetime = Price(StockType::LifeTime, 1);
  Buy(lifetime);
  // The lifetime count has to outlive the relaunch, which is why the player data is saved before
  // it.
  Player().Save();
  engine::Clock::SetNow(DateTime(2026, 4, 20, 9, 0, 0));
  RelaunchWithKernel();
  // Day, week and month have all changed by now, and even the day check leaves this count at 1 of
  // 1.
  Daily().CheckNewDay();
  EXPECT_FALSE(lifetime.IsInStock());
  EXPECT_EQ(lifetime.GetProgress(), Vector2Int(1, 1));
}

TEST_F(ShopTest, PricesWithoutACounter) {
  const ShopPrice none = Price(StockType::None, 2);
  // Five purchases against a stock of 2: with StockType::None nothing is counted, so progress
  // stays at 0 and the stock number does not limit anything.
  for (int i = 0; i < 5; ++i) Buy(none);
  EXPECT_TRUE(none.IsInStock());
  EXPECT_EQ(none.GetProgress(), Vector2Int(0, 2));
  EXPECT_FALSE(Price(StockType::Daily, 0).IsInStock()) << "a stock of 0 is out of stock from the start";
  // Custom and Subscription have no counter to read. Asking for their stock or progress throws
  // instead of giving an answer, so callers have to sort these types out first.
  EXPECT_THROW(Price(StockType::Custom, 1).IsInStock(), std::out_of_range);
  EXPECT_THROW(Price(StockType::Subscription, 1).GetProgress(), std::out_of_range);
}

TEST_F(ShopTest, PriceTexts) {
  EXPECT_EQ(Price(StockType::None, 0).GetPriceText(), "250");
  ShopPrice store(Product(Quantity::IapBuying, 199), ShopStock{1, StockType::None, 0});
  EXPECT_EQ(store.GetPriceText(), "") << "no purchase service, no store price";
  // The hook receives the price key and not the amount: key 1 gives 1 * 1.99, "1.99 $", while the
  // amount of 199 plays no part in the text.
  GameHooks::Current().getPriceText = [](int key) { return engine::Format("{0:N2} $", key * 1.99); };
  EXPECT_EQ(store.GetPriceText(), "1.99 $");
}

TEST_F(ShopTest, PricePictures) {
  RewardGameAsset gold;
  gold.quantity = Quantity::Gold;
  gold.randomSprite = "gold_pile";
  gold.sprites = {"gold_0", "gold_1"};
  // The assets can be filled in after SetUp because the kernel was given a pointer to this same
  // database.
  graphics->rewardGameAssets = {gold};
  EXPECT_EQ(ShopPrice(Product(Quantity::Gold, 1, 1, 0, 0), {}).GetImageSprite(), "gold_1");
  // An index of -1 selects no entry of sprites, and the picture falls back to randomSprite.
  EXPECT_EQ(ShopPrice(Product(Quantity::Gold, 1, -1, 0, 0), {}).GetImageSprite(), "gold_pile");
}

// An item with two products, one extra product and every log switched on. The texts and numbers of
// the logs differ from each other, so a log filled from the wrong settings shows up in the tests.
ShopItem Item(int key, Product price) {
  ShopItem item;
  item.price = ShopPrice(price, ShopStock{key, StockType::None, 0});
  item.products = {Product(Quantity::Diamond, 50), Product(Quantity::Item, 1, 2, 0, 0)};
  item.extraProducts = {Product(Quantity::Gold, 5)};
  item.log.placement = 1;
  item.log.earnVirtualCurrencyName = "gem";
  item.log.spendVirtualCurrencyName = "gold";
  item.log.earnFromLog = {true, 5, "pack"};
  item.log.spendOnLog = {true, 4, "coins"};
  item.log.earnFromAdsLog = {true, "shop_ads", "pack_ads"};
  item.log.earnFromIapLog = {true};
  return item;
}

TEST_F(ShopTest, TheEffectivePriceOfACustomProduct) {
  const ShopItem item = Item(4, Product(Quantity::CustomProduct, 1, 0, 0, 0));
  // Without a hook the stored price comes back as it is, and an error naming the item's key is
  // logged.
  EXPECT_EQ(item.Price().quantity, Quantity::CustomProduct);
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            std::vector<std::string>{"tovan : no game controller prices the custom product of shop item 4"});
  // The stored price has index 0, so this hook turns it into Free; the 999 gold would show that a
  // wrong index was passed.
  GameHooks::Current().getCustomProduct = [](const Product& price) {
    return price.index <= 1 ? Product::Free() : Product(Quantity::Gold, 999);
  };
  const ShopPrice effective = item.Price();
  EXPECT_EQ(effective.quantity, Quantity::Free);
  // The hook returns a bare product, and Price() puts it under the item's own stock, so key 4 is
  // kept.
  EXPECT_EQ(effective.priceKey.key, 4);
  // The stored kind stays readable even when the effective price is another one.
  EXPECT_EQ(item.OriginalPriceQuantity(), Quantity::CustomProduct);
  EXPECT_TRUE(Player().IsAffordable(effective));
  EXPECT_TRUE(item.IsInStock());
}

TEST_F(ShopTest, ProductListsAndLogs) {
  ShopItem item = Item(100, Product(Quantity::Gold, 300));
  EXPECT_EQ(item.Key(), 100);
  EXPECT_EQ(item.Product(), Product(Quantity::Diamond, 50));
  EXPECT_EQ(item.GetAdsProducts(), item.products) << "no ads products: the products";
  EXPECT_EQ(item.GetProductsWithExtra(),
            (std::vector<Product>{Product(Quantity::Diamond, 50), Product(Quantity::Item, 1, 2, 0, 0),
                                  Product(Quantity::Gold, 5)}));

  const TradeLog earn = item.EarnFromLog();
  EXPECT_TRUE(earn.active);
  EXPECT_EQ(earn.placement, 1);
  EXPECT_EQ(earn.virtualCurrencyName, "gem");
  // The amount is that of the first product, 50 diamonds; the second product and the extra one do
  // not add to it.
  EXPECT_EQ(earn.amount, 50.0);
  EXPECT_EQ(earn.itemType, 5);
  EXPECT_EQ(earn.itemId, "pack");
  const TradeLogAds ads = item.EarnFromAdsLog();
  EXPECT_EQ(ads.amount, 50.0);
  // The ads settings hold no item type, yet the log carries 1. A store purchase gets 2 further
  // down.
  EXPECT_EQ(ads.itemType, 1);
  EXPECT_EQ(ads.itemId, "pack_ads");
  EXPECT_EQ(ads.adsLog, "shop_ads");
  // Once ads products are set they replace the ordinary ones, and the logged amount follows: 20
  // instead of 50.
  item.adsProducts = {Product(Quantity::Diamond, 20)};
  EXPECT_EQ(item.EarnFromAdsLog().amount, 20.0);
  const TradeLog spend = item.SpendOnLog();
  EXPECT_EQ(spend.amount, 300.0);
  EXPECT_EQ(spend.virtualCurrencyName, "gold");
  EXPECT_EQ(spend.itemType, 4);
  EXPECT_EQ(spend.itemId, "coins");

  StoreProductDescriptor row;
  // The row's key must equal the item's key. Through it the log of a store purchase names the
  // store product id in place of "pack".
  row.key = 100;
  row.storeProductId = "com.tovan.starter";
  shop->storeProductDescriptors = {row};
  const ShopItem store = Item(100, Product(Quantity::IapBuying, 1));
  const TradeLog iap = store.EarnFromLog();
  EXPECT_EQ(iap.itemType, 2);
  EXPECT_EQ(iap.itemId, "com.tovan.starter");
  EXPECT_TRUE(iap.active);
}

TEST_F(ShopTest, SpendingAnItemTakesItsStoredPrice) {
  Player().gold.SetValue(500);
  const ShopItem item = Item(20, Product(Quantity::Gold, 300));
  item.Spend();
  EXPECT_EQ(Player().gold.Value(), 200);
  // The 300 gold spent is also added to the achievement counter at index 1.
  EXPECT_EQ(Player().achievementData[1], 300);
  EXPECT_EQ(calls, std::vector<std::string>{"shop item 20 for 300"});
}

TEST_F(ShopTest, CatalogueLookups) {
  shop->shopItems = {Item(3, Product(Quantity::Gold, 1)), Item(3, Product(Quantity::Gold, 2)),
                     Item(4, Product(Quantity::Gold, 3))};
  Offer offer;
  offer.key = 4;
  shop->offers = {offer};
  AdsItem ads;
  ads.key = 1;
  shop->adsItems = {ads};
  SubscriptionItem vip;
  vip.key = 0;
  vip.rewards = {Product(Quantity::Diamond, 30)};
  vip.log.amount = 1;
  shop->subscriptionItems = {vip};
  shop->rewards = {Product(Quantity::Gold, 9)};

  ASSERT_NE(shop->GetShopItem(3), nullptr);
  EXPECT_EQ(shop->GetShopItem(3)->price.amount, 1) << "the first of two items with one key";
  EXPECT_EQ(shop->GetShopItem(5), nullptr);
  // The lookups return pointers into the catalogue's own vectors, so they go stale when such a
  // vector is reassigned or grows.
  EXPECT_EQ(shop->GetOffer(4), &shop->offers[0]);
  EXPECT_EQ(shop->GetAdsItem(1), &shop->adsItems[0]);
  EXPECT_EQ(shop->GetSubscriptionItem(0), &shop->subscriptionItems[0]);
  EXPECT_EQ(shop->GetDescriptor(0), nullptr);
  // Rewards are found by position, not by key. A position outside the list, negative ones
  // included, gives null and an error, while the misses for an item and a descriptor above log no
  // error.
  EXPECT_EQ(*shop->GetReward(0), Product(Quantity::Gold, 9));
  EXPECT_EQ(shop->GetReward(1), nullptr);
  EXPECT_EQ(shop->GetReward(-1), nullptr);
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"not found reward 1", "not found reward -1"}));
  // By default the amount comes from the reward, 30 diamonds; with the switch off it is the log's
  // own amount, 1.
  EXPECT_EQ(vip.Log().amount, 30.0);
  vip.useAmountFromReward = false;
  EXPECT_EQ(vip.Log().amount, 1.0);
  EXPECT_EQ(shop->CheckValues(), "");
}

TEST(ShopDatabase, TheCatalogueStoredForm) {
  ShopDatabase catalogue;
  catalogue.shopItems = {ShopItem{}};
  ShopDatabase read;
  ASSERT_TRUE(engine::FromJson(read, engine::ToJson(catalogue)));
  // The two catalogues are compared by their text, so a field lost on the way in would show as a
  // difference.
  EXPECT_EQ(engine::ToJsonText(read), engine::ToJsonText(catalogue));
  // Zero values are written out too: a default item still stores all three stock fields.
  EXPECT_NE(engine::ToJsonText(catalogue).find(R"("priceKey":{"key":0,"stockType":0,"stock":0})"), std::string::npos);
}

}  // namespace
}  // namespace tovan
