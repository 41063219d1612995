// Ad reward items on a manual clock and calendar: the state through a watch-and-take cycle, the gap between videos,
// the take limit (one under, at and past it, also when a lowered limit lies below the takes made), the counters'
// records and their resets, and the products granted, weighted picks included.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactiveSessionData.h"
#include "kernel/shop/AdsItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "tests/services/model/EconomyFixture.h"

namespace tovan {
namespace {

using engine::DateTime;

// Drives ad reward items through watching and taking, and checks the state and stock they report.
// Item builds a catalogue entry, while Watch and Take change only the counters and the gap end in
// the saved records, which the item reaches through its countdown type. GetState reads those
// records against the item's limits and the clock, so tests steer it by advancing time, setting
// counters directly or relaunching. Items here share key 1, so two of the same type also share
// their counters.
class AdsItemTest : public testkit::EconomyFixture {
 protected:
  // The defaults give the simplest item: one video per reward, one take per period and no gap.
  static AdsItem Item(AdsItemCountDownType type, int countToGetReward = 1, int maxInDay = 1, int gap = 0) {
    AdsItem item;
    item.key = 1;
    item.countDownType = type;
    item.countToGetReward = countToGetReward;
    item.maxInDay = maxInDay;
    item.adsTimeGap = gap;
    item.products = {Product(Quantity::Gold, 20), Product(Quantity::Diamond, 2)};
    return item;
  }
  /// What the ad item view does after a rewarded video.
  static void Watch(const AdsItem& item) {
    item.AdsRewardCounter().Add(item.key, 1);
    // What is stored is the moment the gap ends, in ticks, not the moment of the video. With a gap
    // of 0 it ends at once.
    item.AdsTimeTick().Set(item.key, engine::Clock::Now().AddSeconds(item.adsTimeGap).Ticks());
  }
  /// What it does when the reward is taken.
  static void Take(const AdsItem& item) {
    // Taking restarts the video count but leaves the gap end alone, so a gap begun by the last
    // video still runs afterwards.
    item.AdsRewardCounter().Set(item.key, 0);
    item.AdsRewardTaken().Add(item.key, 1);
  }
};

TEST_F(AdsItemTest, TheGapHoldsTheNextVideoBackUnlessTheRewardIsAlreadyReceivable) {
  // Two videos per reward, one take per period and 300 seconds between videos.
  const AdsItem twoVideos = Item(AdsItemCountDownType::Unlimited, 2, 1, 300);
  EXPECT_EQ(twoVideos.GetState(), AdsItemState::WatchAds);
  Watch(twoVideos);
  EXPECT_EQ(twoVideos.GetState(), AdsItemState::Wait);
  engine::Clock::Advance(299);
  EXPECT_EQ(twoVideos.GetState(), AdsItemState::Wait);
  // At exactly 300 seconds the gap is over; at 299 it still held.
  engine::Clock::Advance(1);
  EXPECT_EQ(twoVideos.GetState(), AdsItemState::WatchAds);
  Watch(twoVideos);
  EXPECT_EQ(twoVideos.GetState(), AdsItemState::Receivable) << "receivable is tested before the gap";
  Take(twoVideos);
  // The count is back to 0 and the second video's gap has not passed, so the item waits instead of
  // offering a video.
  EXPECT_EQ(twoVideos.GetState(), AdsItemState::Wait);
  // One take has been made against a limit of 1, yet an unlimited item stays in stock.
  EXPECT_TRUE(twoVideos.IsInStock());
}

TEST_F(AdsItemTest, AVideoCountOfZeroActsAsOne) {
  const AdsItem item = Item(AdsItemCountDownType::Daily, 0);
  // With the zero taken literally, no videos would already satisfy the count and the reward would
  // be free.
  EXPECT_EQ(item.GetState(), AdsItemState::WatchAds);
  Watch(item);
  EXPECT_EQ(item.GetState(), AdsItemState::Receivable);
}

TEST_F(AdsItemTest, TakesUpToTheLimitCompleteThePeriodAndTheNextDayOpensItAgain) {
  const AdsItem daily = Item(AdsItemCountDownType::Daily, 1, 2);
  const AdsItem unlimited = Item(AdsItemCountDownType::Unlimited, 1, 2);
  // Three takes against a limit of 2, so the daily item ends past its limit and not just at it.
  for (int take = 0; take < 3; ++take) {
    Watch(daily);
    Take(daily);
    Watch(unlimited);
    Take(unlimited);
  }
  EXPECT_EQ(daily.GetState(), AdsItemState::Complete);
  EXPECT_FALSE(daily.IsInStock());
  EXPECT_EQ(unlimited.GetState(), AdsItemState::WatchAds) << "never complete";
  EXPECT_TRUE(unlimited.IsInStock());

  engine::Clock::SetNow(DateTime(2026, 3, 11, 9, 0, 0));
  // The day check has to follow the clock change; it clears the daily takes, and the item opens
  // again.
  Daily().CheckNewDay();
  EXPECT_EQ(daily.GetState(), AdsItemState::WatchAds);
  EXPECT_TRUE(daily.IsInStock());
}

TEST_F(AdsItemTest, ALimitLoweredBelowTheTakesMadeKeepsThePeriodComplete) {
  AdsItem item = Item(AdsItemCountDownType::Daily, 1, 3);
  // Takes without videos are enough here, as only the number taken is compared with the limit.
  for (int take = 0; take < 3; ++take) Take(item);
  item.maxInDay = 2;  // a remote catalogue lowers the limit
  // The watched video would make the reward receivable, so the result shows that a closed period
  // is tested first. With 3 taken and a limit of 2, a test for equality would have reopened the
  // item.
  Watch(item);
  EXPECT_EQ(item.GetState(), AdsItemState::Complete);
  EXPECT_FALSE(item.IsInStock());
}

TEST_F(AdsItemTest, TheLimitClosesThePeriodAtExactlyMaxInDayTakes) {
  struct Case {
    int taken;
    AdsItemState state;
    bool inStock;
  };
  // A video watched before each check: under the limit the reward is receivable, at and past it the period is over.
  const Case cases[] = {
      {2, AdsItemState::Receivable, true}, {3, AdsItemState::Complete, false}, {4, AdsItemState::Complete, false}};
  // The three types that have a limit; the unlimited one is checked separately after the loop.
  for (AdsItemCountDownType type :
       {AdsItemCountDownType::Daily, AdsItemCountDownType::Weekly, AdsItemCountDownType::WaveSession}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " with " + std::to_string(c.taken) + " of 3 taken");
      const AdsItem item = Item(type, 1, 3);
      // Set directly, so that 4 of 3, a count past the limit, can be tested too.
      item.AdsRewardTaken().Set(item.key, c.taken);
      Watch(item);
      EXPECT_EQ(item.GetState(), c.state);
      EXPECT_EQ(item.IsInStock(), c.inStock);
      item.AdsRewardTaken().Set(item.key, 0);
      // The next case of this type uses the same record and key, so a leftover video would add to
      // its count.
      item.AdsRewardCounter().Set(item.key, 0);
    }
  }
  const AdsItem unlimited = Item(AdsItemCountDownType::Unlimited, 1, 3);
  unlimited.AdsRewardTaken().Set(unlimited.key, 3);
  Watch(unlimited);
  EXPECT_EQ(unlimited.GetState(), AdsItemState::Receivable) << "an unlimited item has no period to close";
  EXPECT_TRUE(unlimited.IsInStock());
}

