// The anchors and shop-screen widgets: one anchor per key, a screen counter hidden under a popup's own counter, the
// shown popups' anchors from the highest level down, the line between two points, the scroll hints, the exchange
// activator's single choice and the subscription toggle; and the screen's re-check of its offer buttons and stock
// views.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/buttons/IntegerPropertyExchangeButton.h"
#include "binding/sources/IndexPropertySourceRetriever.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/shop/BaseExchangeView.h"
#include "economy/shop/ButtonOpenOffer.h"
#include "economy/shop/ShopExchangeAdsActivator.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/SerializableDictionary.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "ui/screens/PopupLocationItemToggle.h"
#include "ui/screens/ScrollNavigatorActive.h"
#include "ui/screens/SubscriptionToggle.h"
#include "widgets/UILineBetweenScript.h"
#include "widgets/screen/LocationManager.h"

namespace uitest {
namespace {

using tovan::LocationEnum;
using tovan::Product;
using tovan::Quantity;

using bindingtest::OwnSource;

/// An exchange view whose affordability the test sets.
class FixedExchangeView : public tovan::BaseExchangeView {
 public:
  TOVAN_TYPE(FixedExchangeView, tovan::BaseExchangeView)
  bool affordable = false;
  bool IsAffordable() override { return affordable; }
};

// Gives each test a shown home screen with a gold anchor, a counter toggle and an offer button,
// plus two popups: popup has a gold anchor and gemPopup a gem anchor, each listed in its own
// LocationManager. The raw pointers refer to objects of the scene and are null until SetUp has
// filled them.
class ShopWidgets : public testkit::EngineFixture {
 protected:
  // One key joins the offer button, the shop item's stock, the offer, its end tick and its daily
  // flag. Changing it in one place alone would leave the button pointing at a different offer.
  static constexpr int kOffer = 7;

  void SetUp() override {
    EngineFixture::SetUp();
    // ui is assigned only when Build returns, so the lambda has to reach the home screen through u
    // and stores what the tests need in the fixture's own fields.
    ui = UiScene::Build([this](testkit::RootScene& s, UiScene& u) {
      popup = UiScene::AddPopup<PopupA>(s, "WithGold");
      auto* popupAnchors = Under<tovan::LocationManager>("Anchors", popup);
      popupAnchors->locations = {Anchor(popupAnchors, LocationEnum::Gold)};
      popup->locationManager = popupAnchors;
      gemPopup = UiScene::AddPopup<PopupB>(s, "WithGem");
      auto* gemAnchors = Under<tovan::LocationManager>("Anchors", gemPopup);
      gemAnchors->locations = {Anchor(gemAnchors, LocationEnum::Gem)};
      gemPopup->locationManager = gemAnchors;
      auto* homeAnchors = Under<tovan::LocationManager>("Anchors", u.home);
      homeAnchors->locations = {Anchor(homeAnchors, LocationEnum::Gold)};
      u.home->locationManager = homeAnchors;
      counterToggle = Under<tovan::PopupLocationItemToggle>("GoldCounter", u.home);
      counterToggle->turnOffForDuplicate = true;
      offerButton = Under<tovan::ButtonOpenOffer>("OfferButton", u.home);
      offerButton->key = kOffer;
      u.home->offerButtons = {engine::Ref<tovan::ButtonOpenOffer>(offerButton)};
      tovan::ShopItem item;
      item.price =
          tovan::ShopPrice(Product(Quantity::IapBuying, 1), tovan::ShopStock{kOffer, tovan::StockType::None, 0});
      s.shop->shopItems = {item};
      tovan::Offer offer;
      offer.key = kOffer;
      s.shop->offers = {offer};
      tovan::SubscriptionItem vip;
      // The subscription test stores and activates this same key 0 and expects the 30 diamonds set
      // here.
      vip.key = 0;
      vip.rewards = {Product(Quantity::Diamond, 30)};
      s.shop->subscriptionItems = {vip};
    });
    // Time passes before home is shown, and two frames after, so a test body starts with home
    // already up.
    RunFor(1.5f);
    ui->screenRoot()->Show(ui->home, false);
    RunFrames(2);
  }
  template <class C>
  static C* Under(const std::string& name, engine::Component* parent) {
    // The component sits on a new child object of its own, so hiding one widget leaves the
    // activeSelf of its siblings unchanged. The tests that compare several widgets depend on that.
    return engine::ui::RectTransform::Create(name, parent->transform())->gameObject()->AddComponent<C>();
  }
  static tovan::LocationItem* Anchor(engine::Component* parent, LocationEnum key) {
    auto* item = Under<tovan::LocationItem>(engine::EnumName(key), parent);
    item->locationEnum = key;
    return item;
  }
  static tovan::ReactivePlayerData& Player() { return tovan::BaseFrameworkView::PlayerData(); }

