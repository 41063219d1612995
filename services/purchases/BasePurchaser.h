// BasePurchaser: the in-app purchase service: it offers the store product descriptors to the app store, starts the
// store with retries, gives price texts and availability to views, buys by shop key under the loading overlay, and
// grants each purchase the store reports exactly once, for the product the store reports, before confirming it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/core/BaseAction.h"
#include "kernel/services/PurchaseService.h"
#include "model/StoreProductDescriptor.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/Store.h"

namespace tovan {

class BasePurchaser : public PurchaseService {
 public:
  TOVAN_TYPE(BasePurchaser, PurchaseService)

  /// Seconds the loading overlay may cover the wait for the store's screen; below 1 the overlay is not used.
  float timeWaitStore = 10.0f;
  /// ISO currency codes whose price texts get their symbol moved to the end.
  std::vector<std::string> _currencyLast{"VND"};
  /// The store's public key (Ed25519, hex) that receipts are verified with.
  std::string receiptPublicKey;
  /// Run once when the store has started, then cleared.
  BaseAction<> onInitializedSuccess;
  /// Failed start-ups retried so far.
  int tried = 0;

  const engine::Type& GetThisType() const override { return engine::Type::Of<BasePurchaser>(); }
  /// Starts the store when it has not started, and makes sure the loading overlay is registered.
  void Register() override;

  /// The store connection exists (class-wide).
  static bool IsInitialized();
  void InitializePurchasing();

  virtual const std::vector<StoreProductDescriptor>& StoreProductDescriptors() const = 0;
  /// The store's price text of the item; "$" and the descriptor's price before the store knows it; empty (logged)
  /// without a descriptor.
  virtual std::string GetPriceText(int itemId) const;
  virtual std::string GetPriceTextDefault(int itemId) const;
  virtual bool IsItemAvailable(int itemId) const;

  /// Buys the store product of shop key `id`; `onSuccess` runs once the store reports that purchase, after it is
  /// granted: it presents the purchase and grants nothing.
  void Buy(int id, std::function<void()> onSuccess);
  /// Asks the store to buy a product id; whether the store's purchase was started.
  bool BuyProductId(const std::string& productId);

  // The store's listener.
  virtual void OnInitializeFailed(sdk::InitializationFailureReason reason);
  /// Checks the receipt, grants once and answers Pending; the store is confirmed once the grant is saved.
  virtual sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEventArgs& args);
  virtual void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason);
  virtual void OnInitialized(std::shared_ptr<sdk::StoreController> controller,
                             std::shared_ptr<sdk::ExtensionProvider> extensions);
  virtual void OnInitializedSuccessfully() {}
  virtual void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message);

  /// Keeps Latin letters, digits, ".", ",", "+" and white space in order and moves every other code point, in
  /// order, to the end: "₫200,000" becomes "200,000₫".
  static std::string MoveAllSc(std::string_view text);

  /// The shop key of the last Buy, until its purchase is processed.
  std::optional<int> PendingKey() const;
  /// The purchase lifetime value ("vr_ltv_iap"); a change above 0.0001 is stored and set as a user property.
  static float vr_ltv_iap();
  static void Setvr_ltv_iap(float value);
  /// "PurchasedUser" is 1.
  static bool PurchasedUser();

 protected:
  void OnApplicationFocus(bool focused) override;
  /// Grants every purchase the store reports, by its shop key; a buying view only presents the result.
  virtual void GrantByKey(int key) { (void)key; }

 private:
  struct Pending {
    int key = 0;
    std::function<void()> onSuccess;
  };

  const StoreProductDescriptor* Descriptor(int key) const;
  const StoreProductDescriptor* DescriptorByStoreId(const std::string& storeProductId) const;
  /// The store's available product of the descriptor, or null.
  const sdk::Product* AvailableProduct(const StoreProductDescriptor& descriptor) const;
  sdk::StoreListener Listener();
  void OnBuySuccessHandler(int key);
  void PostPurchase(int key, const StoreProductDescriptor& descriptor, const sdk::Product& product);
  /// Grants the shop key's products and marks the transaction granted in one durable step; true once both are on
  /// disk: from then on a redelivery grants nothing, and the store may be confirmed.
  bool GrantAndMark(int key, const sdk::Product& product);
  engine::Routine Reload();
  engine::Routine WaitForStoreScreen();

  std::optional<Pending> _pending;
  bool _waitApplicationOutFocus = false;
};

}  // namespace tovan
