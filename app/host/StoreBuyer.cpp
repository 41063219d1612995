// StoreBuyer: the button is found among the active in-app views; the line comes from the purchase event.
#include "app/host/StoreBuyer.h"

#include <vector>

#include "app/host/SceneWalk.h"
#include "kernel/core/Kernel.h"
#include "platform/engine/ui/Button.h"
#include "services/purchases/BaseInAppView.h"
#include "services/purchases/BasePurchaser.h"

namespace tovan::host {

void StoreBuyer::AfterFrame(engine::World& world) {
  BasePurchaser* purchaser = Kernel::ResolveDirty<BasePurchaser>();
  if (_pressed || !purchaser || !BasePurchaser::IsInitialized()) return;
  std::vector<BaseInAppView*> views;
  CollectActive(world, views);
  for (BaseInAppView* view : views) {
    if (view->key != _shopKey || !view->buyButton) continue;
    if (!view->buyButton->Click()) return;
    _pressed = true;
    std::ostream* out = &_out;
    purchaser->onInAppPurchased.Add([out](int key) { *out << "purchased: shop key " << key << std::endl; });
    return;
  }
}

}  // namespace tovan::host