  std::unique_ptr<UiScene> ui;
  PopupA* popup = nullptr;
  PopupB* gemPopup = nullptr;
  tovan::PopupLocationItemToggle* counterToggle = nullptr;
  tovan::ButtonOpenOffer* offerButton = nullptr;
};

TEST_F(ShopWidgets, ASecondAnchorOfAKeyIsLoggedAndTheFirstStays) {
  tovan::LocationManager* manager = nullptr;
  tovan::LocationItem* first = nullptr;
  {
    engine::ConstructionScope construction;
    manager = Under<tovan::LocationManager>("Twice", ui->home);
    first = Anchor(manager, LocationEnum::Gem);
    // List order decides the winner: first stands ahead of the second Gem anchor, and the lookup
    // below must return it.
    manager->locations = {first, Anchor(manager, LocationEnum::Gem)};
  }
  // GetLocation is compared with the anchor's RectTransform, not with the LocationItem itself.
  EXPECT_EQ(manager->GetLocation(LocationEnum::Gem), first->GetComponent<engine::ui::RectTransform>());
  EXPECT_TRUE(log().Contains("a second location Gem is ignored"));
}

TEST_F(ShopWidgets, AScreenCounterHidesWhileAPopupShowsItsOwnCounterOfThatName) {
  EXPECT_TRUE(counterToggle->gameObject()->activeSelf());
  ui->popups()->ShowPopup(popup, 0);
  RunFrames(2);
  EXPECT_FALSE(counterToggle->gameObject()->activeSelf());
  // The last check needs this close: a toggle that reacted to popups opening but not to their
  // closing would stay hidden and fail it.
  ui->popups()->CloseAllPopUpInstant();
  RunFrames(2);
  EXPECT_TRUE(counterToggle->gameObject()->activeSelf());
}

TEST_F(ShopWidgets, TheShownPopupsAnchorsComeHighestLevelFirstAsTheyAreWhenWalked) {
  // Taken once, before any popup is shown, and walked twice. The second ToList must find popups
  // that were shown after this line, so a sequence that stored its items here would fail.
  const tovan::LazySequence<tovan::LocationManager*> managers = ui->screenRoot()->GetCurrentLocationManagers();
  // The screen's own anchors are not among them.
  EXPECT_EQ(managers.ToList(), std::vector<tovan::LocationManager*>{});
  // The lower level is shown first, so the expected order, gemPopup at level 1 and then popup at
  // level 0, is the order of levels turned downward and not the order of showing.
  ui->popups()->ShowPopup(popup, 0);
  ui->popups()->ShowPopup(gemPopup, 1);
  RunFrames(2);
  EXPECT_EQ(managers.ToList(),
            (std::vector<tovan::LocationManager*>{gemPopup->locationManager.Get(), popup->locationManager.Get()}));
}

TEST_F(ShopWidgets, TheLineSpansBothPointsTurnedTowardTheFirst) {
  auto* line = Under<tovan::UILineBetweenScript>("Line", ui->home);
  line->adjustPos = {1.0f, 0.0f};
  // The midpoint of (0, 0) and (0, 10) is (0, 5), and adjustPos moves it to (1, 5). The distance
  // of 10 becomes the width.
  line->Set(engine::Vector2(0.0f, 0.0f), engine::Vector2(0.0f, 10.0f));
  auto* rect = line->GetComponent<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 5.0f);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 10.0f);
  // The direction from the second point to the first is straight down, which is -90 degrees and
  // reads back as 270. Swapping the two points would give 90. The tolerance allows for rounding in
  // the angle conversion.
  EXPECT_NEAR(rect->localEulerAngles().z, 270.0f, 1e-3f) << "atan2(0 - 10, 0 - 0)";
}

