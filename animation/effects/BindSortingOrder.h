// BindSortingOrder and SortOrderItem: renderers that follow another renderer's drawing order (a shadow drawn just
// above its car), and a group of them ordered by a key of the game settings.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/math/Vector2Int.h"

namespace tovan {

/// An order in layer and a sorting-layer name.
struct IntString {
  int value = 0;
  std::string value2;
};

class BindSortingOrder : public engine::Behaviour {
 public:
  TOVAN_TYPE(BindSortingOrder, engine::Behaviour)

  engine::Ref<engine::SpriteRenderer> target;
  engine::Ref<engine::MeshRenderer> target2;
  /// Added to the order given.
  int add = 1;

  /// Every set target gets `order` + add on sorting layer `layerId`; an unknown layer id keeps the layers and logs.
  void Change(int order, int layerId);
  /// The same with (order, layer id) as one pair.
  void Change(engine::Vector2Int orderAndLayer) { Change(orderAndLayer.x, orderAndLayer.y); }
  /// Set-up: both renderers of the same object.
  void Load();
};

using BindSortingList = std::vector<engine::Ref<BindSortingOrder>>;

/// Applies a renderer's order and layer to every bind.
void ApplyToBinds(const BindSortingList& binds, const engine::Renderer& renderer);
/// Sets a renderer's order and layer name, then applies them to every bind.
void SetOrder(engine::Renderer* renderer, const IntString& order, const BindSortingList& binds);

struct SortOrderItem {
  BindSortingList targets;
  /// The order pair of `sortingKey` in the game settings, on every target.
  void SetOrder(int sortingKey) const;
};

}  // namespace tovan
