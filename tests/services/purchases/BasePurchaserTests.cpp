// The purchase service on the simulated store: start-up with its reloads, price texts, buying under the loading
// overlay, and the grant of each delivered purchase: once, for the product the store reports, only with a valid
// receipt, confirmed after it is saved.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/LoadingTransition.h"
#include "services/purchases/ReceiptVerifier.h"
#include "tests/services/purchases/PurchaseFixture.h"

namespace purchasetest {
namespace {

using tovan::BasePurchaser;
using Failure = sdk::InitializationOutcome;

// Drives the purchaser against a simulated store whose answers are scripted before BuildStore
// starts it. Purchases go through Buy or BuyAndWait, and the tests then compare the buyers that
// were paid, the listeners that were told, the analytics events and the transactions the store
// still holds as unfinished. A purchase counts as finished only after it was granted and
// confirmed; until then the store may deliver it again, in the same run or after a relaunch. Most
// tests therefore check two things together: what was granted, and whether the store still keeps
// the transaction.
Failure Fails(std::string message = "") {
  return {false, sdk::InitializationFailureReason::PurchasingUnavailable, std::move(message)};
}

class Purchases : public PurchaseFixture {
 protected:
  // The posted event names from the first occurrence of the given one onward, that one included,
  // or an empty list if it was not posted. An exact comparison then also shows that nothing else
  // followed.
  static std::vector<std::string> NamesAfter(const std::string& first) {
    std::vector<std::string> names = sdk::Analytics::EventNames();
    auto at = std::find(names.begin(), names.end(), first);
    return at == names.end() ? std::vector<std::string>{} : std::vector<std::string>(at, names.end());
  }
};

// ---- Start-up ------------------------------------------------------------------------------------------------------

TEST_F(Purchases, TheServiceIsInitializedFromItsFirstAttemptWhateverTheOutcome) {
  sdk::Store::ScriptInitialization({Fails()});
  BuildStore();
  // Two different questions: the member tells that a first attempt has ended, the static function
  // that the store really started. Only the second may decide whether buying is possible.
  EXPECT_TRUE(purchaser->Initialized());
  EXPECT_FALSE(BasePurchaser::IsInitialized());
  EXPECT_TRUE(log().Contains("Purchaser OnInitialized failed PurchasingUnavailable"));
}

TEST_F(Purchases, EachOfTheFirstFiveFailuresReloadsTwentySecondsLaterAndTheSixthDoesNot) {
  sdk::Store::ScriptInitialization({Fails(), Fails("no network"), Fails(), Fails(), Fails(), Fails()});
  BuildStore();  // the first attempt failed about 1 s after start
  // The failure came about 1 s after the start, so 17.5 s later the 20 s wait is still running,
  // and one more second completes it.
  RunFor(17.5f);
  EXPECT_EQ(StartUps(), 1);
  RunFor(1.0f);
  EXPECT_EQ(StartUps(), 2);
  EXPECT_TRUE(log().Contains("Purchaser OnInitialized failed no network"));
  for (int reload = 2; reload <= 5; ++reload) {
    // Each round stops 19 s on, just before the next reload is due, and then takes the last
    // second, so a reload that comes too early fails as surely as one that comes too late.
    RunFor(19.0f);
    EXPECT_EQ(StartUps(), reload) << "reload " << reload;
    RunFor(1.0f);
    EXPECT_EQ(StartUps(), reload + 1) << "reload " << reload;
  }
  RunFor(60.0f);
  EXPECT_EQ(StartUps(), 6) << "no reload after the sixth failure";
  // Counts the reloads and not the attempts: six start-ups are one first attempt and five reloads.
  EXPECT_EQ(purchaser->tried, 5);
}

TEST_F(Purchases, AReloadWaitsInStepsOfTwentySecondsUntilTheDeviceIsOnline) {
  // Only the first attempt is scripted to fail, so the reload that gets through finds a working
  // store.
  sdk::Store::ScriptInitialization({Fails()});
  BuildStore();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // Long enough for two 20 s steps to pass offline without a new start-up.
  RunFor(58.0f);
  EXPECT_EQ(StartUps(), 1);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // Coming back online does not start the store at once. The next step does, and it falls within
  // these 20 seconds.
  RunFor(20.0f);
  EXPECT_EQ(StartUps(), 2);
  EXPECT_TRUE(BasePurchaser::IsInitialized());
}

TEST_F(Purchases, EmptyAndDuplicateStoreIdsAreReportedAndOnlyActiveRowsAreOffered) {
  descriptors = {Row(0, "", 1.0f, sdk::ProductType::Consumable),
                 Row(1, "tovan.same", 1.0f, sdk::ProductType::Consumable),
                 Row(2, "tovan.same", 2.0f, sdk::ProductType::Consumable),
                 Row(3, "tovan.off", 2.0f, sdk::ProductType::Consumable, false)};
  BuildStore();
  EXPECT_EQ(log().Count("empty"), 1);
  // One shared id gives two messages.
  EXPECT_EQ(log().Count("duplicate tovan.same"), 2);
  // Three of the four rows are offered: the inactive one is left out, while the reported rows stay
  // in.
  EXPECT_EQ(Calls("Initialize 3"), 1);
}

// ---- Price texts ---------------------------------------------------------------------------------------------------

TEST_F(Purchases, PriceTextsComeFromTheStoreWithTheDollarFallbackBeforeItAndForWhatItDoesNotSell) {
  // A failed first attempt opens a span in which texts are asked for before the store can answer;
  // the reload 20 s later then succeeds.
  sdk::Store::ScriptInitialization({Fails()});
  BuildStore();
  EXPECT_EQ(purchaser->GetPriceText(0), "$2.99") << "before the store: the descriptor's price";
  EXPECT_EQ(purchaser->GetPriceText(2), "$4.99");
  RunFor(20.0f);
  ASSERT_TRUE(BasePurchaser::IsInitialized());
  struct Case {
    int key;
    const char* text;
  };
  // Key 2 changes from the descriptor's dollar price to the store's local one, with the currency
  // sign at the end. Key 3 is not offered, so its text stays the dollar fallback.
  for (Case c : {Case{0, "$2.99"}, Case{2, "200,000₫"}, Case{3, "$1.99"}, Case{4, "$5.00"}}) {
    EXPECT_EQ(purchaser->GetPriceText(c.key), c.text) << c.key;
  }
  EXPECT_FALSE(purchaser->IsItemAvailable(3)) << "an inactive row is never offered";
}

TEST_F(Purchases, AKeyWithoutADescriptorHasNoPriceTextAndIsLogged) {
  BuildStore();
  // An unknown key gives an empty text, so a caller has to be ready to show nothing.
  EXPECT_EQ(purchaser->GetPriceText(9), "");
  EXPECT_TRUE(log().Contains("no store product descriptor for shop key 9"));
}

TEST(MoveAllSc, MovesWhatIsNotALetterDigitPointCommaPlusOrWhiteSpaceToTheEndByCodePoint) {
  struct Case {
    std::string text;
    std::string moved;
  };
  // Letters, digits, points, commas, plus signs and white space keep their places, so "US$5+"
  // loses only its $ to the end. The no-break spaces count as white space. The ₫ takes three bytes
  // and must move as a whole, and a byte that is not valid UTF-8 moves alone. That last text is
  // written in two pieces because the digits would otherwise be read as part of the hex escape.
  for (const Case& c :
       {Case{"₫200,000", "200,000₫"}, Case{"₫200\u00a0000", "200\u00a0000₫"}, Case{"₫200\u202f000", "200\u202f000₫"},
        Case{"€ 1,99", " 1,99€"}, Case{"US$5+", "US5+$"}, Case{"", ""},
        Case{"\xff"
             "12",
             "12\xff"}}) {
    EXPECT_EQ(BasePurchaser::MoveAllSc(c.text), c.moved) << c.text;
  }
}

// ---- Buying --------------------------------------------------------------------------------------------------------

TEST_F(Purchases, BuyingBeforeTheStoreHasStartedDoesNothingButLog) {
  sdk::Store::ScriptInitialization({Fails()});
  BuildStore();
  // The call ends before it reaches the store: no purchase is initiated, no click is posted and
  // the buyer is not run.
  BuyAndWait(1);
  EXPECT_TRUE(log().Contains("tovan : BasePurchaser not IsInitialized"));
  EXPECT_EQ(Calls("InitiatePurchase tovan.gems100"), 0);
  EXPECT_EQ(AnalyticsCount("buy_iap"), 0);
  EXPECT_TRUE(granted.empty());
}

TEST_F(Purchases, OnlyAPurchaseTheStoreStartedTakesThePlayerOutOfTheApp) {
  BuildStore();
  // The refused purchase comes first on purpose: once the second one has set AppLeaving, a flag
  // set wrongly by this one could no longer be seen.
  purchaser->Buy(3, [] {});
  EXPECT_TRUE(log().Contains("Not available:tovan.retired"));
  EXPECT_FALSE(tovan::AdsManager::AppLeaving());
  purchaser->Buy(1, [] {});
  EXPECT_TRUE(tovan::AdsManager::AppLeaving());
  const std::vector<sdk::LoggedEvent> clicks = sdk::Analytics::EventsNamed("buy_iap");
  ASSERT_EQ(clicks.size(), 2u) << "buy_iap is posted either way";
  EXPECT_EQ(std::get<std::string>(clicks[0].Find("product_click_buy")->value), "tovan.retired");
  EXPECT_EQ(std::get<std::string>(clicks[1].Find("product_click_buy")->value), "tovan.gems100");
}

class StoreScreenWait : public Purchases {
 protected:
  // The overlay needs its canvas group and raycaster assigned by hand, as no scene file does it
  // here. Both tests add it after BuildStore and step once before they buy.
  tovan::LoadingTransition* AddOverlay() {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::ui::RectTransform::Create("LoadingTransition")->gameObject();
    auto* overlay = object->AddComponent<tovan::LoadingTransition>();
    overlay->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();
    overlay->graphicRaycaster = object->AddComponent<engine::ui::GraphicRaycaster>();
    return overlay;
  }
};

TEST_F(StoreScreenWait, TheOverlayCoversTheWaitUntilTheStoreTakesTheFocusOrTheWaitEnds) {
  struct Case {
    const char* what;
    double focusLossAfter;
    bool shownAtHalfSecond;
    bool lostFocusLine;
  };
  // The times are seconds from the purchase to the loss of focus. At 0.1 the overlay is already
  // gone when first checked at half a second; at 1.0 it is still shown then and gone at the second
  // check; 30 lies beyond the whole run, so the wait has to end by itself.
  for (const Case& c : {Case{"the store screen at once", 0.1, false, true}, Case{"after a second", 1.0, true, true},
                        Case{"never within the wait", 30.0, true, false}}) {
    SCOPED_TRACE(c.what);
    // The log keeps growing over the cases, so each one compares with the counts taken before it.
    const int lostBefore = log().Count("_waitApplicationOutFocus set false");
    const int closedBefore = log().Count(c.lostFocusLine ? "close loadingFalse" : "close loadingTrue");
    sdk::Store::SetScreenTiming(c.focusLossAfter, 1.0);
    BuildStore();
    tovan::LoadingTransition* overlay = AddOverlay();
    Step();
    purchaser->Buy(1, [] {});
    RunFor(0.5f);
    EXPECT_EQ(overlay->gameObject()->activeSelf(), c.shownAtHalfSecond);
    // 1.5 s after the purchase: past the focus loss of the first two cases, with the third still
    // waiting.
    RunFor(1.0f);
    EXPECT_EQ(log().Count("_waitApplicationOutFocus set false") - lostBefore, c.lostFocusLine ? 1 : 0);
    if (c.lostFocusLine) {
      EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "hidden once the focus went";
    }
    RunFor(12.0f);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    // Exactly one closing line for each wait, and its ending tells the two ways apart: False after
    // the focus was lost, True when the time ran out.
    EXPECT_EQ(log().Count(c.lostFocusLine ? "close loadingFalse" : "close loadingTrue") - closedBefore, 1);
    // Each case starts from a new launch, so neither the overlay nor the purchase of the last one
    // is left over.
    Relaunch();
  }
}

TEST_F(StoreScreenWait, AWaitBelowOneSecondUsesNoOverlay) {
  BuildStore();
  tovan::LoadingTransition* overlay = AddOverlay();
  Step();
  // The limit is one second: with 0.5 the purchase goes ahead but the overlay stays hidden and no
  // wait for the focus is logged.
  purchaser->timeWaitStore = 0.5f;
  purchaser->Buy(1, [] {});
  RunFor(0.5f);
  EXPECT_FALSE(overlay->gameObject()->activeSelf());
  EXPECT_FALSE(log().Contains("wait for application focus"));
}

// ---- Processing ----------------------------------------------------------------------------------------------------

TEST_F(Purchases, AProcessedPurchaseRunsTheBuyerThenTheListenersThenStoresAndPostsInOrder) {
  BuildStore();
  std::vector<std::string> steps;
  // The listener writes down what is already true while it runs. No "(user)" and a count of 0 in
  // the result prove that the purchased flag and the analytics come after the listeners.
  purchaser->onInAppPurchased.Add([&](int key) {
    steps.push_back("purchased " + std::to_string(key) + (BasePurchaser::PurchasedUser() ? " (user)" : ""));
    steps.push_back(std::to_string(AnalyticsCount("in_app_purchase_1")));
  });
  purchaser->Buy(1, [&] { steps.push_back("success"); });
  RunFor(3.0f);
  EXPECT_EQ(steps, (std::vector<std::string>{"success", "purchased 1", "0"}));
  EXPECT_TRUE(BasePurchaser::PurchasedUser());
  EXPECT_EQ(NamesAfter("in_app_purchase_1"), (std::vector<std::string>{"in_app_purchase_1", "my_in_app_purchase"}));
  const std::vector<sdk::LoggedEvent> purchase = sdk::Analytics::EventsNamed("my_in_app_purchase");
  ASSERT_EQ(purchase.size(), 1u);
  // The price is widened from the float 0.99f, which is not the same double as 0.99, so the
  // expected value goes through the same cast.
  EXPECT_EQ(purchase[0].parameters,
            (std::vector<sdk::Parameter>{sdk::Parameter::Text("in_app_key", "1"),
                                         sdk::Parameter::Text("store_product_id", "tovan.gems100"),
                                         sdk::Parameter::Double("price", static_cast<double>(0.99f))}));
  const std::vector<sdk::AttributionEvent> attribution = sdk::Attribution::Events();
  ASSERT_FALSE(attribution.empty());
  // The purchase is the last attribution event, and its order and receipt ids are both the store's
  // transaction id.
  const sdk::AttributionEvent& af = attribution.back();
  EXPECT_EQ(af.name, "af_purchase");
  EXPECT_EQ(af.values, (sdk::TextMap{{"af_revenue", "$0.99"},
                                     {"af_quantity", "1"},
                                     {"af_content_type", "tovan.gems100"},
                                     {"af_content_id", "tovan.gems100"},
                                     {"af_order_id", "SIM-1"},
                                     {"af_receipt_id", "SIM-1"},
                                     {"af_currency", "USD"}}));
  EXPECT_FLOAT_EQ(BasePurchaser::vr_ltv_iap(), 0.99f);
  EXPECT_EQ(sdk::Analytics::UserProperty("vr_ltv_iap"), engine::ToString(0.99f));
  BuyAndWait(0);
  // The lifetime value adds up over purchases: 0.99 + 2.99. It is a sum of floats, hence the
  // tolerant comparison.
  EXPECT_FLOAT_EQ(BasePurchaser::vr_ltv_iap(), 0.99f + 2.99f);
  EXPECT_TRUE(sdk::Store::Unfinished().empty()) << "both confirmed";
}

TEST_F(Purchases, AFailedPurchaseLeavesThePendingOneAndTheNextBuyReplacesIt) {
  sdk::Store::ScriptPurchases("tovan.gems500", {sdk::PurchaseOutcome::Cancelled()});
  BuildStore();
  BuyAndWait(2);
  EXPECT_TRUE(log().Contains("OnPurchaseFailed "));
  // A failure does not clear the pending key; only a processed purchase or the next Buy changes
  // it.
  EXPECT_EQ(purchaser->PendingKey(), std::optional<int>(2));
  BuyAndWait(1);
  EXPECT_EQ(granted, (std::vector<int>{1}));
  EXPECT_EQ(purchaser->PendingKey(), std::nullopt) << "cleared once processed";
}

TEST_F(Purchases, ADeliveryForAnotherProductThanThePendingOneIsGrantedByItsOwnKey) {
  sdk::Store::ScriptPurchases("tovan.gems500", {sdk::PurchaseOutcome::Cancelled()});
  // A slow confirmation keeps the transaction unfinished after its grant, so the store still has
  // something to redeliver.
  sdk::Store::SetConfirmSeconds(100.0);
  BuildStore();
  std::vector<int> purchased;
  purchaser->onInAppPurchased.Add([&](int key) { purchased.push_back(key); });
  BuyAndWait(1);
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u) << "not yet confirmed";
  // Forget it was granted, so that its redelivery is the delivery of a purchase nobody waits for.
  engine::PlayerPrefs::DeleteKey("iap_granted_SIM-1");
  // This purchase is scripted to be cancelled, which leaves key 2 pending while transaction SIM-1
  // belongs to key 1.
  BuyAndWait(2);
  ASSERT_EQ(purchaser->PendingKey(), std::optional<int>(2));
  sdk::Store::RedeliverUnfinished();
  RunFrames(2);
  EXPECT_EQ(granted, (std::vector<int>{1})) << "the pending buyer of key 2 is not paid for key 1";
  // The listeners hear key 1 a second time, because the grant goes by the product in the delivery.
  // The buyer's callback of key 2 stays unused and its key stays pending.
  EXPECT_EQ(purchased, (std::vector<int>{1, 1}));
  EXPECT_EQ(purchaser->PendingKey(), std::optional<int>(2));
  EXPECT_TRUE(log().Contains("purchase SIM-1 of shop key 1 is granted by its key"));
}

TEST_F(Purchases, ATransactionDeliveredTwiceIsGrantedOnce) {
  sdk::PurchaseOutcome twice = sdk::PurchaseOutcome::Paid();
  // Both deliveries carry one transaction id, and that id is what marks the purchase as granted.
  twice.deliveries = 2;
  sdk::Store::ScriptPurchases("tovan.gems100", {twice});
  BuildStore();
  int purchased = 0;
  purchaser->onInAppPurchased.Add([&](int) { ++purchased; });
  BuyAndWait(1);
  EXPECT_EQ(granted, (std::vector<int>{1}));
  EXPECT_EQ(purchased, 1);
  EXPECT_EQ(AnalyticsCount("my_in_app_purchase"), 1);
  // The lifetime value is added once as well; a repeated grant would read 1.98.
  EXPECT_FLOAT_EQ(BasePurchaser::vr_ltv_iap(), 0.99f);
  EXPECT_EQ(Calls("Complete SIM-1"), 1) << "the second delivery is finished at once";
  EXPECT_TRUE(sdk::Store::Unfinished().empty());
}

TEST_F(Purchases, AReceiptWithABadSignatureGrantsNothingAndStaysWithTheStore) {
  sdk::PurchaseOutcome forged = sdk::PurchaseOutcome::Paid();
  forged.badSignature = true;
  sdk::Store::ScriptPurchases("tovan.gems100", {forged});
  BuildStore();
  BuyAndWait(1);
  EXPECT_TRUE(granted.empty());
  EXPECT_TRUE(log().Contains("purchase SIM-1 of tovan.gems100 is not granted: the receipt's signature does not match"));
  EXPECT_EQ(AnalyticsCount("in_app_purchase_1"), 0);
  EXPECT_FALSE(BasePurchaser::PurchasedUser());
  // A refused purchase is not confirmed, so the store keeps it, and nothing about the player or
  // the analytics has changed.
  EXPECT_EQ(sdk::Store::Unfinished().size(), 1u);
}

TEST_F(Purchases, AGenuineReceiptPassesOnlyForItsOwnProductAndTransactionUnderTheStoresKey) {
  BuildStore();
  // Set after BuildStore, so the store starts normally and only the receipt check fails.
  purchaser->receiptPublicKey = std::string(64, '1');  // kept ungranted, so the store holds on to the receipt
  BuyAndWait(1);
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u);
  const std::string receipt = sdk::Store::Unfinished()[0].receipt;
  const std::string key = sdk::Store::TestPublicKey();
  struct Case {
    const char* product;
    const char* transaction;
    std::string key;
    const char* problem;
  };
  // One genuine receipt is tried five ways. A right signature is not enough: product and
  // transaction must match too. A key of full length that belongs to another store fails on the
  // signature, while one cut short by two characters is refused as a key.
  const Case cases[] = {
      {"tovan.gems100", "SIM-1", key, ""},
      {"tovan.gems500", "SIM-1", key, "the receipt is for another product or transaction"},
      {"tovan.gems100", "SIM-2", key, "the receipt is for another product or transaction"},
      {"tovan.gems100", "SIM-1", std::string(64, '1'), "the receipt's signature does not match"},
      {"tovan.gems100", "SIM-1", key.substr(2), "no valid store public key is set"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tovan::ReceiptVerifier::Problem(receipt, c.product, c.transaction, c.key), c.problem)
        << c.product << " " << c.transaction;
  }
}

