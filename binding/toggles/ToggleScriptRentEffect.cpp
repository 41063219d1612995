// The pooled-item toggles.
#include "binding/toggles/ToggleScriptRentEffect.h"

#include "animation/pools/PoolManager.h"
#include "kernel/core/RootView.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Connects switches to the root's pools. RootPools gives null without a root, so the renting
// toggles check it and then do nothing. They rent on a switch but don't give the effect back
// themselves, while the return toggle acts on a pooled item it already refers to.
PoolManager* RootPools() {
  RootView* root = RootView::rootView();
  return root ? root->poolManager.Get() : nullptr;
}

void ToggleScriptRentEffect::Trigger(bool val) {
  if (disable || !val) return;
  PoolManager* pools = RootPools();
  if (!pools) return;
  EffectView* view = parentRent ? pools->RentFx(effect, parentRent.Get(), engine::Vector3(0.0f, 0.0f, 0.0f))
                                : pools->RentFxWorld(effect, nullptr, transform()->position());
  // Each on replaces the reference, so Rented() gives the newest effect; an off leaves it as it
  // is.
  _effectView = engine::Ref<EffectView>(view);
  if (view && setIndex >= 0) view->SetIndex(setIndex);
}

// After set-up effects are rented under this object; an empty parentRent selects the world branch
// instead.
void ToggleScriptRentEffect::LoadComponent() { parentRent = engine::Ref<engine::Transform>(transform()); }

void ToggleScriptTriggerSpawnEffect::Trigger(bool /*val*/) {
  if (PoolManager* pools = RootPools()) pools->RentFxWorld(effectIndex, nullptr, transform()->position());
}

void ToggleScriptReturnItem::Trigger(bool val) {
  if (!poolItem) return;
  if (val) {
    poolItem->Destroy();
  } else {
    poolItem->Return();
  }
}

void ToggleScriptReturnItem::LoadComponent() { poolItem = engine::Ref<PoolItem>(GetComponent<PoolItem>()); }

}  // namespace tovan
