// IndexBindingOrderChange and IndexBindingSortingOrder.
#include "binding/visuals/IndexBindingOrderChange.h"

#include "binding/scripts/ListIndex.h"
#include "platform/engine/render/SortingLayer.h"

namespace tovan {

void IndexBindingOrderChange::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  // The base step has run by now, so a value outside the list has reached it even though no order
  // is set.
  SetOrder(render.Get(), orders[CheckedListIndex("IndexBindingOrderChange: order", computedValue, orders.size())],
           binds);
}

void IndexBindingSortingOrder::OnValueChanged(int computedValue) {
  // Kept because the getters look the entry up anew through Current(). After a value outside the
  // list they raise the same error until a good one arrives.
  _lastValue = computedValue;
  IndexBindingScript::OnValueChanged(computedValue);
  SetOrder(target.Get(), Current(), binds);
}

const IntString& IndexBindingSortingOrder::Current() const {
  return orderInLayers[CheckedListIndex("IndexBindingSortingOrder: order", _lastValue, orderInLayers.size())];
}

int IndexBindingSortingOrder::GetCurrentSortOrder() const { return Current().value; }

int IndexBindingSortingOrder::GetCurrentSortLayerOrder() const {
  return engine::SortingLayer::GetLayerValueFromName(Current().value2);
}

void IndexBindingSortingOrder::ApplyToOther(BindSortingOrder& bind) const {
  // Reads the renderer and not the list, so the other bind gets what the target has now, even if
  // something else set it.
  if (target) bind.Change(target->sortingOrder, engine::SortingLayer::GetLayerValueFromName(target->sortingLayerName));
}

}  // namespace tovan
