// The home screen's pack offer, the no-ads hiding and the offer popup's life: the no-ads pack at the listed levels
// from the second home show (once per run and level, the list repeating only when asked), the first show's pack from
// the start level on, hiding for 20 s after load, and an offer popup that re-announces and closes with its offer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/shop/DeactiveIfNoAds.h"
#include "economy/shop/DependencyHomeShowPackOnStart.h"
#include "economy/shop/PopupPack.h"
#include "economy/shop/PopupPackItem.h"
#include "economy/shop/ShopItemViewSpecialOffer.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "platform/core/Clock.h"
#include "platform/engine/Object.h"
#include "services/ads/AdsManager.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace economytest {
namespace {

// Tests what the home screen and the offer popup do on their own, with three fixtures built on the
// reward scene. The first sets a level, shows the home screen and asks the pack rule whether a
// pack is due, so each question also counts as one home show and the order of the checks matters.
// The second creates a banner, switches no-ads on after a chosen time and sees whether it hides.
// The third gives an offer an end time by hand and sends announcements before and after it.
class PackOnStart : public RewardScene {
 protected:
  static constexpr int kNoAds = 0;
  static constexpr int kStarter = 4;

  void Configure(testkit::RootScene& s) override {
    pack = AddPopup<tovan::PopupPack>(s, "PopupPack");
    pack->gameObject()->SetActive(false);
    for (int key : {kNoAds, kStarter}) {
      tovan::ShopItem item;
      // Each pack can be bought once in a lifetime, so a stored count of 1 means it is sold out.
      item.price = tovan::ShopPrice(tovan::Product(tovan::Quantity::IapBuying, 1),
                                    tovan::ShopStock{key, tovan::StockType::LifeTime, 1});
      item.products = {tovan::Product(tovan::Quantity::Diamond, 10)};
      s.shop->shopItems.push_back(item);
      auto* view = AddChild<tovan::PopupPackItem>(pack, "Pack" + std::to_string(key));
      view->key = key;
      // Both pack views start hidden, as does the popup that holds them.
      view->gameObject()->SetActive(false);
      pack->items.emplace_back(view);
    }
    rule = AddChild<tovan::DependencyHomeShowPackOnStart>(pack, "PackOnStart");
    pack->dependencies = {rule};
  }
  /// The home screen's next show, at `level`: whether the rule offers a pack then.
  bool HomeShowAt(int level) {
    // The level is set first, so the show and the rule's answer both see the new one.
    scene->controller->level = level;
    scene->screenRoot->Show(home, false);
    return rule->ReadyToShow();
  }

