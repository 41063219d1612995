// PoolItemGeneric: a pooled copy of a progress bar made of template copies: the bar feeds its toggles and bindings.
#pragma once

#include <vector>

#include "kernel/pools/PoolItem.h"
#include "platform/engine/Ref.h"

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class PoolItemGeneric : public PoolItem {
 public:
  TOVAN_TYPE(PoolItemGeneric, PoolItem)

  std::vector<engine::Ref<ToggleScript>> toggles;
  /// Told whether this copy is the last of the bar.
  std::vector<engine::Ref<ToggleScript>> togglesIsLast;
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;

  const std::vector<engine::Ref<ToggleScript>>& Toggles() const { return toggles; }
  const std::vector<engine::Ref<ToggleScript>>& TogglesIsLast() const { return togglesIsLast; }
  const std::vector<engine::Ref<IndexBindingScript>>& IndexBindings() const { return indexBindings; }
};

}  // namespace tovan
