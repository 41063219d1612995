// CoinUiTween: a pooled coin icon of the interface; its rent is the pool item's.
#pragma once

#include "kernel/pools/PoolItem.h"

namespace tovan {

class CoinUiTween : public PoolItem {
 public:
  TOVAN_TYPE(CoinUiTween, PoolItem)

  void OnRent() override { PoolItem::OnRent(); }
};

}  // namespace tovan