  tovan::PopupPack* pack = nullptr;
  tovan::DependencyHomeShowPackOnStart* rule = nullptr;
};

// The answers build on each other. The first show is used up at level 15, the second offers the
// pack there, and the third is refused because that level has had its turn.
TEST_F(PackOnStart, FromTheSecondHomeShowTheNoAdsPackComesAtListedLevelsOncePerRunAndLevel) {
  EXPECT_FALSE(HomeShowAt(15)) << "the first show follows the start rule, which is off";
  EXPECT_TRUE(HomeShowAt(15));
  EXPECT_EQ(pack->Current()->Key(), kNoAds);
  EXPECT_FALSE(HomeShowAt(15)) << "once per level in the run";
  EXPECT_FALSE(HomeShowAt(16));
  EXPECT_FALSE(HomeShowAt(45)) << "the list does not repeat";
  // With repeating on, the list goes on in steps of 15 after 30, so 45 and 60 are due and 50 is
  // not. Level 45 was refused a moment ago, which shows that a refusal does not use up a level.
  rule->loopLastValue = true;
  EXPECT_TRUE(HomeShowAt(45)) << "30 + 15";
  EXPECT_TRUE(HomeShowAt(60));
  EXPECT_FALSE(HomeShowAt(50));

  // Level 75 is 30 + 3 × 15 and would be due, so only owning no-ads can explain the refusal.
  tovan::Kernel::ResolveDirty<tovan::AdsManager>()->EnableNoAds();
  EXPECT_FALSE(HomeShowAt(75)) << "no-ads is owned";
}

TEST_F(PackOnStart, TheFirstShowBelowTheStartLevelOffersNothing) {
  // Switches the start rule on, which leaves the level as the reason for the refusal.
  rule->show_pack_on_start.SetSavedData(true);
  EXPECT_FALSE(HomeShowAt(4)) << "below the start level 5";
}

TEST_F(PackOnStart, TheFirstShowFallsThroughASoldOutNoAdsPackToAPackInStock) {
  rule->show_pack_on_start.SetSavedData(true);
  // Puts the no-ads pack first in line. The next statement sells it out (1 bought of 1), so the
  // choice must move on to the starter pack.
  rule->prior_no_ads_pack.SetSavedData(true);
  Player().shopPriceStockLifeTime.Set(kNoAds, 1);
  // Level 5 itself is enough: the start level is inclusive.
  EXPECT_TRUE(HomeShowAt(5));
  EXPECT_EQ(pack->Current()->Key(), kStarter);
}

class NoAdsHiding : public RewardScene {};

TEST_F(NoAdsHiding, AnObjectHidesWithinTheFirstTwentySecondsAfterNoAdsIsBoughtAndNeverReturns) {
  struct Case {
    float boughtAfter;
    bool hidden;
  };
  // The two times lie on either side of the 20 s window. A purchase at 10 s is noticed by itself,
  // one at 25 s is not.
  for (const Case& c : {Case{10.0f, true}, Case{25.0f, false}}) {
    SCOPED_TRACE(c.boughtAfter);
    tovan::DeactiveIfNoAds* banner = nullptr;
    {
      // The scope ends with this block, so the banner is fully built before time starts to run.
      engine::ConstructionScope construction;
      banner = AddChild<tovan::DeactiveIfNoAds>(scene->screenRoot, "Banner");
    }
    // The purchase arrives without a shop item bought event, as a restored purchase does.
    RunFor(c.boughtAfter);
    tovan::Kernel::ResolveDirty<tovan::AdsManager>()->EnableNoAds();
    // Gives the banner's own check time to come round. In the first case the clock is then at 11.5
    // s, still inside the window.
    RunFor(1.5f);
    EXPECT_EQ(!banner->gameObject()->activeSelf(), c.hidden);
    if (!c.hidden) {
      // After the window the banner no longer looks by itself, but a bought event makes it check
      // at once, whatever happened before.
      tovan::SubjectController::OnShopItemBought().OnNext(0);
      EXPECT_FALSE(banner->gameObject()->activeSelf()) << "a purchase asks again";
    }
    // The banner is hidden by now in both cases. Enabling it runs the check inside SetActive, so
    // it is inactive again before the next line.
    banner->gameObject()->SetActive(true);
    EXPECT_FALSE(banner->gameObject()->activeSelf()) << "enabling asks again";
    // The no-ads flag is static and would carry over, so the second banner would start with no-ads
    // already owned.
    tovan::AdsManager::SetNoAds(false);
    engine::Object::Destroy(banner->gameObject());
    // Destroy takes effect with the frame, so one is run before the next case adds another banner.
    RunFrames(1);
  }
}

class OfferPopupLife : public RewardScene {
 protected:
  void Configure(testkit::RootScene& s) override {
    tovan::ShopItem item;
    item.price = tovan::ShopPrice(tovan::Product(tovan::Quantity::IapBuying, 1),
                                  tovan::ShopStock{kOfferKey, tovan::StockType::None, 0});
    s.shop->shopItems = {item};
    tovan::Offer offer;
    offer.key = kOfferKey;
    // The test does not wait for these 60 s: it writes an end time only 5 s away.
    offer.countDownOffer = 60;
    s.shop->offers = {offer};
  }
};

TEST_F(OfferPopupLife, AnActiveOfferShowsAndThePopupClosesItselfOnceTheOfferEndsAndIsAnnounced) {
  std::vector<int> announced;
  auto watch =
      tovan::SubjectController::OfferActivated().Subscribe([&announced](int key) { announced.push_back(key); });
  // Makes the offer active by hand. It needs both an end time in the future and the daily mark set
  // on the next line.
  tovan::Offer::TimeTick().Set(kOfferKey, engine::Clock::Now().AddSeconds(5).Ticks());
  tovan::BaseFrameworkView::DailyData().offerChecker.Set(kOfferKey, true);
  offers->CheckShow(kOfferKey);
  RunFor(1.0f);
  ASSERT_TRUE(offers->IsShowing());
  // About 1 s in, with some 4 s left, so this announcement must leave the popup open.
  tovan::SubjectController::OfferActivated().OnNext(kOfferKey);
  RunFor(1.0f);
  EXPECT_TRUE(offers->IsShowing()) << "still running";
  RunFor(4.0f);
  // About 6 s have passed and the end lay at 5 s, so the same announcement now closes the popup.
  tovan::SubjectController::OfferActivated().OnNext(kOfferKey);
  RunFor(1.5f);
  EXPECT_FALSE(offers->IsShowing()) << "the ended offer's announcement closes the popup";

  // The announcements sent by hand above were recorded too and would spoil the comparison below.
  announced.clear();
  offers->CheckShow(kOfferKey);
  EXPECT_EQ(announced, std::vector<int>{kOfferKey}) << "an ended offer is announced, not shown";
  RunFor(1.0f);
  EXPECT_FALSE(offers->IsShowing());
  watch.Dispose();
}

}  // namespace
}  // namespace economytest
