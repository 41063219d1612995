// Store: the state behind one lock; work that takes time runs on the frame loop's real-time timers and reaches the
// listener through the dispatcher. The unfinished transactions are written whole (crash-safe) at every change.
#include "platform/sdk/Store.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <openssl/evp.h>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/engine/Application.h"
#include "platform/engine/Dispatcher.h"
#include "platform/sdk/Delivery.h"
#include "platform/sdk/SharedState.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonRecord.h"

namespace sdk {
namespace {

// Simulates an app store: start-ups and purchases take their outcomes from scripts, and a paid
// purchase becomes a signed transaction, kept until it is finished. A purchase passes through two
// timers, which take the focus away and give it back, and ends in EndPurchase, which saves the
// transaction before Deliver posts it to the listener. An answer of Complete finishes it at once;
// Pending leaves it until ConfirmPendingPurchase. All of this shares one StoreState, and listener
// callbacks run with its lock released, so they can call the store again. Stored loads the file
// and has to run before the transactions are read, changed or saved.
struct StoredTransaction {
  std::string transactionId;
  std::string productId;
  std::string receipt;

  TOVAN_RECORD(StoredTransaction, transactionId, productId, receipt)
};

// The whole content of the data file. Its defaults, counter 1 and no transactions, are also the
// state when no file exists.
struct StoredStore {
  int nextTransaction = 1;
  std::vector<StoredTransaction> unfinished;

