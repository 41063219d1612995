// BasePurchaser: the in-app purchase service. So far it carries the purchase signal the application root saves
// after; the store, its products and the purchase flow come with the purchases work.
#pragma once

#include "kernel/core/BaseAction.h"
#include "kernel/core/BaseService.h"

namespace tovan {

class BasePurchaser : public BaseService {
 public:
  TOVAN_TYPE(BasePurchaser, BaseService)

  /// Invoked with the shop-item key on every successful store purchase.
  IntAction onInAppPurchased;
};

}  // namespace tovan