TEST_F(Purchases, AnUnfinishedTransactionDeliveredAtStartUpIsGrantedOnce) {
  BuildStore();
  // Receipts checked against another key fail: the purchase stays with the store, ungranted.
  purchaser->receiptPublicKey = std::string(64, '1');
  BuyAndWait(1);
  ASSERT_TRUE(granted.empty());
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u);
  ASSERT_FALSE(BasePurchaser::PurchasedUser());
  // The first launch grants the waiting purchase; the second shows that it is not granted again,
  // since the lifetime value stays at 0.99.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    // The wrong key was set on the old purchaser, so the new one checks the same receipt with the
    // proper key and accepts it.
    BuildStore();
    EXPECT_TRUE(BasePurchaser::PurchasedUser()) << "launch " << launch;
    EXPECT_FLOAT_EQ(BasePurchaser::vr_ltv_iap(), 0.99f) << "launch " << launch;
    EXPECT_TRUE(sdk::Store::Unfinished().empty());
  }
}

TEST_F(Purchases, ADeliveryOfAProductWithoutADescriptorGrantsNothingAndStaysWithTheStore) {
  BuildStore();
  purchaser->receiptPublicKey = std::string(64, '1');
  BuyAndWait(1);
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u);
  Relaunch();
  // Changed before BuildStore, so the purchaser starts without this product and meets its delivery
  // with no key to grant.
  descriptors.erase(descriptors.begin() + 1);  // the catalogue no longer sells tovan.gems100
  BuildStore();
  EXPECT_TRUE(log().Contains("purchase SIM-1 of tovan.gems100 has no store product descriptor; nothing is granted"));
  EXPECT_FALSE(BasePurchaser::PurchasedUser());
  // Left unconfirmed, the paid transaction is not lost: the store goes on holding it.
  EXPECT_EQ(sdk::Store::Unfinished().size(), 1u);
}

TEST_F(Purchases, AGrantSavedButNotConfirmedIsRedeliveredAtTheNextLaunchAndGrantsNothing) {
  // The minute outlasts BuyAndWait, so the relaunch falls between the saved grant and its
  // confirmation.
  sdk::Store::SetConfirmSeconds(60.0);
  BuildStore();
  BuyAndWait(1);
  ASSERT_EQ(granted, (std::vector<int>{1}));
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u) << "the confirmation is still on its way";
  Relaunch();  // as a kill before the store heard the confirmation
  BuildStore();
  // The saved mark of the transaction survives the relaunch and is what stops a second grant. This
  // is why the grant is saved before the store is told.
  EXPECT_TRUE(log().Contains("purchase SIM-1 was granted before; it is finished"));
  // No purchase event is posted in the new launch, and the lifetime value still counts the
  // purchase once.
  EXPECT_EQ(AnalyticsCount("in_app_purchase_1"), 0);
  EXPECT_FLOAT_EQ(BasePurchaser::vr_ltv_iap(), 0.99f);
  // A delivery that was granted before still has to be confirmed, or the store would keep sending
  // it.
  EXPECT_TRUE(sdk::Store::Unfinished().empty());
}

}  // namespace
}  // namespace purchasetest
