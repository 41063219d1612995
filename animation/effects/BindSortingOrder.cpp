// BindSortingOrder and SortOrderItem.
#include "animation/effects/BindSortingOrder.h"

#include "kernel/core/Kernel.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/SortingLayer.h"

namespace tovan {

// `layerId` is a position in the engine's list of sorting layers. With `add` at 1, an order of 5
// becomes 6, which draws the target just above whatever uses 5 on that layer. A position outside
// the list returns before either renderer is touched, so order and layer change together or not at
// all.
void BindSortingOrder::Change(int order, int layerId) {
  const auto layers = engine::SortingLayer::layers();
  if (layerId < 0 || static_cast<std::size_t>(layerId) >= layers.size()) {
    engine::Debug::LogError("BindSortingOrder: no sorting layer " + std::to_string(layerId), this);
    return;
  }
  const std::string& layer = layers[static_cast<std::size_t>(layerId)];
  for (engine::Renderer* renderer :
       {static_cast<engine::Renderer*>(target.Get()), static_cast<engine::Renderer*>(target2.Get())}) {
    if (!renderer) continue;
    renderer->sortingOrder = order + add;
    renderer->sortingLayerName = layer;
  }
}

// Either reference may end up null when the object lacks that kind of renderer; Change skips it.
void BindSortingOrder::Load() {
  target = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  target2 = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

// Reads the renderer as it is now and keeps no link to it, so a later change of its order needs
// another call.
void ApplyToBinds(const BindSortingList& binds, const engine::Renderer& renderer) {
  const int layer = engine::SortingLayer::GetLayerValueFromName(renderer.sortingLayerName);
  for (const auto& bind : binds) {
    if (bind) bind->Change(renderer.sortingOrder, layer);
  }
}

// The renderer is written first because ApplyToBinds reads the values back from it. Without a
// renderer the binds keep their order too.
void SetOrder(engine::Renderer* renderer, const IntString& order, const BindSortingList& binds) {
  if (!renderer) return;
  renderer->sortingOrder = order.value;
  renderer->sortingLayerName = order.value2;
  ApplyToBinds(binds, *renderer);
}

// Each target adds its own `add` to the shared pair: (20, 1) puts a target with `add` 1 at order
// 21 on layers[1].
void SortOrderItem::SetOrder(int sortingKey) const {
  const GameSetting* setting = Kernel::GetDatabase<GameSetting>();
  if (!setting) return;
  const engine::Vector2Int pair = setting->GetSortingOrderData(sortingKey);
  for (const auto& bind : targets) {
    if (bind) bind->Change(pair);
  }
}

}  // namespace tovan
