// MiscItemView: a pooled item that only carries its key; the pool manager keeps it among its miscellaneous pools.
#pragma once

#include "kernel/pools/ParameterOnRentPoolItem.h"

namespace tovan {

class MiscItemView : public ParameterOnRentPoolItem {
 public:
  TOVAN_TYPE(MiscItemView, ParameterOnRentPoolItem)

  void SetParams(const Point3Float& /*params*/) override {}
};

}  // namespace tovan
