// The home screen's offer: the catalogue's pick among the offers the offer popup can show (seeded), and the home
// screen's check that activates the picked offer after its delay and shows it, unless the game's subscriptions are
// cleared first.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "kernel/shop/ShopDatabase.h"
#include "platform/core/Random.h"
#include "platform/engine/Object.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace economytest {
namespace {

using tovan::Offer;

// Fills the catalogue with three offers but gives the popup views for only two, so the third shows
// whether the pick respects what can be displayed. Some tests ask the catalogue for a pick
// directly, with a seeded generator. Others show the home screen and let time run until the offer
// popup appears or fails to. Both kinds depend on the daily and session marks and on each offer's
// activeWhenScreenShow flag.
class OfferPick : public RewardScene {
 protected:
  static constexpr int kSecondKey = 101;
  static constexpr int kHiddenKey = 102;

  void Configure(testkit::RootScene& s) override {
    auto* second = AddChild<tovan::GetShopItemView>(offers, "SecondOffer");
    second->key = kSecondKey;
    // Appended behind the base scene's view for kOfferKey, which must stay in the list.
    offers->offers.emplace_back(second);
    // The order fixes the indexes used by the tests: offers[0] is key 100, offers[1] is 101 and
    // offers[2] is 102. The last gets an item and an offer like the others, so only its missing
    // view sets it apart.
    for (int key : {kOfferKey, kSecondKey, kHiddenKey}) {
      tovan::ShopItem item;
      item.price = tovan::ShopPrice(tovan::Product(tovan::Quantity::IapBuying, 1),
                                    tovan::ShopStock{key, tovan::StockType::None, 0});
      item.products = {tovan::Product(tovan::Quantity::Diamond, 10)};
      s.shop->shopItems.push_back(item);
      Offer offer;
      offer.key = key;
      offer.ruleEnum = tovan::OfferRuleEnum::PlayTimes;
      offer.playTimes = -1;
      offer.activeWhenScreenShow = true;
      offer.countDownOffer = 3600;
      // Half a second, which the tests step around: nothing may show at 0.45 s, and the popup must
      // be up at 0.65 s.
      offer.delayToShow = 0.5f;
      s.shop->offers.push_back(offer);
    }
  }
  void SetUp() override {
    RewardScene::SetUp();
    // Set after the base SetUp, which has made sure the kernel is ready before player data is
    // touched.
    Player().tutorialStep = -1;
  }
  static tovan::ShopDatabase& Shop() { return *tovan::Kernel::GetDatabase<tovan::ShopDatabase>(); }
  /// The key picked after seeding the generator with `seed`, or -1.
  static int PickWith(int seed) {
    // Seeding right before the pick makes the result depend only on the seed and the current
    // marks, not on random numbers drawn earlier.
    engine::Random::InitState(seed);
    const Offer* offer = Shop().GetAnOfferReadyToShowWhenHomeScreen();
    // The catalogue returns null when no offer qualifies. -1 cannot be mistaken for a pick because
    // the keys are 100 to 102.
    return offer ? offer->key : -1;
  }
};

TEST_F(OfferPick, ASeededPickIsRepeatableAndOnlyFindsOffersThePopupCanShow) {
  std::set<int> picked;
  for (int seed = 0; seed < 20; ++seed) {
    const int key = PickWith(seed);
    EXPECT_EQ(key, PickWith(seed)) << "seed " << seed;
    picked.insert(key);
  }
  // The set must hold both keys, so the twenty seeds also prove that each displayable offer can be
  // reached.
  EXPECT_EQ(picked, (std::set<int>{kOfferKey, kSecondKey})) << "the offer without a view is never picked";

  // The daily mark rules out 100 and the session mark rules out 101. With 102 lacking a view, no
  // candidate is left.
  tovan::BaseFrameworkView::DailyData().offerPopupShowed.Set(kOfferKey, true);
  tovan::BaseFrameworkView::SessionData().offerChecker.Set(kSecondKey, true);
  EXPECT_EQ(PickWith(3), -1) << "one shown today, the other in this launch";
  // Lifting the session mark is not enough while the offer's flag is off. Once the flag is on
  // again 101 is the only candidate, so the seed no longer matters.
  tovan::BaseFrameworkView::SessionData().offerChecker.Set(kSecondKey, false);
  Shop().offers[1].activeWhenScreenShow = false;
  EXPECT_EQ(PickWith(3), -1);
  Shop().offers[1].activeWhenScreenShow = true;
  EXPECT_EQ(PickWith(3), kSecondKey);

  // DestroyImmediate takes effect without a frame, so the very next pick already finds no popup.
  engine::Object::DestroyImmediate(offers->gameObject());
  EXPECT_EQ(PickWith(3), -1) << "no offer popup, no pick";
}

TEST_F(OfferPick, TheHomeScreenActivatesAndShowsThePickedOfferAfterItsDelay) {
  // Leaves 100 as the only candidate, so this test needs no seed.
  Shop().offers[1].activeWhenScreenShow = false;
  std::vector<int> activated;
  auto watch =
      tovan::SubjectController::OfferActivated().Subscribe([&activated](const int& key) { activated.push_back(key); });
  tovan::BaseScreen::SetIsInitialized(true);
  scene->screenRoot->Show(home, false);
  RunFor(0.45f);
  EXPECT_FALSE(offers->IsShowing());
  RunFor(0.2f);
  EXPECT_TRUE(offers->IsShowing());
  EXPECT_EQ(offers->Key(), kOfferKey);
  EXPECT_TRUE(offerView->gameObject()->activeSelf());
  EXPECT_EQ(activated, std::vector<int>{kOfferKey});
  EXPECT_TRUE(Shop().offers[0].IsOfferActive());
  // The same daily mark that rules an offer out of later picks is set by showing it.
  EXPECT_TRUE(tovan::BaseFrameworkView::DailyData().offerPopupShowed[kOfferKey]);
  // The subject is reached statically and the callback writes into a local vector, so the
  // subscription has to end with the test.
  watch.Dispose();
}

TEST_F(OfferPick, AnOfferWhoseDelayEndsUnderAPopupShowsAtTheFirstHalfSecondTickAfterItCloses) {
  Shop().offers[1].activeWhenScreenShow = false;
  tovan::BaseScreen::SetIsInitialized(true);
  scene->screenRoot->Show(home, false);
  RunFrames(1);
  // The shop opens one frame after the home screen and stays up past the 0.5 s delay, so the offer
  // falls due while it is covered.
  scene->popupManager->ShowPopup(shop, 0);
  RunFor(1.2f);
  EXPECT_FALSE(offers->IsShowing()) << "the shop is on display";
  // Activation is held back along with the popup, so the offer does not become active unseen.
  EXPECT_FALSE(Shop().offers[0].IsOfferActive());
  std::ignore = scene->popupManager->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {});
  // Long enough for the shop to close and for the next half-second check to follow.
  RunFor(1.5f);
  EXPECT_TRUE(offers->IsShowing());
  EXPECT_EQ(offers->Key(), kOfferKey);
  EXPECT_TRUE(Shop().offers[0].IsOfferActive());
}

