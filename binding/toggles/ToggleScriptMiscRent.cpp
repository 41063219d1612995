// ToggleScriptMiscRent: one rented item at a time.
#include "binding/toggles/ToggleScriptMiscRent.h"

#include "animation/pools/PoolManager.h"
#include "binding/toggles/ToggleScriptRentEffect.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Holds at most one rented item and acts only when the value differs from the last one, which
// starts as false, so a first off does nothing.
void ToggleScriptMiscRent::Trigger(bool val) {
  if (val == _lastValue) return;
  _lastValue = val;
  if (!val) {
    if (_rent) _rent->Return();
    _rent = {};
    return;
  }
  PoolManager* pools = RootPools();
  if (!pools) return;
  MiscItemView* item = pools->RentMisc(key);
  item->transform()->SetParent(transform(), false);
  // Set after parenting because a local position is relative to the parent: the item lands on this
  // object's origin.
  item->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  _rent = engine::Ref<MiscItemView>(item);
}

}  // namespace tovan
