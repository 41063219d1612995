// Offers on a manual clock and calendar: the show-rate draw, activation once a day with its trimmed end (kept across a
// relaunch), the readiness rules and the active test.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Clock.h"
#include "tests/services/model/EconomyFixture.h"

namespace tovan {
namespace {

using engine::DateTime;

// Checks when an offer may be shown, when it ends and whether it is still active. SetUp puts one
// shop item and one offer under the same key into the shop; tests then alter that offer, move the
// clock and set flags in the player, daily and session records. ActiveOffer writes the end time to
// the player record, and IsOfferActive is judged against it together with the day's purchase flag
// and the item's stock.
class OfferTest : public testkit::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    ShopItem item;
    // The stock shares the offer's key and allows one purchase a day.
    item.price = ShopPrice(Product(Quantity::IapBuying, 1), ShopStock{kKey, StockType::Daily, 1});
    item.products = {Product(Quantity::Diamond, 100)};
    shop->shopItems = {item};
    offer.key = kKey;
    offer.countDownOffer = 86400;
    offer.countDownTrim = CountDownTrim::EndOfDay;
    offer.bonuses = {Product(Quantity::Gold, 50)};
    // The shop holds a copy, so later changes must go to shop->offers[0] to affect it, not to the
    // fixture's own offer.
    shop->offers = {offer};
    // A step of -1 means that no tutorial is running, which would otherwise hold offers back.
    Player().tutorialStep = -1;
  }
  /// The end the player record holds for the offer.
  static DateTime StoredEnd() { return DateTime(Offer::TimeTick()[kKey]); }

  static constexpr int kKey = 100;
  Offer offer;
};

TEST_F(OfferTest, TheShowRateDrawPassesOnTheDrawsAboveTheRefusedShare) {
  struct Case {
    float rate;
    int shows;
  };
  // Rate 1 refuses draw 0 and passes 1 to 99; rate 0.5 passes 51 to 99, which is 49 draws; rate 0
  // passes none.
  for (const Case& c : {Case{1.0f, 99}, Case{0.5f, 49}, Case{0.0f, 0}}) {
    int shows = 0;
    for (int r = 0; r < 100; ++r) shows += Offer::ShowsOnDraw(c.rate, r) ? 1 : 0;
    EXPECT_EQ(shows, c.shows) << "rate " << c.rate;
  }
  offer.displayRate = 0.0f;
  for (int i = 0; i < 300; ++i) ASSERT_FALSE(offer.RandomShowRate());
}

TEST_F(OfferTest, ADayLongCountdownTrimmedToTheEndOfDayRunsToTheComingMidnightAndActivatesOnceADay) {
  std::vector<int> activated;
  auto watch =
      SubjectController::OfferActivated().Subscribe([&activated](const int& key) { activated.push_back(key); });
  engine::Clock::SetNow(DateTime(2026, 3, 10, 15, 0, 0));
  shop->offers[0].ActiveOffer();
  // A day from 15:00 is 15:00 on the 11th, and trimming cuts that back to the midnight that opens
  // the 11th.
  EXPECT_EQ(StoredEnd(), DateTime(2026, 3, 11, 0, 0, 0));
  EXPECT_TRUE(shop->offers[0].IsOfferActive());

  engine::Clock::SetNow(DateTime(2026, 3, 10, 20, 0, 0));
  shop->offers[0].ActiveOffer();
  EXPECT_EQ(StoredEnd(), DateTime(2026, 3, 11, 0, 0, 0)) << "the second activation keeps the end";
  // The single entry shows that the second call on the same day did not announce the offer again.
  EXPECT_EQ(activated, std::vector<int>{kKey});

  // One second past the stored end.
  engine::Clock::SetNow(DateTime(2026, 3, 11, 0, 0, 1));
  Daily().CheckNewDay();
  EXPECT_FALSE(shop->offers[0].IsOfferActive());
  // The callback writes to a local vector by reference, so the subscription must end before the
  // vector does.
  watch.Dispose();
}

