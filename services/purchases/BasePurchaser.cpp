// BasePurchaser: a delivered purchase is looked up by the store id it reports, its receipt verified, and granted
// unless its transaction was granted before; the store hears Pending and is confirmed only once the grant is on disk
// and the transaction is marked granted, so a kill at any instant redelivers instead of losing, and a redelivery
// grants nothing.
#include "services/purchases/BasePurchaser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kernel/core/Kernel.h"
#include "kernel/core/UIDebugLog.h"
#include "kernel/data/ProgressSaves.h"
#include "model/GameHooks.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/ads/AdsManager.h"
#include "services/ads/LoadingTransition.h"
#include "services/analytics/BaseVorelAnalyticLog.h"
#include "services/analytics/FireBaseController.h"
#include "services/purchases/ReceiptVerifier.h"

namespace tovan {
namespace {

// Connects to the store, shows prices, starts purchases and grants what the store delivers.
// Register starts InitializePurchasing, whose result comes back through the callbacks built in
// Listener; a failure leads to Reload and another try. Buy only asks the store and remembers a
// callback, while the grant happens in ProcessPurchase, which also receives purchases that no Buy
// of this session started. The store connection is static and shared by the methods here, whereas
// the pending purchase and the focus flag belong to the service object.
constexpr const char* kPurchasedUser = "PurchasedUser";
constexpr const char* kLifetimeValue = "vr_ltv_iap";
/// Followed by a transaction id: 1 once that transaction was granted and saved.
constexpr const char* kGrantedPrefix = "iap_granted_";
// OnInitializeFailed starts another Reload only while tried is below this limit.
constexpr int kMaxReloads = 5;
constexpr float kReloadSeconds = 20.0f;

// Both pointers are set together in OnInitialized, and IsInitialized asks for both. Being static,
// the connection outlives a single service object.
struct StoreConnection {
  std::shared_ptr<sdk::StoreController> controller;
  std::shared_ptr<sdk::ExtensionProvider> extensions;
};

StoreConnection& Connection() {
  static StoreConnection connection;
  static engine::StaticReset reset([] { connection = {}; });
  return connection;
}

// Looked up at each use and possibly null, so callers test the result before logging.
FireBaseController* Analytics() { return Kernel::ResolveDirty<FireBaseController>(); }

/// One UTF-8 sequence at `at`: its code point and length; an invalid byte stands alone (code point -1).
std::pair<std::int32_t, std::size_t> NextCodePoint(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The high bits of the lead byte give the length; a stray continuation byte (0x80 to 0xBF)
  // matches no pattern and gives 0. The next line also rejects a sequence cut off by the end of
  // the text, before any byte past it is read.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {-1, 1};
  if (length == 1) return {lead, 1};
  // The mask keeps the payload bits of the lead byte. For the euro sign, E2 82 AC, the length is 3
  // and the mask 0x0F, which leaves 2; adding six bits from each further byte gives 0x82 and then
  // 0x20AC.
  std::int32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    // Only the lead byte is consumed when a continuation byte is wrong, so the byte that broke the
    // sequence is read again as a possible start of its own.
    if ((next >> 6) != 0x2) return {-1, 1};
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

// Includes the no-break spaces 0xA0 and 0x202F, which localised prices use between digit groups
// and before the currency sign.
bool IsUnicodeWhiteSpace(std::int32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The accented range runs from 0xC0 to 0x24F without 0xD7 and 0xF7, the multiplication and
// division signs that sit among the letters.
bool IsLatinLetter(std::int32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// What fails this test, such as a currency sign, is moved to the end of the price by MoveAllSc. An
// invalid byte has code point -1 and fails it too, so it is moved rather than lost.
bool StaysInPlace(std::int32_t c) {
  return IsLatinLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '+' || IsUnicodeWhiteSpace(c);
}

}  // namespace

bool BasePurchaser::IsInitialized() {
  const StoreConnection& connection = Connection();
  return connection.controller && connection.extensions;
}

void BasePurchaser::Register() {
  BaseService::Register();
  // The hook can outlive the service, so it holds a reference that is tested at each call and
  // gives an empty text once the service is gone.
  GameHooks::Current().getPriceText = [self = engine::Ref<BasePurchaser>(this)](int shopKey) {
    return self ? self->GetPriceText(shopKey) : std::string();
  };
  // A controller left by an earlier service object is used again instead of starting a second
  // initialisation.
  if (!Connection().controller) InitializePurchasing();
  AdsManager::CheckLoadLoadingTransition();
}

void BasePurchaser::InitializePurchasing() {
  engine::Debug::Log("InitializePurchasing times:" + engine::ToString(tried), this);
  if (IsInitialized()) {
    engine::Debug::Log("Purchaser IsInitialized return", this);
    return;
  }
  sdk::ConfigurationBuilder builder = sdk::ConfigurationBuilder::Instance();
  // The kernel does not wait for the store.
  SetInitialized(true);
  const std::vector<StoreProductDescriptor>& descriptors = StoreProductDescriptors();
  for (const StoreProductDescriptor& descriptor : descriptors) {
    const std::string& id = descriptor.storeProductId;
    if (id.empty()) engine::Debug::LogError("empty", this);
    // The count includes the descriptor itself, so 1 is the normal result, and two descriptors
    // sharing an id are both reported. The checks only log; they do not stop the initialisation.
    const auto sameId = std::count_if(descriptors.begin(), descriptors.end(),
                                      [&](const StoreProductDescriptor& other) { return other.storeProductId == id; });
    if (!id.empty() && sameId > 1) engine::Debug::LogError("duplicate " + id, this);
    // Inactive descriptors are not offered to the store, but DescriptorByStoreId still finds them,
    // so a delivered purchase of an item that was since switched off can be granted.
    if (descriptor.active) builder.AddProduct(id, descriptor.productType);
  }
  sdk::Store::Initialize(Listener(), builder);
}

sdk::StoreListener BasePurchaser::Listener() {
  engine::Ref<BasePurchaser> self(this);
  sdk::StoreListener listener;
  listener.onInitialized = [self](std::shared_ptr<sdk::StoreController> controller,
                                  std::shared_ptr<sdk::ExtensionProvider> extensions) {
    if (self) self->OnInitialized(std::move(controller), std::move(extensions));
  };
  listener.onInitializeFailed = [self](sdk::InitializationFailureReason reason) {
    if (self) self->OnInitializeFailed(reason);
  };
  listener.onInitializeFailedWithMessage = [self](sdk::InitializationFailureReason reason, const std::string& message) {
    if (self) self->OnInitializeFailed(reason, message);
  };
  // Without the service nobody grants: the transaction stays unfinished for the next launch.
  listener.processPurchase = [self](const sdk::PurchaseEventArgs& args) {
    return self ? self->ProcessPurchase(args) : sdk::PurchaseProcessingResult::Pending;
  };
  listener.onPurchaseFailed = [self](const sdk::Product& product, sdk::PurchaseFailureReason reason) {
    if (self) self->OnPurchaseFailed(product, reason);
  };
  return listener;
}

void BasePurchaser::OnInitialized(std::shared_ptr<sdk::StoreController> controller,
                                  std::shared_ptr<sdk::ExtensionProvider> extensions) {
  // Stored before the event fires, so that a listener of onInitializedSuccess already finds
  // IsInitialized true and can read store prices.
  Connection() = {std::move(controller), std::move(extensions)};
  engine::Debug::Log("Purchaser OnInitialized successfully", this);
  SetInitialized(true);
  onInitializedSuccess.Invoke();
  onInitializedSuccess.Destroy();
  engine::Debug::Log("Available items:", this);
  for (const sdk::Product& product : Connection().controller->all()) {
    if (!product.availableToPurchase) continue;
    const sdk::ProductMetadata& data = product.metadata;
    engine::Debug::Log(
        engine::Format("{0} - {1} - {2} - {3} - {4} - {5}", data.localizedTitle, data.localizedDescription,
                       data.isoCurrencyCode, data.localizedPrice, data.localizedPriceString, product.transactionID),
        this);
  }
  OnInitializedSuccessfully();
}

void BasePurchaser::OnInitializeFailed(sdk::InitializationFailureReason reason) {
  UIDebugLog::Log("Purchaser OnInitialized failed " + engine::EnumName(reason), LogType::Service);
  // Set on failure as well, because the service has to count as ready even when the store cannot
  // be reached.
  SetInitialized(true);
  if (tried < kMaxReloads) {
    ++tried;
    StartCoroutine(Reload());
  }
}

void BasePurchaser::OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) {
  UIDebugLog::Log("Purchaser OnInitialized failed " + message, LogType::Service);
  // The other overload does the counting and the retry, so a failure reported with a message uses
  // up one attempt, not two.
  OnInitializeFailed(reason);
}

// The wait comes before the first connection test. If the connection returns 50 seconds after the
// failure, the tests at 20 and 40 seconds fail and the one at 60 lets the retry run. Time spent
// offline uses up no attempts, since tried grows only when an initialisation fails.
engine::Routine BasePurchaser::Reload() {
  co_await engine::WaitForSeconds{kReloadSeconds};
  while (!Kernel::IsInternetConnection()) co_await engine::WaitForSeconds{kReloadSeconds};
  // Tested again because the store may have connected during the wait.
  if (!IsInitialized()) InitializePurchasing();
}

// ---- Descriptors and price texts ----------------------------------------------------------------------------------

const StoreProductDescriptor* BasePurchaser::Descriptor(int key) const {
  const std::vector<StoreProductDescriptor>& descriptors = StoreProductDescriptors();
  auto found = std::find_if(descriptors.begin(), descriptors.end(),
                            [key](const StoreProductDescriptor& descriptor) { return descriptor.key == key; });
  // The pointer leads into the descriptor list itself, so it must not be kept across a change to
  // that list.
  if (found != descriptors.end()) return &*found;
  engine::Debug::LogError(engine::Format("tovan : no store product descriptor for shop key {0}", key), this);
  return nullptr;
}

// Unlike Descriptor it logs nothing when the id is unknown; ProcessPurchase reports that case
// together with the transaction. If two descriptors share an id, the first one wins.
const StoreProductDescriptor* BasePurchaser::DescriptorByStoreId(const std::string& storeProductId) const {
  const std::vector<StoreProductDescriptor>& descriptors = StoreProductDescriptors();
  auto found = std::find_if(descriptors.begin(), descriptors.end(), [&](const StoreProductDescriptor& descriptor) {
    return descriptor.storeProductId == storeProductId;
  });
  return found == descriptors.end() ? nullptr : &*found;
}

// Null covers three cases alike: no store connection yet, an id the store does not know, and a
// product that cannot be bought now.
const sdk::Product* BasePurchaser::AvailableProduct(const StoreProductDescriptor& descriptor) const {
  const std::shared_ptr<sdk::StoreController>& controller = Connection().controller;
  const sdk::Product* product = controller ? controller->WithID(descriptor.storeProductId) : nullptr;
  return product && product->availableToPurchase ? product : nullptr;
}

// The store's localised price comes first, and the descriptor's own dollar price stands in while
// the store has no available product. An unknown key gives an empty text and an error in the log.
std::string BasePurchaser::GetPriceText(int itemId) const {
  const StoreProductDescriptor* descriptor = Descriptor(itemId);
  if (!descriptor) return {};
  if (const sdk::Product* product = AvailableProduct(*descriptor)) {
    const std::string& text = product->metadata.localizedPriceString;
    // For the currencies listed in _currencyLast the sign is moved behind the amount; other prices
    // are shown just as the store wrote them.
    const bool last =
        std::find(_currencyLast.begin(), _currencyLast.end(), product->metadata.isoCurrencyCode) != _currencyLast.end();
    return last ? MoveAllSc(text) : text;
  }
  return GetPriceTextDefault(itemId);
}

std::string BasePurchaser::GetPriceTextDefault(int itemId) const {
  const StoreProductDescriptor* descriptor = Descriptor(itemId);
  if (!descriptor) return std::string();
  // A culture-free fixed-point price, as a dollar price is written. The sign goes in front in place: g++ 12 takes
  // "$" + a temporary for a copy larger than any object can be, a false alarm.
  std::string price = engine::ToString(descriptor->price, "F2");
  price.insert(price.begin(), '$');
  return price;
}

bool BasePurchaser::IsItemAvailable(int itemId) const {
  const StoreProductDescriptor* descriptor = Descriptor(itemId);
  return descriptor && AvailableProduct(*descriptor);
}

// Splits the text into characters that stay and characters that move, each group keeping its
// order, then joins them. "€1.99" becomes "1.99€", while "1.99 €" comes out unchanged. Whole UTF-8
// sequences are moved, so a multi-byte sign is never split.
std::string BasePurchaser::MoveAllSc(std::string_view text) {
  std::string kept;
  std::string moved;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = NextCodePoint(text, at);
    (StaysInPlace(code) ? kept : moved).append(text.substr(at, length));
    at += length;
  }
  return kept + moved;
}

// ---- Buying -------------------------------------------------------------------------------------------------------

void BasePurchaser::Buy(int id, std::function<void()> onSuccess) {
  // The overlay is started only for an item the store can sell now, and a timeWaitStore below one
  // second turns it off.
  if (IsInitialized() && IsItemAvailable(id) && timeWaitStore >= 1.0f) StartCoroutine(WaitForStoreScreen());
  if (!IsInitialized()) {
    engine::Debug::Log("tovan : BasePurchaser not IsInitialized", this);
    return;
  }
  engine::Debug::Log("Try to buy key" + engine::ToString(id), this);
  // Stored before the store is asked, so that a quick answer finds it. There is one slot: a second
  // Buy replaces the first callback, yet the first purchase is still granted, because
  // ProcessPurchase goes by the store id and not by this slot.
  _pending = Pending{id, std::move(onSuccess)};
  const StoreProductDescriptor* descriptor = Descriptor(id);
  const std::string productId = descriptor ? descriptor->storeProductId : std::string();
  // Only a purchase that really opens the store's screen takes the player out of the app.
  if (BuyProductId(productId)) AdsManager::SetAppLeaving(true);
  // Logged even when BuyProductId refused, so the event counts clicks and not purchases.
  if (FireBaseController* analytics = Analytics())
    analytics->LogEvent(engine::EnumName(EventNameEnum::buy_iap), engine::EnumName(ParameterEnum::product_click_buy),
                        std::string_view(productId));
}

// True means that the request was handed to the store, not that anything was paid; the outcome
// arrives later in ProcessPurchase or OnPurchaseFailed.
bool BasePurchaser::BuyProductId(const std::string& productId) {
  if (!IsInitialized()) {
    engine::Debug::LogError(engine::Format("Not IsInitialized {0} BuyProductId:{1}", false, productId), this);
    return false;
  }
  engine::Debug::Log(engine::Format(" IsInitialized {0} BuyProductId:{1}", true, productId), this);
  const sdk::Product* product = Connection().controller->WithID(productId);
  if (!product || !product->availableToPurchase) {
    engine::Debug::LogError("Not available:" + productId, this);
    return false;
  }
  Connection().controller->InitiatePurchase(*product);
  return true;
}

std::optional<int> BasePurchaser::PendingKey() const {
  return _pending ? std::optional<int>(_pending->key) : std::nullopt;
}

// Covers the gap between the click and the store's own screen. Losing focus is the sign that the
// screen has appeared; without it the overlay closes after timeWaitStore seconds.
engine::Routine BasePurchaser::WaitForStoreScreen() {
  engine::Debug::Log("wait for application focus", this);
  _waitApplicationOutFocus = true;
  if (LoadingTransition* overlay = LoadingTransition::Instance()) overlay->SetTurnOffForceHide(true);
  co_await engine::WaitForSeconds{0.25f};
  engine::Ref<LoadingTransition> shown;
  // If focus was lost within the first quarter of a second, the overlay is not raised and shown
  // stays empty, which also skips the LoadingOut at the end.
  if (_waitApplicationOutFocus) {
    shown = engine::Ref<LoadingTransition>(LoadingTransition::Instance());
    if (shown) StartCoroutine(shown->LoadingIn(0));
  }
  // Unscaled, so that a paused game cannot keep the overlay up.
  float waited = 0.0f;
  while (_waitApplicationOutFocus && waited < timeWaitStore) {
    co_await engine::NextFrame{};
    waited += engine::Time::unscaledDeltaTime();
  }
  engine::Debug::Log("close loading" + engine::ToString(_waitApplicationOutFocus), this);
  // Tested again, as the overlay may have been destroyed during the wait.
  if (shown) co_await shown->LoadingOut(nullptr);
}

void BasePurchaser::OnApplicationFocus(bool focused) {
  // Only a loss of focus during the wait matters; regaining it, or losing it at another time,
  // changes nothing.
  if (focused || !_waitApplicationOutFocus) return;
  engine::Debug::Log("_waitApplicationOutFocus set false", this);
  _waitApplicationOutFocus = false;
  if (LoadingTransition* overlay = LoadingTransition::Instance()) overlay->Hide();
}

// ---- Processing ---------------------------------------------------------------------------------------------------

sdk::PurchaseProcessingResult BasePurchaser::ProcessPurchase(const sdk::PurchaseEventArgs& args) {
  // Complete is returned only for a transaction already marked as granted. The other paths return
  // Pending: for a refused purchase or an unsaved grant that asks for another delivery, while a
  // saved grant is finished by the explicit confirmation near the end.
  const sdk::Product& product = args.purchasedProduct;
  engine::Debug::Log("OnPurchaseProcessingResult " + product.metadata.localizedTitle, this);
  // What cannot be granted stays unfinished with the store: a later launch (with the data mended) may grant it.
  const StoreProductDescriptor* descriptor = DescriptorByStoreId(product.definition.id);
  if (!descriptor) {
    engine::Debug::LogError("tovan : purchase " + product.transactionID + " of " + product.definition.id +
                                " has no store product descriptor; nothing is granted",
                            this);
    return sdk::PurchaseProcessingResult::Pending;
  }
  // An empty text means that the receipt was accepted. The check has to stay ahead of the grant,
  // since nothing later looks at the receipt.
  const std::string problem =
      ReceiptVerifier::Problem(product.receipt, product.definition.id, product.transactionID, receiptPublicKey);
  if (!problem.empty()) {
    engine::Debug::LogError(
        "tovan : purchase " + product.transactionID + " of " + product.definition.id + " is not granted: " + problem,
        this);
    return sdk::PurchaseProcessingResult::Pending;
  }
  // A step a stop interrupted may hold this purchase's mark: completed before the mark is read.
  ProgressSaves::Recover();
  // The mark belongs to the transaction and not to the product, so buying the same item twice
  // gives two transaction ids and two grants.
  if (engine::PlayerPrefs::GetInt(kGrantedPrefix + product.transactionID, 0) == 1) {
    engine::Debug::Log("tovan : purchase " + product.transactionID + " was granted before; it is finished", this);
    return sdk::PurchaseProcessingResult::Complete;
  }
  const int key = descriptor->key;
  // Granted here, by the product the store reports, whether or not its buying view still exists: the view only
  // presents what was granted.
  const bool saved = GrantAndMark(key, product);
  // A purchase delivered without a matching Buy, for example one left over from an earlier launch,
  // skips this block but is still granted and announced.
  if (_pending && _pending->key == key) {
    engine::Debug::Log("_onSuccess.Value.Invoke();", this);
    // The callback is moved out and the slot cleared before the call, so that a callback which
    // starts another Buy does not have its new pending purchase wiped afterwards.
    std::function<void()> onSuccess = std::move(_pending->onSuccess);
    _pending.reset();
    if (onSuccess) onSuccess();
  }
  OnBuySuccessHandler(key);
  engine::PlayerPrefs::SetInt(kPurchasedUser, 1);
  PostPurchase(key, *descriptor, product);
  // Unsaved, it stays unfinished with the store, which delivers it again.
  if (!saved) {
    engine::Debug::LogWarning("tovan : purchase " + product.transactionID +
                                  " is granted but not yet saved; the store is not told it is finished",
                              this);
    return sdk::PurchaseProcessingResult::Pending;
  }
  // Reached only with the grant and its mark saved. Without a controller the transaction stays
  // open, and its next delivery ends at the mark check with Complete.
  if (const std::shared_ptr<sdk::StoreController>& controller = Connection().controller) {
    controller->ConfirmPendingPurchase(product);
  }
  return sdk::PurchaseProcessingResult::Pending;
}

void BasePurchaser::OnBuySuccessHandler(int key) {
  onInAppPurchased.Invoke(key);
  engine::Debug::Log("OnBuySuccessHandler ShopItemKey:" + engine::ToString(key), this);
}

void BasePurchaser::PostPurchase(int key, const StoreProductDescriptor& descriptor, const sdk::Product& product) {
  // Only these two events depend on the analytics service; the attribution record and the lifetime
  // value below are handled without it too.
  if (FireBaseController* analytics = Analytics()) {
    analytics->LogEvent("in_app_purchase_" + engine::ToString(key));
    const std::vector<LogParameter> parameters{LogParameter(ParameterEnum::in_app_key, engine::ToString(key)),
                                               LogParameter(ParameterEnum::store_product_id, descriptor.storeProductId),
                                               LogParameter(ParameterEnum::price, descriptor.price)};
    analytics->LogEvent("my_in_app_purchase", parameters);
  }
  Vorel::VorelLogInAppPurchaseAppflyer record;
  record.af_revenue = product.metadata.localizedPriceString;
  record.af_quantity = 1;
  record.af_content_type = record.af_content_id = descriptor.storeProductId;
  record.af_order_id = record.af_receipt_id = product.transactionID;
  record.af_currency = product.metadata.isoCurrencyCode;
  record.Post();
  // The total adds the descriptor's price, not the localised one, so purchases in different
  // currencies sum in one unit: 10.00 stored and an item at 4.99 give 14.99.
  Setvr_ltv_iap(vr_ltv_iap() + descriptor.price);
}

bool BasePurchaser::GrantAndMark(int key, const sdk::Product& product) {
  {
    // One step: a redelivery after a stop finds both the grant and its mark, or neither.
    ProgressSaves::Batch step;
    engine::Debug::Log(
        engine::Format("tovan : purchase {0} of shop key {1} is granted by its key", product.transactionID, key), this);
    GrantByKey(key);
    ProgressSaves::SetMark(kGrantedPrefix + product.transactionID, 1);
  }
  // The inner block has ended by now, so the batch is closed before the flush. The result tells
  // ProcessPurchase whether the store may be told.
  return ProgressSaves::Flush();
}

void BasePurchaser::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason) {
  engine::Debug::Log("OnPurchaseFailed " + product.transactionID, this);
}

// ---- Stored values ------------------------------------------------------------------------------------------------

float BasePurchaser::vr_ltv_iap() { return engine::PlayerPrefs::GetFloat(kLifetimeValue, 0.0f); }

void BasePurchaser::Setvr_ltv_iap(float value) {
  // Changes of 0.0001 or less are skipped, which spares a write and a user property update. The
  // negated form also returns for a NaN, because comparing it gives false, so a NaN is not stored.
  if (!(std::abs(value - vr_ltv_iap()) > 0.0001f)) return;
  engine::PlayerPrefs::SetFloat(kLifetimeValue, value);
  if (FireBaseController* analytics = Analytics()) analytics->SetUserProperty(kLifetimeValue, engine::ToString(value));
}

// A missing value reads as 0, so a player counts as a buyer only after ProcessPurchase has stored
// the 1.
bool BasePurchaser::PurchasedUser() { return engine::PlayerPrefs::GetInt(kPurchasedUser, 0) == 1; }

}  // namespace tovan
