// Shop item views: the stock text, the press on the buy button (soft currency, store, cannot afford, sold out), a
// watched video, the order of the success steps, and the special offer's totals and countdown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/buttons/BaseButton.h"
#include "binding/sources/BaseCustomActionScript.h"
#include "economy/meta/CountDownView.h"
#include "economy/rewards/AdsItemView.h"
#include "economy/shop/PopupAdsItem.h"
#include "economy/shop/ShopItemView.h"
#include "economy/shop/ShopItemViewSpecialOffer.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/events/SubjectController.h"
#include "kernel/shop/Offer.h"
#include "platform/core/Clock.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Store.h"
#include "tests/game/economy/rewards/RewardScene.h"
#include "ui/buttons/AdsItemButtonForShopItemView.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/popups/PopupManager.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace economytest {
namespace {

using tovan::Product;
using tovan::Quantity;
using tovan::ShopItem;
using tovan::ShopPrice;
using tovan::ShopStock;
using tovan::StockType;

/// A shop item view that writes its success steps into a shared list.
class RecordingShopItemView : public tovan::ShopItemView {
 public:
  TOVAN_TYPE(RecordingShopItemView, tovan::ShopItemView)
  std::vector<std::string>* order = nullptr;
  void OnSuccessful() override {
    // The list is handed over only after the component has been added, so it can still be null
    // here. The entry is written before the base call, so whatever the base sets off comes after
    // it.
    if (order) order->push_back("OnSuccessful");
    ShopItemView::OnSuccessful();
  }
  void UpdateStock() override {
    // Same order as above: note the step first, then let the base refresh the text.
    if (order) order->push_back("UpdateStock");
    ShopItemView::UpdateStock();
  }
};

// Writes into the same list as the success steps, so one comparison shows both that the action ran
// and that no purchase step did.
class CountingAction : public tovan::BaseCustomActionScript {
 public:
  TOVAN_TYPE(CountingAction, tovan::BaseCustomActionScript)
  std::vector<std::string>* order = nullptr;
  void Invoke() override {
    if (order) order->push_back("action");
  }
};

// Keeps its own count instead of using the shared list, so a press is checked apart from the order
// of the steps.
class CountingButton : public tovan::BaseButton {
 public:
  TOVAN_TYPE(CountingButton, tovan::BaseButton)
  int clicks = 0;
  void OnClick() override { ++clicks; }
};

// Sets up a small shop that covers each way to pay and collects what a purchase does in one list.
// Entries come from the view's overrides, the callback set in AddView, the controller's stock hook
// and two subjects, so comparing the list checks their order across all of them. The list is never
// cleared by the fixture; a test that buys more than once does that itself.
class ShopItemViews : public RewardScene {
 protected:
  static constexpr int kGoldItem = 1;
  static constexpr int kStoreItem = 2;
  static constexpr int kDailyItem = 3;
  static constexpr int kOffer = kOfferKey;
  // Looks up the adsItems list, which is separate from the shop items, so no shop item here has
  // this key.
  static constexpr int kAdsItem = 7;