  TOVAN_RECORD(StoredStore, nextTransaction, unfinished)
};

struct StoreState {
  std::deque<InitializationOutcome> initializations;
  std::vector<CatalogueProduct> catalogue;
  // Keyed by product id; each purchase takes one outcome from the front of its queue.
  std::map<std::string, std::deque<PurchaseOutcome>> purchases;
  double focusLossAfter = 0.1;
  double screenSeconds = 1.0;
  double confirmSeconds = 0.0;
  StoreListener listener;
  std::vector<ProductDefinition> configured;
  bool loaded = false;
  /// The file exists but could not be read this run: it is left as it is and never written over.
  bool keptInMemory = false;
  StoredStore stored;
  std::vector<std::string> calls;
};

// The plain auto return type drops references, so a result leaves the lock as a copy and not as a
// reference into the state.
template <class F>
auto Locked(F&& f) {
  return detail::Shared<StoreState>().Locked(std::forward<F>(f));
}

// Takes the lock itself, so it is called outside the Locked callbacks.
void Record(std::string call) {
  Locked([&](StoreState& state) { state.calls.push_back(std::move(call)); });
}

// Empty when there is no data folder; Stored and Save then skip the disk and the transactions live
// in memory.
std::string FilePath() {
  const std::string& folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::string() : engine::Files::Combine(folder, Store::kFileName);
}

// Used both to make ids and to read them back. Ids already in a file under another prefix would no
// longer count in CheckCounter.
constexpr std::string_view kTransactionPrefix = "SIM-";
/// The counter's limit: no id is made from it, so a counter that reaches it stops purchases instead of wrapping.
constexpr int kTransactionLimit = std::numeric_limits<int>::max();

/// The number of an id the simulation made ("SIM-<n>"), or none for any other id.
std::optional<int> TransactionNumber(std::string_view id) {
  if (!id.starts_with(kTransactionPrefix)) return std::nullopt;
  return engine::ParseWholeNumber<int>(id.substr(kTransactionPrefix.size()));
}

/// A counter not above every stored id would give a new purchase the id of an unfinished one, and finishing either
/// would drop both: it is raised past them. One at its limit is kept, and purchases fail.
void CheckCounter(StoredStore& stored, const std::string& path) {
  // 64 bits wide because a stored id may carry the largest int, and adding 1 to that would
  // overflow. Starting at 1 also raises a counter of zero or below.
  std::int64_t lowest = 1;
  for (const StoredTransaction& transaction : stored.unfinished) {
    if (std::optional<int> number = TransactionNumber(transaction.transactionId))
      lowest = std::max<std::int64_t>(lowest, std::int64_t{*number} + 1);
  }
  // With SIM-3 and SIM-5 unfinished, lowest is 6, so a stored counter of 3 becomes 6 while one of
  // 9 stays.
  if (stored.nextTransaction < lowest) {
    // An id at the int limit makes lowest one too large for an int; the cap brings it back to the
    // limit, which EndPurchase refuses.
    const int raised = static_cast<int>(std::min<std::int64_t>(lowest, kTransactionLimit));
    engine::Debug::LogError("STORE: " + path + ": nextTransaction " + std::to_string(stored.nextTransaction) +
                            " is not above the unfinished transactions; it reads as " + std::to_string(raised));
    stored.nextTransaction = raised;
  }
  if (stored.nextTransaction == kTransactionLimit)
    engine::Debug::LogError("STORE: " + path + ": nextTransaction is at its limit (" +
                            std::to_string(kTransactionLimit) + "); purchases fail");
}

/// The stored transactions, read from the data folder on first use after a (re)start.
StoredStore& Stored(StoreState& state) {
  // Callers hold the lock, as the returned reference points into the shared state.
  if (state.loaded) return state.stored;
  // Set before the read, so a missing or unreadable file is not tried again: a later load would
  // replace transactions made in memory since.
  state.loaded = true;
  const std::string path = FilePath();
  if (path.empty() || !engine::Files::Exists(path)) return state.stored;
  const std::optional<std::string> text = engine::Files::ReadAllText(path);
  if (!text) {
    // A passing fault says nothing of the content: writing over the file would lose its unfinished transactions.
    state.keptInMemory = true;
    engine::Debug::LogError("STORE: " + path +
                            " cannot be read; it is left as it is and this run keeps its "
                            "transactions in memory only");
    return state.stored;
  }
  // Parsed into a separate record, so a parse that fails halfway leaves nothing of itself in the
  // state.
  StoredStore read;
  if (engine::JsonReadResult result = engine::FromJsonText(read, *text); result.ok()) {
    CheckCounter(read, path);
    state.stored = std::move(read);
  } else {
    // keptInMemory stays false here, unlike after a failed read, so the next Save writes this path
    // again, starting from the default record.
    engine::Files::SetAside(path, result.error());
  }
  return state.stored;
}

// Expects the lock held and Stored already called, as Finish and EndPurchase do; otherwise the
// default record could replace a file not yet loaded.
void Save(const StoreState& state) {
  const std::string path = FilePath();
  if (!path.empty() && !state.keptInMemory) engine::Files::WriteAllText(path, engine::ToJsonText(state.stored));
}

// The simulation's own test key: the store signs with it as a real store signs on its servers. An app only ever
// holds the public half, as a setting.
constexpr std::array<unsigned char, 32> kTestSeed = {0x54, 0x6f, 0x76, 0x61, 0x6e, 0x20, 0x73, 0x69, 0x6d, 0x75, 0x6c,
                                                     0x61, 0x74, 0x65, 0x64, 0x20, 0x73, 0x74, 0x6f, 0x72, 0x65, 0x20,
                                                     0x74, 0x65, 0x73, 0x74, 0x20, 0x6b, 0x65, 0x79, 0x21, 0x00};

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Sign and TestPublicKey both build their key here, which is what makes the signatures match the
// published half. The pointer is null when OpenSSL fails, and both callers check for that.
KeyPointer TestKey() {
  return KeyPointer(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, kTestSeed.data(), kTestSeed.size()),
                    &EVP_PKEY_free);
}

// Two lowercase digits a byte, high half first: 0xAF gives "af", and a 64-byte signature gives 128
// characters.
std::string Hex(const unsigned char* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text;
}

std::string Sign(const std::string& payload) {
  KeyPointer key = TestKey();
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::array<unsigned char, 64> signature{};
  // Goes in as the buffer's capacity and comes back as the number of bytes written.
  std::size_t size = signature.size();
  // Ed25519 hashes internally, so no digest is named and the payload is signed in a single call.
  // The order of the tests keeps a null key or context from reaching OpenSSL.
  if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(payload.data()),
                     payload.size()) != 1) {
    engine::Debug::LogError("SimulatedStore: the receipt could not be signed");
    return {};
  }
  return Hex(signature.data(), size);
}

