// The simulated app store as the purchases service meets it: start-ups in their scripted sequence, the catalogue's
// products, a purchase through the store's screen (focus away and back, then the outcome), receipts that the
// receipt verifier accepts, and the unfinished transactions it keeps in the data folder until finished.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Store.h"
#include "platform/storage/Files.h"
#include "services/purchases/ReceiptVerifier.h"
#include "tests/support/EngineFixture.h"

namespace sdktest {
namespace {

// The tests drive the simulated store through its public calls and compare what its listener
// reports. Start configures three products and passes in a listener that writes each callback into
// `heard` and keeps delivered products in `delivered`. Buy needs the controller that arrives with
// a successful start-up, so at least one frame must run between the two. Screen time, confirmation
// time and scripted outcomes are set beforehand, and Relaunch shows what survives in the data
// folder. The focus watcher writes through `out` unchecked, so that pointer must be set before the
// focus first changes.
class FocusWatch : public engine::Behaviour {
 public:
  TOVAN_TYPE(FocusWatch, engine::Behaviour)
  std::vector<std::string>* out = nullptr;

 protected:
  void OnApplicationFocus(bool focused) override { out->push_back(focused ? "focus" : "focus lost"); }
};

class SimulatedStore : public testkit::EngineFixture {
 protected:
  /// Starts the store with two products and records what the listener hears; `answer` answers every purchase.
  void Start(sdk::PurchaseProcessingResult answer = sdk::PurchaseProcessingResult::Complete) {
    // "sold.out" is in the catalogue but flagged unavailable, while "unknown", configured below,
    // is not in it at all. The two cover the separate ways for a product to be unavailable.
    sdk::Store::SetCatalogue({{"gems", {"Gems", "A pile", "USD", 0.99, "$0.99"}, true},
                              {"sold.out", {"Gone", "", "USD", 1.0, "$1.00"}, false}});
    sdk::StoreListener listener;
    listener.onInitialized = [this](std::shared_ptr<sdk::StoreController> made,
                                    std::shared_ptr<sdk::ExtensionProvider>) {
      controller = std::move(made);
      heard.push_back("initialized");
    };
    // The two failure callbacks record different spellings, so `heard` shows which one the store
    // chose: a scripted failure with an empty message arrives here, one with a message arrives at
    // the next.
    listener.onInitializeFailed = [this](sdk::InitializationFailureReason reason) {
      heard.push_back("failed " + engine::EnumName(reason));
    };
    listener.onInitializeFailedWithMessage = [this](sdk::InitializationFailureReason, const std::string& message) {
      heard.push_back("failed: " + message);
    };
    // `answer` is captured by value because this runs after Start has returned. The product is
    // copied into `delivered` so that its receipt and transaction id can be checked later.
    listener.processPurchase = [this, answer](const sdk::PurchaseEventArgs& args) {
      delivered.push_back(args.purchasedProduct);
      heard.push_back("process " + args.purchasedProduct.transactionID);
      return answer;
    };
    listener.onPurchaseFailed = [this](const sdk::Product& product, sdk::PurchaseFailureReason reason) {
      heard.push_back("purchase failed " + product.definition.id + " " + engine::EnumName(reason));
    };
    sdk::ConfigurationBuilder builder = sdk::ConfigurationBuilder::Instance();
    builder.AddProduct("gems", sdk::ProductType::Consumable).AddProduct("sold.out", sdk::ProductType::Consumable);
    builder.AddProduct("unknown", sdk::ProductType::NonConsumable);
    sdk::Store::Initialize(std::move(listener), builder);
  }
  // The id must be one that Start configured, since WithID gives null for others and the result is
  // dereferenced. A failed assertion here leaves only this helper; the calling test goes on.
  void Buy(const std::string& id) {
    ASSERT_TRUE(controller);
    controller->InitiatePurchase(*controller->WithID(id));
  }

  // Set by the latest successful start-up. Relaunch does not clear it, so after a relaunch it is
  // still the old run's controller until Start and a frame have replaced it.
  std::shared_ptr<sdk::StoreController> controller;
  std::vector<std::string> heard;
  std::vector<sdk::Product> delivered;
};

TEST_F(SimulatedStore, StartUpsFollowTheirScriptAndThenSucceedWithTheConfiguredProducts) {
  sdk::Store::ScriptInitialization({{false, sdk::InitializationFailureReason::NoProductsAvailable, ""},
                                    {false, sdk::InitializationFailureReason::PurchasingUnavailable, "offline"}});
  // Each start-up uses up one scripted outcome. On pass i, `heard` still has i entries after Start
  // and gains one in the Step; the third pass finds the script used up and succeeds.
  for (int i = 0; i < 3; ++i) {
    Start();
    EXPECT_EQ(heard.size(), static_cast<std::size_t>(i)) << "never inside the call";
    Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"failed NoProductsAvailable", "failed: offline", "initialized"}));
  ASSERT_TRUE(controller);
  ASSERT_EQ(controller->all().size(), 3u);
  const sdk::Product* gems = controller->WithID("gems");
  ASSERT_NE(gems, nullptr);
  EXPECT_TRUE(gems->availableToPurchase);
  EXPECT_EQ(gems->metadata.localizedPriceString, "$0.99");
  EXPECT_FALSE(controller->WithID("sold.out")->availableToPurchase);
  EXPECT_FALSE(controller->WithID("unknown")->availableToPurchase) << "not in the catalogue";
  EXPECT_EQ(controller->WithID("other"), nullptr);
}