  // The key is not a field of the item: it sits in the stock of the price, and that is how a view
  // with the same key finds its item.
  static ShopItem Item(int key, Product price, StockType stockType, int limit, std::vector<Product> products) {
    ShopItem item;
    item.price = ShopPrice(price, ShopStock{key, stockType, limit});
    item.products = std::move(products);
    return item;
  }
  void Configure(testkit::RootScene& s) override {
    // Gold 30 with three per lifetime, a store price without a limit, gold 10 with five per day,
    // and the special offer's two products.
    s.shop->shopItems = {
        Item(kGoldItem, Product(Quantity::Gold, 30), StockType::LifeTime, 3, {Product(Quantity::Diamond, 10)}),
        Item(kStoreItem, Product(Quantity::IapBuying, 1), StockType::None, 0, {Product(Quantity::Diamond, 100)}),
        Item(kDailyItem, Product(Quantity::Gold, 10), StockType::Daily, 5, {Product(Quantity::Diamond, 1)}),
        Item(kOffer, Product(Quantity::IapBuying, 1), StockType::None, 0,
             {Product(Quantity::Gold, 100), Product(Quantity::Diamond, 10)}),
    };
    tovan::StoreProductDescriptor row;
    row.key = kStoreItem;
    // Ties shop item 2 to the store. The same id has to appear in the catalogue below and wherever
    // a test scripts a purchase.
    row.storeProductId = "tovan.gems100";
    row.price = 0.99f;
    row.productType = sdk::ProductType::Consumable;
    s.shop->storeProductDescriptors = {row};
    sdk::Store::SetCatalogue({{"tovan.gems100", {"100 gems", "", "USD", 0.99, "$0.99"}, true}});
    // The store signs with its test key, so the purchaser needs the matching public key to accept
    // a receipt.
    s.purchaser->receiptPublicKey = sdk::Store::TestPublicKey();
    tovan::Offer offer;
    offer.key = kOffer;
    // Comes on top of the item's own 100 gold, which gives the offer a total of 150.
    offer.bonuses = {Product(Quantity::Gold, 50)};
    s.shop->offers = {offer};
    tovan::AdsItem adsItem;
    adsItem.key = kAdsItem;
    adsItem.products = {Product(Quantity::Gold, 40)};
    s.shop->adsItems = {adsItem};
    adsPopup = AddPopup<tovan::PopupAdsItem>(s, "PopupAdsItem");
    adsPopup->adsButton = AddChild<tovan::AdsItemView>(adsPopup, "Video");
    // Can use dialogs because the base scene creates it before calling Configure.
    message = engine::GameObject::Create("Message", dialogs->transform())->AddComponent<tovan::DialogMessage>();
    message->gameObject()->SetActive(false);
  }
  void SetUp() override {
    RewardScene::SetUp();
    // Installed after the base SetUp, when scene points at the finished root.
    scene->controller->onShopStockFilled = [this](const ShopPrice& price) {
      // The number is how many have been bought after the fill, not how many are left: the first
      // of three gives 1.
      order.push_back("OnShopStockFilled " + std::to_string(tovan::ShopPrice(price).GetProgress().x));
    };
    subscriptions.Add(tovan::SubjectController::InAppPurchasedEvent().Subscribe(
        [this](int key) { order.push_back("InAppPurchasedEvent " + std::to_string(key)); }));
    subscriptions.Add(tovan::SubjectController::OnShopItemBought().Subscribe([this](int key) {
      order.push_back("OnShopItemBought " + std::to_string(key));
      // Notes whether the purchase line was already in the log when the event came. The log is not
      // part of the order list, so this is how the two are put in sequence.
      logged.push_back(log().Contains("LogShopItem:ShopItem_"));
    }));
    RunFor(2.0f);  // the store starts a second after the services register
  }
  void TearDown() override {
    // The callbacks write into members of this fixture, so they are cut off before the base takes
    // the scene down.
    subscriptions.Dispose();
    RewardScene::TearDown();
  }

  // Returns a view with its texts, button and callbacks in place. The construction scope lasts for
  // the whole function, so the view loads when AddView returns and its texts can be read straight
  // away. A field set afterwards may need RegisterView to take effect, as the video button does.
  RecordingShopItemView* AddView(
      int key, tovan::NotAffordableHandlerEnum handler = tovan::NotAffordableHandlerEnum::ShowNotEnoughDialog) {
    engine::ConstructionScope construction;
    auto* view = AddChild<RecordingShopItemView>(scene->screenRoot, "Item" + std::to_string(key));
    view->key = key;
    view->order = &order;
    view->whenNotAffordable = handler;
    // Given to every view, though only the OpenAdsItemPopup handling makes use of it.
    view->adsItemNotEnough = kAdsItem;
    view->buyButton = view->gameObject()->AddComponent<engine::ui::Button>();
    view->progressText = AddChild<engine::ui::Text>(view, "Progress");
    view->priceAmountText = AddChild<engine::ui::Text>(view, "Price");
    // Marks the point where the view runs its caller's callback, which comes ahead of the view's
    // own OnSuccessful.
    view->SetWhenSuccessful([this] { order.push_back("WhenSuccessful"); });
    return view;
  }
  static int Gems() { return Player().gem.Value(); }

