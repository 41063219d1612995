// InAppAvailableScript: before the store has started it hides, and looks again once the store has.
#include "services/purchases/InAppAvailableScript.h"

#include "kernel/core/Kernel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "services/purchases/BasePurchaser.h"

namespace tovan {
namespace {

// Start tests whether the item can be bought and sets the object's active state from the answer.
// When it cannot, the object is hidden and one more test is queued on the purchaser's start-up
// action. Both go through the same check, which is false until the store is initialized.
bool CanBuy(const BasePurchaser& purchaser, int key) {
  return BasePurchaser::IsInitialized() && purchaser.IsItemAvailable(key);
}

}  // namespace

void InAppAvailableScript::Start() {
  BasePurchaser* purchaser = Kernel::ResolveDirty<BasePurchaser>();
  if (!purchaser) {
    engine::Debug::LogError("tovan : InAppAvailableScript: no purchase service", this);
    gameObject()->SetActive(false);
    return;
  }
  const bool available = CanBuy(*purchaser, itemKey);
  engine::Debug::Log("InAppAvailableScript(purchaser.IsInitialized() && purchaser.IsItemAvailable(itemKey):" +
                         engine::ToString(available),
                     this);
  if (available) {
    gameObject()->SetActive(true);
    return;
  }
  gameObject()->SetActive(false);
  engine::Ref<InAppAvailableScript> self(this);
  engine::Ref<BasePurchaser> service(purchaser);
  // Both references are tested when the action runs, because that can come well after Start.
  purchaser->onInitializedSuccess.Add([self, service] {
    if (self && service) self->gameObject()->SetActive(CanBuy(*service, self->itemKey));
  });
}

}  // namespace tovan