TEST_F(ShopWidgets, AVerticalScrollHintComparesCrosswise) {
  auto* hint = Under<tovan::ScrollNavigatorActive>("Hint", ui->home);
  hint->scrollView = Under<engine::ui::ScrollRect>("List", ui->home);
  // With horizontal off the y value has to decide. Both calls below pass x as 0, so only y can
  // explain the change between them.
  hint->scrollView->horizontal = false;
  hint->before = Under<RecordingToggle>("Before", ui->home);
  hint->after = Under<RecordingToggle>("After", ui->home);
  hint->beforeValue = 0.1f;
  hint->afterValue = 0.9f;
  auto shown = [](const engine::Ref<tovan::ToggleScript>& mark) {
    // The cast is unchecked and holds only because both marks were created as RecordingToggle
    // above.
    return static_cast<RecordingToggle*>(mark.Get())->Last();
  };
  // A y of 0.05 is under beforeValue 0.1, yet it is the after mark that turns on. At 0.95, over
  // afterValue 0.9, the before mark turns on instead.
  hint->OnScroll({0.0f, 0.05f});
  EXPECT_TRUE(shown(hint->after));
  EXPECT_FALSE(shown(hint->before));
  hint->OnScroll({0.0f, 0.95f});
  EXPECT_FALSE(shown(hint->after));
  EXPECT_TRUE(shown(hint->before));
}

// Each row leaves the ways after the expected one affordable where it can, so the test checks the
// order of preference as well as affordability: exchange button, exchange view, shop view, then
// the ad item.
TEST_F(ShopWidgets, TheActivatorShowsExactlyTheFirstAffordableWayElseTheAdItem) {
  tovan::ShopExchangeAdsActivator* activator = nullptr;
  OwnSource* tickets = nullptr;
  tovan::IntegerPropertyExchangeButton* exchange = nullptr;
  FixedExchangeView* exchangeView = nullptr;
  FixedExchangeView* shopView = nullptr;
  tovan::AdsItemView* ad = nullptr;
  {
    engine::ConstructionScope construction;
    activator = Under<tovan::ShopExchangeAdsActivator>("Activator", ui->home);
    tickets = Under<OwnSource>("Tickets", activator);
    exchange = Under<tovan::IntegerPropertyExchangeButton>("Exchange", activator);
    exchange->source = tickets;
    // Two tickets meet this price and one does not, which is what separates the first row of the
    // table from the others.
    exchange->spend = 2;
    exchangeView = Under<FixedExchangeView>("ExchangeView", activator);
    shopView = Under<FixedExchangeView>("ShopView", activator);
    ad = Under<tovan::AdsItemView>("Ad", activator);
    // The activator watches the same source that the exchange button spends from, so one SetValue
    // changes the stock for both.
    activator->stockSource = tickets;
    activator->exchangeButton = exchange;
    activator->exchangeView = exchangeView;
    activator->shopItemView = shopView;
    activator->adsItemView = ad;
  }
  RunFrames(1);
  struct Case {
    int tickets;
    bool exchangeViewAffordable;
    bool shopViewAffordable;
    engine::Component* shown;
  };
  const Case cases[] = {
      {2, true, true, exchange}, {1, true, true, exchangeView}, {1, false, true, shopView}, {1, false, false, ad}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown->gameObject()->name());
    exchangeView->affordable = c.exchangeViewAffordable;
    shopView->affordable = c.shopViewAffordable;
    tickets->value.SetValue(c.tickets);
    // The last three rows all hold one ticket and differ only in plain bool fields, which announce
    // nothing when set. This event is what makes the activator choose again.
    tovan::SubjectController::PopupChanged().OnNext(false);
    // Every way is compared, not just the expected one, so two items shown together fail as surely
    // as none.
    for (engine::Component* way : std::initializer_list<engine::Component*>{exchange, exchangeView, shopView, ad})
      EXPECT_EQ(way->gameObject()->activeSelf(), way == c.shown) << way->gameObject()->name();
  }

  // Off and on again: still one choice, made again at the first event.
  activator->gameObject()->SetActive(false);
  activator->gameObject()->SetActive(true);
  // No PopupChanged is sent this time. The rise from one ticket to two must reach the activator by
  // itself after it was switched off and on, and replace the ad item with the exchange button.
  tickets->value.SetValue(2);
  EXPECT_TRUE(exchange->gameObject()->activeSelf());
  EXPECT_FALSE(ad->gameObject()->activeSelf());
}