  tovan::DialogMessage* message = nullptr;
  tovan::PopupAdsItem* adsPopup = nullptr;
  std::vector<std::string> order;
  /// Whether "in_game_purchase" had been posted at each OnShopItemBought.
  std::vector<bool> logged;
  rx::CompositeDisposable subscriptions;
};

TEST_F(ShopItemViews, TheStockTextShowsWhatIsLeftOfTheLimit) {
  struct Case {
    StockType type;
    int limit;
    int bought;
    const char* text;
  };
  // The text is limit minus bought, then the limit: 3 - 1 gives 2/3 and 5 - 5 gives 0/5. Without a
  // stock type nothing is counted, so 4/4 stays full.
  for (const Case& c : {Case{StockType::LifeTime, 3, 1, "2/3"}, Case{StockType::Daily, 5, 5, "0/5"},
                        Case{StockType::None, 4, 0, "4/4"}}) {
    // No shop item has key 50, so the text is worked out from the price and the stored counts
    // alone.
    const ShopPrice price(Product(Quantity::Gold, 1), ShopStock{50, c.type, c.limit});
    // Both counts are written in each case. The type not under test gets 0, so a count left by the
    // case before cannot leak in.
    Player().shopPriceStockLifeTime.Set(50, c.type == StockType::LifeTime ? c.bought : 0);
    tovan::BaseFrameworkView::DailyData().shopPriceStock.Set(50, c.type == StockType::Daily ? c.bought : 0);
    EXPECT_EQ(tovan::BaseShopItemView::StockText(price), c.text);
  }
  RecordingShopItemView* view = AddView(kDailyItem);
  // Nothing has been bought today, so the whole daily limit of 5 is left.
  EXPECT_EQ(view->progressText->text(), "5/5");
  EXPECT_EQ(view->priceAmountText->text(), "10");
}

TEST_F(ShopItemViews, AGoldBuySpendsGrantsAndRunsTheSuccessStepsInOrderThenSaves) {
  RecordingShopItemView* view = AddView(kGoldItem);
  ASSERT_TRUE(view->buyButton->Click());
  // Read straight after the click, so a purchase in soft currency runs all its steps inside the
  // press. The 1 after OnShopStockFilled is the count bought, the 1 after OnShopItemBought is the
  // item's key.
  EXPECT_EQ(order, (std::vector<std::string>{"WhenSuccessful", "OnSuccessful", "OnShopStockFilled 1",
                                             "OnShopItemBought 1", "UpdateStock"}));
  // The entry was taken at the event, while the next check looks at the log after the click.
  // Together they place the log line after the event.
  EXPECT_EQ(logged, std::vector<bool>{false}) << "the purchase is logged after OnShopItemBought";
  EXPECT_TRUE(log().Contains("tovan : LogShopItem:ShopItem_"));
  EXPECT_EQ(view->progressText->text(), "2/3");
  RunFor(3.0f);
  // 100 - 30 = 70, and the item grants 10 gems. The stored values below must match, so the
  // purchase has reached the player file too.
  EXPECT_EQ(Player().gold.Value(), 70);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(Stored("gold"), 70);
  EXPECT_EQ(Stored("gem"), 10);
}

TEST_F(ShopItemViews, AStoreBuyGrantsOnlyWhenTheStoreReportsThePurchase) {
  RecordingShopItemView* view = AddView(kStoreItem);
  ASSERT_TRUE(view->buyButton->Click());
  EXPECT_TRUE(order.empty()) << "nothing before the store answers";
  // Leaves the store time to answer. Until then the view must not grant anything.
  RunFor(4.0f);
  // The view also follows InAppPurchasedEvent for its own key, so the event refreshes its stock at once.
  EXPECT_EQ(order,
            (std::vector<std::string>{"WhenSuccessful", "OnSuccessful", "OnShopStockFilled 0", "InAppPurchasedEvent 2",
                                      "UpdateStock", "OnShopItemBought 2", "UpdateStock"}));
  // One entry means one bought event, and again the log line had not been written by then.
  EXPECT_EQ(logged, std::vector<bool>{false});
  EXPECT_EQ(Gems(), 100);
  // The price is paid in the store, so the gold balance stays as it was.
  EXPECT_EQ(Player().gold.Value(), 100);
  EXPECT_EQ(Stored("gem"), 100);

  order.clear();
  // Decides how the store answers the next purchase of this product. The order list was emptied
  // first, so anything in it would come from this attempt.
  sdk::Store::ScriptPurchases("tovan.gems100", {sdk::PurchaseOutcome::Cancelled()});
  ASSERT_TRUE(view->buyButton->Click());
  RunFor(4.0f);
  EXPECT_TRUE(order.empty()) << "a failed purchase runs no success step";
  // Still the 100 from the first purchase.
  EXPECT_EQ(Gems(), 100);
}

TEST_F(ShopItemViews, AWatchedVideoGrantsTheAdProductsFreeAndFillsTheStock) {
  RecordingShopItemView* view = nullptr;
  {
    view = AddView(kGoldItem);
    // Opened after AddView has returned, when the view has already loaded without a video button.
    engine::ConstructionScope construction;
    view->adsButton = AddChild<tovan::AdsItemButtonForShopItemView>(view, "Watch");
  }
  RunFrames(1);
  view->RegisterView();  // the button was set after the view loaded
  view->UpdateView();
  // Stands for a video watched to its end, without going through the ads service.
  view->adsButton->RewardedHandler();
  // The same steps in the same order as a gold purchase; only the payment is left out.
  EXPECT_EQ(order, (std::vector<std::string>{"WhenSuccessful", "OnSuccessful", "OnShopStockFilled 1",
                                             "OnShopItemBought 1", "UpdateStock"}));
  RunFor(3.0f);
  EXPECT_EQ(Player().gold.Value(), 100) << "nothing is spent for a video";
  EXPECT_EQ(Gems(), 10);
  // A video uses up stock like a purchase, so 1 of the 3 is gone.
  EXPECT_EQ(Player().shopPriceStockLifeTime[kGoldItem], 1);
}

TEST_F(ShopItemViews, ARequestTheRewardDisplayRefusesRunsNoSuccessStep) {
  // Without a reward popup the display has nothing to show either way of getting the item in.
  engine::Object::Destroy(single->gameObject());
  // Destroy takes effect with the frame, so the popup is gone before the view asks for it.
  RunFrames(1);
  RecordingShopItemView* view = AddView(kGoldItem);
  // The button itself still accepts the press; the refusal comes later, from the reward display.
  ASSERT_TRUE(view->buyButton->Click());
  {
    engine::ConstructionScope construction;
    view->adsButton = AddChild<tovan::AdsItemButtonForShopItemView>(view, "Watch");
  }
  RunFrames(1);
  view->RegisterView();  // the button was set after the view loaded
  view->adsButton->RewardedHandler();
  RunFor(3.0f);
  // One refusal for the buy button and one for the video, so both ways go through the same
  // display.
  EXPECT_EQ(log().Count("no reward popup is registered"), 2);
  EXPECT_TRUE(order.empty()) << "no stock, no bought event, no purchase record";
  EXPECT_FALSE(log().Contains("LogShopItem:ShopItem_"));
  // Nothing was granted, so no stock is used, no gold is spent, and the text stays at 3/3.
  EXPECT_EQ(Player().shopPriceStockLifeTime[kGoldItem], 0);
  EXPECT_EQ(Player().gold.Value(), 100);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(view->progressText->text(), "3/3");
}

TEST_F(ShopItemViews, EveryCannotAffordHandlingRunsAndNothingIsBought) {
  using H = tovan::NotAffordableHandlerEnum;
  struct Case {
    H handler;
    std::vector<std::string> order;
    bool shopShown;
    int buttonClicks;
    bool messageShown;
    bool adsItemOffered;
  };
  // Each row names everything that must happen and, through its false, zero and empty entries,
  // everything that must not.
  const Case cases[] = {
      {H::OpenShopPopup, {}, true, 0, false, false},
      {H::InvokeAction, {"action"}, false, 0, false, false},
      {H::ShowNotEnoughDialog, {}, false, 0, true, false},
      {H::InvokeButton, {}, false, 1, false, false},
      {H::OpenShopAndInvokeAction, {"action"}, true, 0, false, false},
      {H::OpenAdsItemPopup, {}, false, 0, false, true},
  };
  // 5 gold against a price of 30, so every press below ends in the view's cannot-afford handling.
  Player().gold.SetValue(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.handler));
    // Emptied for each case, or the "action" from an earlier one would be counted again.
    order.clear();
    RecordingShopItemView* view = AddView(kGoldItem, c.handler);
    {
      engine::ConstructionScope construction;
      // Every view gets both an action and a button, whichever handling is under test, so one that
      // triggers the wrong target is noticed.
      auto* action = AddChild<CountingAction>(view, "Action");
      action->order = &order;
      view->whenNotAffordableAction = action;
      view->whenNotAffordableInvokeButton = AddChild<CountingButton>(view, "Button");
    }
    ASSERT_TRUE(view->buyButton->Click());
    RunFor(1.5f);
    EXPECT_EQ(order, c.order);
    // Comparing two booleans checks both directions: the shop must be up when expected and must
    // not be up otherwise.
    EXPECT_EQ(scene->popupManager->GetCurrentPopup() == shop, c.shopShown);
    // The cast is valid because the block above put a CountingButton there.
    EXPECT_EQ(static_cast<CountingButton*>(view->whenNotAffordableInvokeButton.Get())->clicks, c.buttonClicks);
    EXPECT_EQ(dialogs->CurrentDialog() == message, c.messageShown);
    EXPECT_EQ(scene->popupManager->GetCurrentPopup() == adsPopup, c.adsItemOffered);
    if (c.adsItemOffered) {
      // The popup must offer the video item named in the view's adsItemNotEnough.
      EXPECT_EQ(adsPopup->adsButton->AdsItem()->key, kAdsItem);
    }
    EXPECT_EQ(Player().gold.Value(), 5);
    EXPECT_EQ(Player().shopPriceStockLifeTime[kGoldItem], 0);
    // Popups and dialogs share the scene across cases, so both are closed and given time to go
    // before the next view is pressed.
    std::ignore = scene->popupManager->CloseAllPopupAsObservable().Subscribe([](const rx::Unit&) {});
    dialogs->CloseAll();
    RunFor(1.5f);
  }
}

