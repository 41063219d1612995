// TovanPurchaser: the game's purchase service: it sells the shop catalogue's store products, and a purchase nobody
// waits for grants its shop item's products quietly.
#pragma once

#include <vector>

#include "platform/rx/Subject.h"
#include "services/purchases/BasePurchaser.h"

namespace tovan {

class TovanPurchaser : public BasePurchaser {
 public:
  TOVAN_TYPE(TovanPurchaser, BasePurchaser)

  /// True once the store has started.
  rx::Subject<bool> trueInitialized;

  /// The descriptors of the root's shop catalogue (none without one).
  const std::vector<StoreProductDescriptor>& StoreProductDescriptors() const override;
  void OnInitializedSuccessfully() override;

 protected:
  /// The shop item of the key, claimed quietly through the screen root.
  void GrantByKey(int key) override;
};

}  // namespace tovan
