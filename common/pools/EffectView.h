// EffectView: a short-lived pooled effect (an emoji over a vehicle, a hit flash): it returns itself after a while,
// can follow a scene object and shows an index through its bindings.
#pragma once

#include <vector>

#include "binding/scripts/IndexBindingScript.h"
#include "common/pools/PoolItem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/rx/SerialDisposable.h"

namespace tovan {

class EffectView : public PoolItem {
 public:
  TOVAN_TYPE(EffectView, PoolItem)

  /// Seconds after which a rented effect returns itself; 0 or less: never.
  float destroyAfter = 1.0f;
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;

  void OnRent() override;
  void SetIndex(int index);
  int GetIndex() const { return _lastIndex; }
  /// Follows the world position of `target` every frame until the effect is disabled.
  void BindToTransform(engine::Transform* target);

 private:
  int _lastIndex = -1;
  rx::SerialDisposable _follow;
};

}  // namespace tovan