TEST_F(OfferPick, AnOfferWaitingToShowOutlivesAScreenChange) {
  Shop().offers[1].activeWhenScreenShow = false;
  tovan::BaseScreen::SetIsInitialized(true);
  scene->screenRoot->Show(home, false);
  RunFrames(3);
  // Calling the handler directly stands for a screen change without needing a second screen.
  home->OnHideHandler();  // what the screen root runs when another screen takes over
  RunFor(1.0f);
  EXPECT_TRUE(offers->IsShowing());
  EXPECT_EQ(offers->Key(), kOfferKey);
}

TEST_F(OfferPick, AnOfferWaitingToShowIsDroppedWhenTheGamesSubscriptionsAreCleared) {
  tovan::BaseScreen::SetIsInitialized(true);
  scene->screenRoot->Show(home, false);
  RunFrames(3);
  // The wait belongs to the game's subscriptions, so clearing them cancels it. Hiding the home
  // screen, as in the test above, does not.
  tovan::SubjectController::ClearGameDisposables();
  RunFor(1.0f);
  EXPECT_FALSE(offers->IsShowing());
  EXPECT_FALSE(tovan::BaseFrameworkView::DailyData().offerChecker[kOfferKey]);
}

TEST_F(OfferPick, AnOfferThatIsNotActiveShowsNothingAndIsAnnouncedAgain) {
  std::vector<int> activated;
  auto watch =
      tovan::SubjectController::OfferActivated().Subscribe([&activated](const int& key) { activated.push_back(key); });
  // The offer has a view and a catalogue entry but was never activated, so CheckShow sends its key
  // out again instead of opening the popup. It does so within the call, as no frame is run.
  offers->CheckShow(kSecondKey);
  EXPECT_FALSE(offers->IsShowing());
  EXPECT_EQ(activated, std::vector<int>{kSecondKey});
  watch.Dispose();
}

}  // namespace
}  // namespace economytest
