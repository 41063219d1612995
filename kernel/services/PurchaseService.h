// PurchaseService: the in-app purchase service as the kernel sees it: the signal of each processed purchase. The
// vendor purchaser derives from it.
#pragma once

#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"

namespace tovan {

/// Raised with the shop key after every processed purchase.
using ShopItemKeyAction = IntAction;

class PurchaseService : public BaseService {
 public:
  TOVAN_TYPE(PurchaseService, BaseService)

  /// Raised with the shop key after every processed purchase.
  ShopItemKeyAction onInAppPurchased;
};

}  // namespace tovan