TEST_F(SimulatedStore, APurchaseTakesTheFocusForTheStoreScreenThenDeliversASignedReceipt) {
  std::vector<std::string> focus;
  engine::GameObject::Create("Watch")->AddComponent<FocusWatch>()->out = &focus;
  sdk::Store::SetScreenTiming(0.5, 1.0);
  Start();
  Step();
  Buy("gems");
  // The screen opens 0.5 s after the purchase and closes 1.0 s later, at 1.5 s. In whole frames of
  // 1/64 s the three runs end at about 0.41, 0.61 and 1.72 s: before it opens, while it is open
  // and after it has closed.
  RunFor(0.4f);
  EXPECT_TRUE(focus.empty());
  RunFor(0.2f);
  EXPECT_EQ(focus, (std::vector<std::string>{"focus lost"}));
  RunFor(1.1f);
  EXPECT_EQ(focus, (std::vector<std::string>{"focus lost", "focus"}));
  ASSERT_EQ(delivered.size(), 1u);
  const sdk::Product& bought = delivered[0];
  EXPECT_EQ(bought.transactionID, "SIM-1");
  EXPECT_EQ(tovan::ReceiptVerifier::Problem(bought.receipt, "gems", "SIM-1", sdk::Store::TestPublicKey()), "");
  // Each of the next two checks changes one input, first the transaction id and then the key, to
  // show that the verifier depends on both.
  EXPECT_NE(tovan::ReceiptVerifier::Problem(bought.receipt, "gems", "SIM-2", sdk::Store::TestPublicKey()), "");
  EXPECT_NE(tovan::ReceiptVerifier::Problem(bought.receipt, "gems", "SIM-1", std::string(64, 'a')), "");
  EXPECT_TRUE(sdk::Store::Unfinished().empty()) << "answered Complete";
}

TEST_F(SimulatedStore, ScriptedOutcomesFailOrForgeOrDeliverTwiceAndUnavailableProductsFailAtOnce) {
  sdk::PurchaseOutcome forged;
  forged.badSignature = true;
  sdk::PurchaseOutcome twice;
  twice.deliveries = 2;
  // The four purchases take these outcomes in order. The cancelled and declined ones use up no
  // transaction id, so the forged one is SIM-1 and the one delivered twice is SIM-2 both times.
  sdk::Store::ScriptPurchases(
      "gems", {sdk::PurchaseOutcome::Cancelled(),
               sdk::PurchaseOutcome::Failed(sdk::PurchaseFailureReason::PaymentDeclined), forged, twice});
  Start();
  Step();
  for (int i = 0; i < 4; ++i) {
    Buy("gems");
    RunFor(1.5f);
  }
  // One frame is enough here: an unavailable product fails without waiting for the store's screen.
  Buy("sold.out");
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "purchase failed gems UserCancelled",
                                             "purchase failed gems PaymentDeclined", "process SIM-1", "process SIM-2",
                                             "process SIM-2", "purchase failed sold.out ProductUnavailable"}));
  // The store delivers the forged purchase like any other; only the verifier tells it apart.
  EXPECT_EQ(tovan::ReceiptVerifier::Problem(delivered[0].receipt, "gems", "SIM-1", sdk::Store::TestPublicKey()),
            "the receipt's signature does not match");
}

