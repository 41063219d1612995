// Store: the simulated app store of the engine's in-app purchase module: a configuration of products, start-up with
// a listener, products with their localised store data, purchases through the store's own screen, signed receipts,
// and unfinished transactions kept in the data folder until the app confirms them. Callbacks reach the main thread
// through the dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EnumTable.h"

namespace sdk {

TOVAN_ENUM(ProductType, int, Consumable = 0, NonConsumable = 1, Subscription = 2)
TOVAN_ENUM(InitializationFailureReason, int, PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2)
TOVAN_ENUM(PurchaseFailureReason, int, PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2,
           SignatureInvalid = 3, UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7)
/// The app's answer to a purchase: Complete finishes the transaction now; Pending keeps it unfinished (and delivered
/// again at the next start) until the app confirms it.
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0.0;
  std::string localizedPriceString;
};

/// A store product as the store reports it; the transaction fields are set on a product delivered for processing.
struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionID;
  /// JSON: {"Store", "TransactionID", "Payload", "Signature"}; the payload is "<product id>|<transaction id>" and the
  /// signature its Ed25519 signature in hex.
  std::string receipt;

  bool hasReceipt() const { return !receipt.empty(); }
};

struct PurchaseEventArgs {
  Product purchasedProduct;
};

class ConfigurationBuilder {
 public:
  /// The standard builder (empty).
  static ConfigurationBuilder Instance() { return {}; }
  ConfigurationBuilder& AddProduct(std::string id, ProductType type);
  const std::vector<ProductDefinition>& products() const { return _products; }

 private:
  std::vector<ProductDefinition> _products;
};

/// The extensions of the store (none in the simulation).
class ExtensionProvider {};

class StoreController {
 public:
  explicit StoreController(std::vector<Product> products) : _products(std::move(products)) {}
  /// The configured product with that store id, or null.
  const Product* WithID(const std::string& id) const;
  const std::vector<Product>& all() const { return _products; }
  /// Opens the store's purchase screen for the product; the outcome comes to the listener.
  void InitiatePurchase(const Product& product);
  /// Finishes a transaction answered Pending.
  void ConfirmPendingPurchase(const Product& product);

 private:
  std::vector<Product> _products;
};

struct StoreListener {
  std::function<void(std::shared_ptr<StoreController>, std::shared_ptr<ExtensionProvider>)> onInitialized;
  std::function<void(InitializationFailureReason)> onInitializeFailed;
  std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailedWithMessage;
  std::function<PurchaseProcessingResult(const PurchaseEventArgs&)> processPurchase;
  std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
};

// ---- Simulation scripts ----

/// One start-up: success, or a failure with a reason and, when not empty, a message.
struct InitializationOutcome {
  bool success = true;
  InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
  std::string message;
};

/// A product the store sells, with its localised data.
struct CatalogueProduct {
  std::string id;
  ProductMetadata metadata;
  bool available = true;
};

/// One purchase: paid (optionally with a receipt whose signature does not match, or delivered twice), or failed.
struct PurchaseOutcome {
  std::optional<PurchaseFailureReason> failure;
  bool badSignature = false;
  /// How often the store delivers the paid transaction right away.
  int deliveries = 1;

  static PurchaseOutcome Paid() { return {}; }
  static PurchaseOutcome Cancelled() { return {PurchaseFailureReason::UserCancelled}; }
  static PurchaseOutcome Failed(PurchaseFailureReason reason) { return {reason}; }
};

/// A transaction paid and not yet finished.
struct UnfinishedTransaction {
  std::string transactionId;
  std::string productId;
  std::string receipt;
};

class Store {
 public:
  /// Starts the store; the listener hears the outcome at a later frame, and after a success every unfinished
  /// transaction is delivered for processing.
  static void Initialize(StoreListener listener, const ConfigurationBuilder& builder);
  /// The public half of the simulation's test signing key, hex: what an app verifies receipts with.
  static std::string TestPublicKey();

  /// The file in the data folder that keeps the unfinished transactions across launches.
  static constexpr const char* kFileName = "SimulatedStore.json";

  // ---- Simulation ----
  /// Outcomes of the next start-ups, in order; once used up, start-ups succeed.
  static void ScriptInitialization(std::vector<InitializationOutcome> outcomes);
  static void SetCatalogue(std::vector<CatalogueProduct> products);
  /// Outcomes of the next purchases of `productId`, in order; once used up, purchases are paid.
  static void ScriptPurchases(const std::string& productId, std::vector<PurchaseOutcome> outcomes);
  /// Real seconds from the purchase call until the store's screen takes the focus, and how long it stays.
  static void SetScreenTiming(double focusLossAfter, double screenSeconds);
  /// Real seconds a confirmation takes to reach the store.
  static void SetConfirmSeconds(double seconds);
  /// Delivers every unfinished transaction again now (as the store does at the next start).
  static void RedeliverUnfinished();
  static std::vector<UnfinishedTransaction> Unfinished();
  /// "Initialize <n>", "InitiatePurchase <id>", "Deliver <transaction>", "Complete <transaction>",
  /// "ConfirmPendingPurchase <transaction>".
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk
