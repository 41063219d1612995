// ProgressIntTemplateBar: the segments.
#include "binding/progress/ProgressIntTemplateBar.h"

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"

namespace tovan {

// Builds the pool on first use, so setting a target and showing a value may come in either order.
// A new target returns and re-rents the segments; a value then only switches the toggles of the
// active ones.
Pool<PoolItemGeneric>& ProgressIntTemplateBar::SegmentPool() {
  if (!_pool) {
    _pool = std::make_unique<Pool<PoolItemGeneric>>(PoolTemplate<PoolItemGeneric>(poolItem), container.Get(), 0.0f);
    _pool->ViewFirst(container.Get());
  }
  return *_pool;
}

void ProgressIntTemplateBar::SetTarget(int target) {
  Pool<PoolItemGeneric>& pool = SegmentPool();
  pool.ReturnAll();
  for (int k = 0; k < target; ++k) {
    if (PoolItemGeneric* segment = pool.Rent()) TovanExtensions::OnChanged(segment->togglesIsLast, target - k == 1);
  }
  ProgressScriptInt::SetTarget(target);
}

void ProgressIntTemplateBar::Trigger(int value) {
  const auto& segments = SegmentPool().ActiveItems();
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (PoolItemGeneric* segment = segments[k].Get()) {
      // A value of 2 lights segments 0, 1 and 2. The cast keeps the comparison signed, so -1
      // lights none.
      TovanExtensions::OnChanged(segment->toggles, value >= static_cast<int>(k));
    }
  }
}

}  // namespace tovan