TEST_F(OfferTest, TheEndIsTrimmedByTheOffersRule) {
  struct Case {
    const char* name;
    int countDown;
    int trim;
    DateTime end;
    bool active;
  };
  // Tuesday 2026-03-10 at 15:00.
  const DateTime now(2026, 3, 10, 15, 0, 0);
  // Trimming cuts back to the start of the day or week. An hour from 15:00 is 16:00, whose day
  // began before now, so the end moves on to the next midnight. Two days reach 15:00 on the 12th
  // and are cut to its midnight, which is still ahead. A countdown of 0 is cut to today's midnight
  // and left there, already past.
  const std::vector<Case> cases = {
      {"untrimmed", 3600, 0, DateTime(2026, 3, 10, 16, 0, 0), true},
      {"an hour to the end of the day runs to the coming midnight", 3600, 1, DateTime(2026, 3, 11, 0, 0, 0), true},
      {"two days to the end of that day", 2 * 86400, 1, DateTime(2026, 3, 12, 0, 0, 0), true},
      {"to the end of the week: next Monday", 3600, 2, DateTime(2026, 3, 16, 0, 0, 0), true},
      {"a trim out of range is not trimmed", 3600, 7, DateTime(2026, 3, 10, 16, 0, 0), true},
      {"a countdown too small stays ended", 0, 1, DateTime(2026, 3, 10, 0, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Clock::SetNow(now);
    // Every case activates the same offer on the same day, so without clearing this flag the later
    // ones would keep the first case's end.
    Daily().offerChecker.Set(kKey, false);
    shop->offers[0].countDownOffer = c.countDown;
    shop->offers[0].countDownTrim = static_cast<CountDownTrim>(c.trim);
    shop->offers[0].ActiveOffer();
    EXPECT_EQ(StoredEnd(), c.end);
    EXPECT_EQ(shop->offers[0].IsOfferActive(), c.active);
  }
  // Both messages come from rows of the table: the trim of 7 and the countdown of 0.
  EXPECT_TRUE(log().Contains("countDownTrim 7 out of range"));
  EXPECT_TRUE(log().Contains("count down too small"));
}

TEST_F(OfferTest, AnActivatedOfferKeepsItsEndAcrossARelaunch) {
  engine::Clock::SetNow(DateTime(2026, 3, 10, 15, 0, 0));
  shop->offers[0].ActiveOffer();
  RunFrames(1);
  RelaunchWithKernel();
  EXPECT_EQ(StoredEnd(), DateTime(2026, 3, 11, 0, 0, 0));
  EXPECT_TRUE(shop->offers[0].IsOfferActive());
}

TEST_F(OfferTest, AnOfferIsNotActiveOnceBoughtTodayOrOutOfStock) {
  shop->offers[0].ActiveOffer();
  ASSERT_TRUE(shop->offers[0].IsOfferActive());
  Daily().offerBought.Set(kKey, true);
  EXPECT_FALSE(shop->offers[0].IsOfferActive());
  // Cleared again so that only the stock can make the next check fail.
  Daily().offerBought.Set(kKey, false);
  Player().FillShopPriceStock(shop->shopItems[0].price);
  EXPECT_FALSE(shop->offers[0].IsOfferActive()) << "the day's one purchase is made";
  // The products are still listed when the offer cannot be bought: the shop item's first, then the
  // offer's bonus.
  EXPECT_EQ(shop->offers[0].GetProducts(),
            (std::vector<Product>{Product(Quantity::Diamond, 100), Product(Quantity::Gold, 50)}));
}

TEST_F(OfferTest, APlayTimesOfferIsReadyFromTheSixthPlayWhenItsRuleSaysFive) {
  shop->offers[0].ruleEnum = OfferRuleEnum::PlayTimes;
  shop->offers[0].playTimes = 5;
  for (int plays = 0; plays <= 7; ++plays) {
    Player().playTimes = plays;
    // The comparison is strict: with a rule of 5, the fifth play is still too early.
    EXPECT_EQ(shop->offers[0].IsReadyToShowOnSession(), plays >= 6) << plays << " plays";
  }
}

TEST_F(OfferTest, EachGateOfTheSessionCheckHoldsTheOfferBack) {
  Offer& ready = shop->offers[0];
  ready.ruleEnum = OfferRuleEnum::ActiveAfterTime;
  ready.amountTime = 2.0f;
  EXPECT_FALSE(ready.IsReadyToShowOnSession()) << "too early in the run";
  // Slightly more than the 2 seconds the rule asks for.
  RunFor(2.1f);
  ASSERT_TRUE(ready.IsReadyToShowOnSession());
  ASSERT_TRUE(ready.IsReadyToShowOnDay());

  struct Gate {
    const char* name;
    std::function<void(bool)> set;
  };
  // No launches are required as the baseline, so this gate stays open while the others are tested.
  settings->openTimesToOfferShow = 0;
  const std::vector<Gate> gates = {
      {"the tutorial runs", [](bool on) { Player().tutorialStep = on ? 2 : -1; }},
      {"too few launches", [this](bool on) { settings->openTimesToOfferShow = on ? 3 : 0; }},
      {"shown in this launch", [](bool on) { BaseFrameworkView::SessionData().offerChecker.Set(kKey, on); }},
      {"activated today", [](bool on) { Daily().offerChecker.Set(kKey, on); }},
  };
  // Each gate is closed alone and then reopened. The check after reopening proves that this gate
  // held the offer back and that nothing carries over to the next.
  for (const Gate& gate : gates) {
    gate.set(true);
    EXPECT_FALSE(ready.IsReadyToShowOnSession()) << gate.name;
    gate.set(false);
    EXPECT_TRUE(ready.IsReadyToShowOnSession()) << gate.name;
  }
  // The popup flag belongs to the day check, which passed above before it was set.
  Daily().offerPopupShowed.Set(kKey, true);
  EXPECT_FALSE(ready.IsReadyToShowOnDay());
  ready.ruleEnum = OfferRuleEnum::GameLogicDecide;
  EXPECT_FALSE(ready.IsReadyToShowOnSession()) << "no game controller decides";
}

}  // namespace
}  // namespace tovan