TEST_F(AdsItemTest, EachPeriodKeepsItsCountersInItsOwnRecordAndResetsWithIt) {
  const AdsItem unlimited = Item(AdsItemCountDownType::Unlimited);
  const AdsItem daily = Item(AdsItemCountDownType::Daily);
  const AdsItem weekly = Item(AdsItemCountDownType::Weekly);
  const AdsItem wave = Item(AdsItemCountDownType::WaveSession);
  for (const AdsItem* item : {&unlimited, &daily, &weekly, &wave}) {
    Watch(*item);
    Take(*item);
    Take(*item);
  }
  // The index is the item key, not a position. Each record shows 2 although four items with key 1
  // were used, so the types do not share counters.
  EXPECT_EQ(Player().adsRewardTaken[1], 2);
  EXPECT_EQ(Daily().adsRewardTaken[1], 2);
  EXPECT_EQ(Weekly().adsRewardTaken[1], 2);
  EXPECT_EQ(BaseFrameworkView::WaveData().adsRewardTaken[1], 2);

  BaseFrameworkView::WaveData().Clear();  // a new game
  EXPECT_EQ(wave.AdsRewardTaken()[1], 0);
  EXPECT_EQ(daily.AdsRewardTaken()[1], 2);
  // Saved before the relaunch so that the daily 0 below comes from the new day, and not from takes
  // that were never written.
  Player().Save();
  Daily().Save();

  engine::Clock::SetNow(DateTime(2026, 3, 12, 9, 0, 0));  // a new day in the same week
  RelaunchWithKernel();
  EXPECT_EQ(daily.AdsRewardTaken()[1], 0);
  EXPECT_EQ(weekly.AdsRewardTaken()[1], 2);
  EXPECT_EQ(unlimited.AdsRewardTaken()[1], 2);
  // Monday starts a new week, so now the weekly record resets as well.
  engine::Clock::SetNow(DateTime(2026, 3, 16, 9, 0, 0));  // the next Monday
  RelaunchWithKernel();
  EXPECT_EQ(weekly.AdsRewardTaken()[1], 0);
  EXPECT_EQ(unlimited.AdsRewardTaken()[1], 2) << "never reset";
}