std::string Receipt(const std::string& productId, const std::string& transactionId, bool badSignature) {
  const std::string payload = productId + "|" + transactionId;
  engine::Json receipt = engine::Json::object();
  receipt["Store"] = "SimulatedStore";
  receipt["TransactionID"] = transactionId;
  receipt["Payload"] = payload;
  // A bad signature is a real one over other text: for "coins|SIM-7" it signs "coins|SIM-7|forged"
  // while Payload keeps the short form, so verification against Payload fails.
  receipt["Signature"] = Sign(badSignature ? payload + "|forged" : payload);
  // The replace handler writes invalid UTF-8 in a product id as a replacement character, where the
  // default handler would throw.
  return receipt.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

/// The configured products with what the catalogue says of them.
std::vector<Product> Products(const StoreState& state) {
  std::vector<Product> products;
  for (const ProductDefinition& definition : state.configured) {
    Product product;
    product.definition = definition;
    auto known = std::find_if(state.catalogue.begin(), state.catalogue.end(),
                              [&](const CatalogueProduct& entry) { return entry.id == definition.id; });
    // A configured product missing from the catalogue keeps empty metadata and stays unavailable,
    // so buying it fails with ProductUnavailable.
    if (known != state.catalogue.end()) {
      product.metadata = known->metadata;
      product.availableToPurchase = known->available;
    }
    products.push_back(std::move(product));
  }
  return products;
}

Product ProductFor(const StoreState& state, const std::string& productId) {
  for (Product& product : Products(state)) {
    if (product.definition.id == productId) return product;
  }
  // A transaction kept from an earlier run may name a product that is no longer configured; it is
  // still delivered, with just the id filled in.
  Product unknown;
  unknown.definition.id = productId;
  return unknown;
}

// An id that is not in the list removes nothing, which is the case when a transaction delivered
// twice is answered Complete both times.
void Finish(const std::string& transactionId) {
  Locked([&](StoreState& state) {
    StoredStore& stored = Stored(state);
    std::erase_if(stored.unfinished,
                  [&](const StoredTransaction& transaction) { return transaction.transactionId == transactionId; });
    Save(state);
  });
}

/// Hands the transaction to the app at the next frame; an answer of Complete finishes it.
void Deliver(const StoredTransaction& transaction) {
  // Logged when the delivery is queued, so the entry appears before the listener has run, and even
  // if no listener is set.
  Record("Deliver " + transaction.transactionId);
  engine::Dispatcher::Post([transaction] {
    // Listener and product are looked up when the frame comes, not when the delivery was queued,
    // so a newer Initialize or catalogue applies.
    auto [listener, product] = Locked([&](StoreState& state) {
      Product delivered = ProductFor(state, transaction.productId);
      delivered.transactionID = transaction.transactionId;
      delivered.receipt = transaction.receipt;
      return std::pair{state.listener.processPurchase, delivered};
    });
    // Without a listener the transaction stays unfinished and can be delivered again later.
    if (!listener) return;
    if (listener(PurchaseEventArgs{product}) == PurchaseProcessingResult::Complete) {
      Record("Complete " + transaction.transactionId);
      Finish(transaction.transactionId);
    }
  });
}

// Posted even when the reason is known at once, so onPurchaseFailed does not run inside the
// InitiatePurchase call.
void Fail(const Product& product, PurchaseFailureReason reason) {
  engine::Dispatcher::Post([product, reason] {
    auto listener = Locked([](StoreState& state) { return state.listener.onPurchaseFailed; });
    if (listener) listener(product, reason);
  });
}

/// The store's screen has closed: the purchase is paid (and delivered) or failed.
void EndPurchase(const Product& product, const PurchaseOutcome& outcome) {
  // A failed purchase uses up no transaction number and stores nothing.
  if (outcome.failure) {
    Fail(product, *outcome.failure);
    return;
  }
  std::optional<StoredTransaction> transaction = Locked([&](StoreState& state) -> std::optional<StoredTransaction> {
    StoredStore& stored = Stored(state);
    // Tested before the increment below, which would overflow at the limit; the last number handed
    // out is the limit minus one.
    if (stored.nextTransaction >= kTransactionLimit) return std::nullopt;
    StoredTransaction made;
    // A counter of 7 makes "SIM-7" and moves on to 8; the Save below stores both changes together.
    made.transactionId = std::string(kTransactionPrefix) + std::to_string(stored.nextTransaction++);
    made.productId = product.definition.id;
    made.receipt = Receipt(made.productId, made.transactionId, outcome.badSignature);
    // Stored before the first delivery, so a paid purchase survives if the app stops before it
    // answers.
    stored.unfinished.push_back(made);
    Save(state);
    return made;
  });
  if (!transaction) {
    Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  // Zero or a negative count still delivers once; 2 delivers the same transaction id twice.
  for (int i = 0; i < std::max(1, outcome.deliveries); ++i) Deliver(*transaction);
}

}  // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
  _products.push_back({std::move(id), type});
  return *this;
}

// The pointer leads into this controller's own list, so it is valid only as long as the controller
// lives.
const Product* StoreController::WithID(const std::string& id) const {
  auto found = std::find_if(_products.begin(), _products.end(),
                            [&](const Product& product) { return product.definition.id == id; });
  return found == _products.end() ? nullptr : &*found;
}