TEST_F(ShopItemViews, ASoldOutItemRefusesTheBuyEvenWhileItsViewShows) {
  // 3 bought of 3, so nothing is left before the view even exists.
  Player().shopPriceStockLifeTime.Set(kGoldItem, 3);
  RecordingShopItemView* view = AddView(kGoldItem);
  // Keeps the view on display although the item is sold out, so the press can reach the purchase
  // code and must be refused there.
  view->inStockActiveThis = false;
  ASSERT_TRUE(view->buyButton->Click());
  RunFor(3.0f);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(Player().gold.Value(), 100);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Player().shopPriceStockLifeTime[kGoldItem], 3);
  // 3 - 3 = 0, and the refused press has not moved the count past the limit.
  EXPECT_EQ(view->progressText->text(), "0/3");
  view->inStockActiveThis = true;
  // With the flag back on, the same stock makes the view hide itself at once.
  view->CheckActiveIfInStock();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(ShopItemViews, ASpecialOfferShowsItsTotalsAndCountsDownToItsEnd) {
  const std::int64_t end = engine::Clock::Now().AddSeconds(5).Ticks();
  // The offer is made active by hand, with an end time 5 s ahead and the daily mark, and this
  // comes before the view is built so that it loads with a running offer.
  tovan::Offer::TimeTick().Set(kOffer, end);
  tovan::BaseFrameworkView::DailyData().offerChecker.Set(kOffer, true);
  tovan::ShopItemViewSpecialOffer* view = nullptr;
  {
    // The totals and the countdown are set inside the scope, so the view finds them when it loads
    // at the closing brace.
    engine::ConstructionScope construction;
    view = AddChild<tovan::ShopItemViewSpecialOffer>(scene->screenRoot, "Special");
    view->key = kOffer;
    view->txtTotalGold = AddChild<tovan::IndexBindingScript>(view, "Gold");
    view->txtTotalDiamond = AddChild<tovan::IndexBindingScript>(view, "Diamond");
    view->countDownView = AddChild<tovan::CountDownView>(view, "CountDown");
    view->countDownView->txt = AddChild<engine::ui::Text>(view, "Time");
  }
  // 100 gold from the item and 50 from the offer's bonus make 150. The diamonds have no bonus and
  // stay at 10.
  EXPECT_EQ(view->txtTotalGold->sharedSetting.lastValue, 150);
  EXPECT_EQ(view->txtTotalDiamond->sharedSetting.lastValue, 10);
  EXPECT_TRUE(view->FillOffer());
  // The item's two products and the one bonus. The two gold entries are kept apart here, although
  // the total adds them up.
  EXPECT_EQ(view->Products().size(), 3u);
  std::vector<int> announced;
  subscriptions.Add(tovan::SubjectController::OfferActivated().Subscribe([&](int key) { announced.push_back(key); }));
  // 2 s in, 3 s before the end, so nothing may be announced yet.
  RunFor(2.0f);
  EXPECT_TRUE(announced.empty());
  // Now 7 s in, 2 s past the end. A countdown that kept announcing would have left more than one
  // entry.
  RunFor(5.0f);
  EXPECT_EQ(announced, std::vector<int>{kOffer}) << "the end of the countdown announces the offer once";
  EXPECT_TRUE(log().Contains("finish"));
}

}  // namespace
}  // namespace economytest