TEST_F(SimulatedStore, APendingTransactionSurvivesARelaunchAndIsDeliveredAgainUntilConfirmed) {
  sdk::Store::SetConfirmSeconds(0.5);
  Start(sdk::PurchaseProcessingResult::Pending);
  Step();
  Buy("gems");
  RunFor(1.5f);
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(sdk::Store::Unfinished().size(), 1u);

  Relaunch();
  // Relaunch resets the engine, not the fixture's own records, so these are emptied to leave only
  // what the new run reports.
  heard.clear();
  delivered.clear();
  sdk::Store::SetConfirmSeconds(0.5);
  Start(sdk::PurchaseProcessingResult::Pending);
  RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "process SIM-1"})) << "delivered at start-up";
  controller->ConfirmPendingPurchase(delivered.at(0));
  // The confirmation takes 0.5 s: after about 0.41 s the transaction is still listed, and after
  // about 0.61 s it is gone.
  RunFor(0.4f);
  EXPECT_EQ(sdk::Store::Unfinished().size(), 1u) << "the confirmation takes its time";
  RunFor(0.2f);
  EXPECT_TRUE(sdk::Store::Unfinished().empty());

  Relaunch();
  delivered.clear();
  Start();
  RunFrames(2);
  EXPECT_TRUE(delivered.empty());
  Buy("gems");
  RunFor(1.5f);
  ASSERT_EQ(delivered.size(), 1u);
  // The list of unfinished transactions is empty by now, so the next id must come from a counter
  // that is stored separately from it.
  EXPECT_EQ(delivered[0].transactionID, "SIM-2") << "transaction ids are not reused";
}

// A stored counter that is not above every unfinished id would hand a new purchase an old one's id, and finishing
// one would drop both: it is raised past them. At its type's limit it is kept and purchases fail, never wrapping.
TEST_F(SimulatedStore, AStoredCounterIsRaisedPastTheUnfinishedIdsAndAtItsLimitPurchasesFail) {
  // Only "SIM-" ids count towards the lowest free number: SIM-7 makes it 8, and "other-99" does
  // not push it to 100.
  const std::string unfinished = R"("unfinished":[{"transactionId":"SIM-7","productId":"gems","receipt":""},)"
                                 R"({"transactionId":"other-99","productId":"gems","receipt":""}])";
  // A null `logged` means that the run must log no problem; `heard` covers the new purchase alone.
  struct Case {
    const char* counter;
    const char* logged;
    std::vector<std::string> heard;
  };
  // 8 is already above SIM-7 and stays, while 7 and the most negative int are raised to 8.
  // 2147483646 can still be given out because the counter after it fits an int; 2147483647 has no
  // successor, so the purchase fails.
  const Case cases[] = {
      {"8", nullptr, {"process SIM-8"}},
      {"7", "nextTransaction 7 is not above the unfinished transactions; it reads as 8", {"process SIM-8"}},
      {"-2147483648",
       "nextTransaction -2147483648 is not above the unfinished transactions; it reads as 8",
       {"process SIM-8"}},
      {"2147483646", nullptr, {"process SIM-2147483646"}},
      {"2147483647",
       "nextTransaction is at its limit (2147483647); purchases fail",
       {"purchase failed gems PurchasingUnavailable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    // The relaunch comes before the file is written, so the store starts without the previous
    // case's state and reads this case's counter.
    Relaunch();
    const std::string path = engine::Application::persistentDataPath() + "/" + sdk::Store::kFileName;
    ASSERT_TRUE(
        engine::Files::WriteAllText(path, std::string(R"({"nextTransaction":)") + c.counter + "," + unfinished + "}"));
    log().Clear();
    heard.clear();
    Start(sdk::PurchaseProcessingResult::Pending);
    RunFrames(2);
    // Start-up reports its own events, such as "initialized", which are dropped before the
    // purchase under test.
    heard.clear();
    Buy("gems");
    RunFor(1.5f);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(log().Problems().size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_EQ(log().Count(c.logged), 1);
    }
  }
}

// A store file that is there but cannot be read (a folder in its place here) is no damaged one: it is left as it
// is, and the run's purchases live in memory instead of writing over the transactions it may hold.
TEST_F(SimulatedStore, AFileThatCannotBeReadIsLeftAsItIsAndNeverWrittenOver) {
  const std::string path = engine::Application::persistentDataPath() + "/" + sdk::Store::kFileName;
  ASSERT_TRUE(engine::Files::CreateDirectories(path));
  // Answering Pending leaves a transaction unfinished, so there is something the store would
  // otherwise want to save.
  Start(sdk::PurchaseProcessingResult::Pending);
  Step();
  Buy("gems");
  RunFor(1.5f);
  EXPECT_EQ(heard.back(), "process SIM-1");
  EXPECT_EQ(sdk::Store::Unfinished().size(), 1u);
  EXPECT_EQ(log().Count(path + " cannot be read; it is left as it is"), 1);
  // The one problem is the failed read; a failed write over the folder would have added another.
  EXPECT_EQ(log().Problems().size(), 1u) << "no attempt to write over it";
  EXPECT_TRUE(engine::Files::Exists(path));
  EXPECT_FALSE(engine::Files::Exists(path + ".corrupt"));
}

}  // namespace
}  // namespace sdktest
