// Purchaser: the plain purchase service, selling the store product descriptors set on it.
#pragma once

#include <vector>

#include "services/purchases/BasePurchaser.h"

namespace tovan {

class Purchaser : public BasePurchaser {
 public:
  TOVAN_TYPE(Purchaser, BasePurchaser)

  std::vector<StoreProductDescriptor> storeProductDescriptors;

  const std::vector<StoreProductDescriptor>& StoreProductDescriptors() const override {
    return storeProductDescriptors;
  }
};

}  // namespace tovan
