// The views around store purchases: the no-ads buy button and the component that shows its object only while its
// store item can be bought.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/Analytics.h"
#include "services/analytics/VorelLogs.h"
#include "services/purchases/InAppAvailableScript.h"
#include "services/purchases/InAppShopItemView.h"
#include "tests/services/purchases/PurchaseFixture.h"

namespace purchasetest {
namespace {

// These tests put the two purchase views into the ads scene and watch them through a store's
// start-up, a purchase and a missing service. The helpers add each view inside a construction
// scope and set its key before frames run. Each test then steps time and reads the results from
// outside: active state, price text, analytics counts, log lines and the ad network's recorded
// calls.
class InAppViews : public PurchaseFixture {
 protected:
  tovan::InAppShopItemView* AddBuyButton(int key) {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("BuyButton");
    auto* view = object->AddComponent<tovan::InAppShopItemView>();
    view->key = key;
    view->buyButton = object->AddComponent<engine::ui::Button>();
    view->textPrice2 = engine::GameObject::Create("Price", object->transform())->AddComponent<engine::ui::Text>();
    return view;
  }
  tovan::InAppAvailableScript* AddAvailability(int key) {
    engine::ConstructionScope scope;
    auto* script = engine::GameObject::Create("Offer")->AddComponent<tovan::InAppAvailableScript>();
    script->itemKey = key;
    return script;
  }
};

TEST_F(InAppViews, BuyingTheNoAdsItemSwitchesAdsOffOnceAndNoBannerOrInterstitialShowsAfterwards) {
  sdk::Store::SetConfirmSeconds(100.0);  // still with the store when it is delivered again
  BuildStore();
  tovan::InAppShopItemView* view = AddBuyButton(0);
  RunFrames(2);
  EXPECT_EQ(view->textPrice2->text(), "$2.99");
  // An interstitial is ready, so the empty placement list further down comes from the no-ads state
  // and not from a lack of ads.
  networks[0]->interstitialReady = true;

  ASSERT_TRUE(view->buyButton->Click());
  RunFor(3.0f);
  EXPECT_TRUE(tovan::AdsManager::NoAds());
  EXPECT_EQ(AnalyticsCount("remove_ads_success"), 1);
  EXPECT_TRUE(log().Contains("buy success0"));
  EXPECT_EQ(adstest::AdsFixture::Count(networks[0]->calls, "DestroyBanner"), 1);
  EXPECT_FALSE(ads->IsBannerShowing());
  EXPECT_FALSE(ads->ShowInterstitial(Vorel::VorelLogShowInterstitial(), false, false, nullptr, 0));
  EXPECT_TRUE(networks[0]->shownPlacements.empty());

  // The redelivery needs something to redeliver: about 3 of the 100 confirmation seconds have
  // passed, so the transaction is still unfinished.
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u);
  sdk::Store::RedeliverUnfinished();
  RunFrames(2);
  EXPECT_EQ(AnalyticsCount("remove_ads_success"), 1) << "a redelivery is no second purchase";
}

TEST_F(InAppViews, AnAvailabilityScriptHidesUntilTheStoreHasStartedAndThenShowsWhatItSells) {
  struct Case {
    const char* what;
    int key;
    bool storeStarts;
    bool shown;
  };
  // Key 3 is in the catalogue but its descriptor row is inactive, so being on sale in the store
  // alone must not show the object.
  for (const Case& c : {Case{"sold", 0, true, true}, Case{"not offered", 3, true, false},
                        Case{"the store never starts", 0, false, false}}) {
    SCOPED_TRACE(c.what);
    // Start-up succeeds once the scripted outcomes run out, so one failure would not be enough to
    // stand for a store that never starts.
    if (!c.storeStarts) {
      sdk::InitializationOutcome failure;
      failure.success = false;
      sdk::Store::ScriptInitialization(std::vector<sdk::InitializationOutcome>(6, failure));
    }
    sdk::Store::SetCatalogue(catalogue);
    // The scene is built without BuildStore, which would settle past the store's start-up and miss
    // the hidden state checked first.
    Build(1, [&] {
      purchaser = AddPurchaser();
      purchaser->storeProductDescriptors = descriptors;
    });
    tovan::InAppAvailableScript* script = AddAvailability(c.key);
    RunFrames(2);
    EXPECT_FALSE(script->gameObject()->activeSelf()) << "before the store";
    RunFor(3.0f);
    EXPECT_EQ(script->gameObject()->activeSelf(), c.shown);
    Relaunch();
  }
}

TEST_F(InAppViews, WithoutAPurchaseServiceTheAvailabilityScriptHidesAndTheButtonShowsNoPrice) {
  Build(1);
  tovan::InAppAvailableScript* script = AddAvailability(0);
  tovan::InAppShopItemView* view = AddBuyButton(0);
  // With text already in place, the empty string below proves that the view clears the price and
  // does not merely leave it unset.
  view->textPrice2->SetText("stale");
  RunFor(3.0f);
  EXPECT_FALSE(script->gameObject()->activeSelf());
  EXPECT_EQ(view->textPrice2->text(), "");
  // The button still accepts the click without a service; the log line is what shows that nothing
  // could be bought.
  EXPECT_TRUE(view->buyButton->Click());
  EXPECT_TRUE(log().Contains("no purchase service to buy with"));
}

}  // namespace
}  // namespace purchasetest