TEST_F(AdsItemTest, APeriodOutOfRangeIsLoggedAndKeptInThePlayerRecord) {
  // The cast forces a value outside the enum, as bad catalogue data could.
  const AdsItem item = Item(static_cast<AdsItemCountDownType>(9));
  Watch(item);
  EXPECT_EQ(Player().adsRewardCounter[1], 1);
  EXPECT_EQ(item.GetState(), AdsItemState::Receivable);
  EXPECT_TRUE(item.IsInStock());
  EXPECT_TRUE(log().Contains("countDownType 9 out of range; read as Unlimited"));
}

TEST_F(AdsItemTest, MultipleCopiesEveryProductAndLeavesTheCatalogueUnchanged) {
  const AdsItem item = Item(AdsItemCountDownType::Daily);
  EXPECT_EQ(item.Multiple(2), (std::vector<Product>{Product(Quantity::Gold, 40), Product(Quantity::Diamond, 4)}));
  EXPECT_EQ(item.products, (std::vector<Product>{Product(Quantity::Gold, 20), Product(Quantity::Diamond, 2)}));
}

TEST_F(AdsItemTest, ARandomTakeFollowsTheWeightsAndZeroWeightsGrantNothing) {
  AdsItem item = Item(AdsItemCountDownType::Daily);
  item.takeRandom = true;
  // The fourth argument is the weight: 1, 0 and 3, which gives shares of one quarter, none and
  // three quarters.
  item.products = {Product(Quantity::Gold, 10, 0, 1, 0), Product(Quantity::Gold, 20, 0, 0, 0),
                   Product(Quantity::Gold, 30, 0, 3, 0)};
  // A fixed seed makes the draws, and so the counts below, repeatable.
  engine::Random::InitState(7);
  std::vector<int> picks(3);
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const std::vector<Product> granted = item.Multiple(1);
    ASSERT_EQ(granted.size(), 1u);
    // The amounts 10, 20 and 30 map to the slots 0, 1 and 2.
    ++picks[static_cast<std::size_t>(granted[0].amount / 10 - 1)];
  }
  // About 1000 picks are expected; the standard deviation is near 27, so a margin of 120 leaves
  // ample room.
  EXPECT_NEAR(picks[0], kDraws / 4, 120);
  EXPECT_EQ(picks[1], 0) << "a weight of 0 is never picked";
  EXPECT_NEAR(picks[2], kDraws * 3 / 4, 120);

  for (Product& product : item.products) product.parameter = 0;
  EXPECT_TRUE(item.Multiple(1).empty());
  EXPECT_TRUE(log().Contains("Error:GetByWeight"));
  // Leaves the 10 gold entry, whose weight is now 0; it is granted without a draw and multiplied
  // to 30.
  item.products.resize(1);
  EXPECT_EQ(item.Multiple(3), std::vector<Product>{Product(Quantity::Gold, 30)}) << "a single product needs no weight";
}

}  // namespace
}  // namespace tovan