TEST_F(ShopWidgets, ASubscriptionToggleTakesTheRewardWhenTheSubscriptionActivatesAndShowsItTaken) {
  tovan::SubscriptionToggle* vip = nullptr;
  {
    engine::ConstructionScope construction;
    vip = Under<tovan::SubscriptionToggle>("Vip", ui->home);
    vip->autoTakeReward = true;
    vip->rewardTypeFlag = tovan::RewardTypeFlag::ClaimQuietly;
    vip->bindOnActives = {Under<RecordingToggle>("Active", vip)};
    vip->bindReadyTakes = {Under<RecordingToggle>("Ready", vip)};
  }
  auto last = [](const engine::Ref<tovan::ToggleScript>& toggle) {
    return static_cast<RecordingToggle*>(toggle.Get())->Last();
  };
  EXPECT_FALSE(last(vip->bindOnActives[0]));
  // The record is filled before the event goes out, so whatever reacts to the activation already
  // finds key 0 subscribed.
  Player().subscription.Set(0, 30);
  tovan::SubjectController::SubscriptionActivated().OnNext(0);
  RunFrames(2);
  // The 30 comes from the subscription's reward in SetUp. Taking it both on the event and in a
  // later frame would give 60.
  EXPECT_EQ(Player().gem.Value(), 30) << "granted once";
  EXPECT_TRUE(last(vip->bindOnActives[0]));
  EXPECT_FALSE(last(vip->bindReadyTakes[0])) << "taken for today";
}

TEST_F(ShopWidgets, AScreenShowsItsOfferButtonOnlyWhileTheOfferRunsAndHidesItWhenItEnds) {
  EXPECT_FALSE(offerButton->gameObject()->activeSelf());
  // The end tick, 30 seconds ahead, and the daily flag are both in place before the event. No
  // frame runs between the event and the check, so the button must appear within OnNext.
  tovan::Offer::TimeTick().Set(kOffer, engine::Clock::Now().AddSeconds(30).Ticks());
  tovan::BaseFrameworkView::DailyData().offerChecker.Set(kOffer, true);
  tovan::SubjectController::OfferActivated().OnNext(kOffer);
  EXPECT_TRUE(offerButton->gameObject()->activeSelf());
  // An end tick of 0 lies in the past, but no event reports it here. Showing home again is what
  // makes the screen look at its offer buttons and hide this one.
  tovan::Offer::TimeTick().Set(kOffer, 0);
  ui->screenRoot()->Show(ui->home, false);
  EXPECT_FALSE(offerButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uitest
