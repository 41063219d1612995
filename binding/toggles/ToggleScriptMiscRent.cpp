// ToggleScriptMiscRent: one rented item at a time.
#include "binding/toggles/ToggleScriptMiscRent.h"

#include "common/pools/PoolManager.h"
#include "kernel/core/RootView.h"
#include "platform/engine/GameObject.h"

namespace tovan {

void ToggleScriptMiscRent::Trigger(bool val) {
  if (val == _lastValue) return;
  _lastValue = val;
  if (!val) {
    if (_rent) _rent->Return();
    _rent = {};
    return;
  }
  RootView* root = RootView::rootView();
  PoolManager* pools = root ? root->poolManager.Get() : nullptr;
  if (!pools) return;
  MiscItemView* item = pools->RentMisc(key);
  item->transform()->SetParent(transform(), false);
  item->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  _rent = engine::Ref<MiscItemView>(item);
}

}  // namespace tovan
