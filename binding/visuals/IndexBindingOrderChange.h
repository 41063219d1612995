// IndexBindingOrderChange and IndexBindingSortingOrder: the value picks a renderer's order in layer and sorting
// layer, and the bound renderers follow it.
#pragma once

#include <vector>

#include "animation/effects/BindSortingOrder.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

class IndexBindingOrderChange : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingOrderChange, IndexBindingScript)
  engine::Ref<engine::SpriteRenderer> render;
  std::vector<IntString> orders{{0, "Default"}};
  BindSortingList binds;
  /// A value outside the list is an out-of-range error that orders nothing.
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(orders.size()); }
};

class IndexBindingSortingOrder : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingSortingOrder, IndexBindingScript)
  engine::Ref<engine::SpriteRenderer> target;
  std::vector<IntString> orderInLayers;
  BindSortingList binds;
  /// The raw value, kept before the base step.
  int _lastValue = 0;
  void OnValueChanged(int computedValue) override;
  int Size() const override { return static_cast<int>(orderInLayers.size()); }
  /// The entry at the kept value; an out-of-range error outside the list.
  int GetCurrentSortOrder() const;
  int GetCurrentSortLayerOrder() const;
  /// The target's order and layer on another bind.
  void ApplyToOther(BindSortingOrder& bind) const;

 private:
  const IntString& Current() const;
};

}  // namespace tovan