void StoreController::InitiatePurchase(const Product& product) {
  Record("InitiatePurchase " + product.definition.id);
  PurchaseOutcome outcome;
  double focusLossAfter = 0.0;
  double screenSeconds = 0.0;
  // Copies everything the purchase needs in one locked step, so later changes to the script or
  // timing do not touch a purchase under way. An empty script leaves the default outcome: paid,
  // delivered once.
  Locked([&](StoreState& state) {
    std::deque<PurchaseOutcome>& script = state.purchases[product.definition.id];
    if (!script.empty()) {
      outcome = script.front();
      script.pop_front();
    }
    focusLossAfter = state.focusLossAfter;
    screenSeconds = state.screenSeconds;
  });
  // Comes after the script was read, so an unavailable product uses up a scripted outcome too.
  if (!product.availableToPurchase) {
    Fail(product, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  // The lambdas hold copies, since the caller's product may be gone when the timers fire. With the
  // default timing the focus goes after 0.1 seconds and returns 1 second later.
  DeliverAfter(focusLossAfter, [product, outcome, screenSeconds] {
    engine::Application::SetInFront(false, true);
    DeliverAfter(screenSeconds, [product, outcome] {
      // The focus returns before the outcome is posted, so the listener hears it after the app is
      // back in front.
      engine::Application::SetInFront(true, true);
      EndPurchase(product, outcome);
    });
  });
}

// Needs the product given to processPurchase: those held by the controller have an empty
// transactionID, which matches no id made here. Until the delay ends, the transaction still counts
// as unfinished.
void StoreController::ConfirmPendingPurchase(const Product& product) {
  Record("ConfirmPendingPurchase " + product.transactionID);
  const double seconds = Locked([](StoreState& state) { return state.confirmSeconds; });
  DeliverAfter(seconds, [transactionId = product.transactionID] { Finish(transactionId); });
}

void Store::Initialize(StoreListener listener, const ConfigurationBuilder& builder) {
  Record("Initialize " + std::to_string(builder.products().size()));
  const InitializationOutcome outcome = Locked([&](StoreState& state) {
    // Listener and configuration are replaced at once, even if this start-up then fails.
    state.listener = std::move(listener);
    state.configured = builder.products();
    InitializationOutcome next;
    if (!state.initializations.empty()) {
      next = state.initializations.front();
      state.initializations.pop_front();
    }
    return next;
  });
  engine::Dispatcher::Post([outcome] {
    auto [current, products] = Locked([](StoreState& state) { return std::pair{state.listener, Products(state)}; });
    if (!outcome.success) {
      // The message alone picks the callback; if the picked one is not set, the other is not
      // tried.
      if (outcome.message.empty()) {
        if (current.onInitializeFailed) current.onInitializeFailed(outcome.reason);
      } else if (current.onInitializeFailedWithMessage) {
        current.onInitializeFailedWithMessage(outcome.reason, outcome.message);
      }
      return;
    }
    if (current.onInitialized) {
      current.onInitialized(std::make_shared<StoreController>(std::move(products)),
                            std::make_shared<ExtensionProvider>());
    }
    // Comes after onInitialized, so the app has its controller before the first old transaction
    // reaches processPurchase. A failed start-up returns above and redelivers nothing.
    RedeliverUnfinished();
  });
}

// 64 hex characters, or an empty string when OpenSSL fails.
std::string Store::TestPublicKey() {
  KeyPointer key = TestKey();
  std::array<unsigned char, 32> bytes{};
  std::size_t size = bytes.size();
  if (!key || EVP_PKEY_get_raw_public_key(key.get(), bytes.data(), &size) != 1) return {};
  return Hex(bytes.data(), size);
}

void Store::ScriptInitialization(std::vector<InitializationOutcome> outcomes) {
  Locked([&](StoreState& state) { state.initializations.assign(outcomes.begin(), outcomes.end()); });
}

// Controllers already handed out keep the product data they were built with; deliveries look it up
// anew.
void Store::SetCatalogue(std::vector<CatalogueProduct> products) {
  Locked([&](StoreState& state) { state.catalogue = std::move(products); });
}

// Replaces what is left of the product's earlier script instead of adding to it.
void Store::ScriptPurchases(const std::string& productId, std::vector<PurchaseOutcome> outcomes) {
  Locked([&](StoreState& state) { state.purchases[productId].assign(outcomes.begin(), outcomes.end()); });
}

void Store::SetScreenTiming(double focusLossAfter, double screenSeconds) {
  Locked([&](StoreState& state) {
    state.focusLossAfter = focusLossAfter;
    state.screenSeconds = screenSeconds;
  });
}

void Store::SetConfirmSeconds(double seconds) {
  Locked([&](StoreState& state) { state.confirmSeconds = seconds; });
}

void Store::RedeliverUnfinished() {
  // Works on a copy, because Deliver takes the lock itself through Record.
  const std::vector<StoredTransaction> unfinished = Locked([](StoreState& state) { return Stored(state).unfinished; });
  for (const StoredTransaction& transaction : unfinished) Deliver(transaction);
}

std::vector<UnfinishedTransaction> Store::Unfinished() {
  return Locked([](StoreState& state) {
    std::vector<UnfinishedTransaction> list;
    for (const StoredTransaction& transaction : Stored(state).unfinished)
      list.push_back({transaction.transactionId, transaction.productId, transaction.receipt});
    return list;
  });
}

std::vector<std::string> Store::Calls() {
  return Locked([](StoreState& state) { return state.calls; });
}

void Store::Reset() { detail::Shared<StoreState>().Reset(); }

}  // namespace sdk
