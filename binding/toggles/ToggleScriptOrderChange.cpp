// ToggleScriptOrderChange and ToggleScriptSortOrder.
#include "binding/toggles/ToggleScriptOrderChange.h"

#include "platform/engine/GameObject.h"

namespace tovan {

// Picks an order number and layer name for the value and hands them to SetOrder with the bound
// list; one class builds the pair from two on/off fields, the other stores two ready pairs.
void ToggleScriptOrderChange::Trigger(bool val) {
  SetOrder(render.Get(),
           val ? IntString{sortOrderOnOff.on, layerOrderOn.on} : IntString{sortOrderOnOff.off, layerOrderOn.off},
           binds);
}

void ToggleScriptOrderChange::LoadComponent() {
  render = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

void ToggleScriptSortOrder::Trigger(bool val) {
  SetOrder(target.Get(), val ? orderInLayersOn : orderInLayersOff, binds);
}

void ToggleScriptSortOrder::LoadComponent() {
  target = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
}

}  // namespace tovan
