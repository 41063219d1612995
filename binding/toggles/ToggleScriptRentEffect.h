// The pooled-item toggles: an effect rented when switched on (or at every switch), and a pooled item that is
// destroyed through its pool when on and returned to it when off.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "animation/effects/EffectView.h"
#include "kernel/pools/PoolItem.h"
#include "platform/engine/Transform.h"

namespace tovan {
class PoolManager;
}

namespace tovan {

class ToggleScriptRentEffect : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptRentEffect, ToggleScript)
  /// Rented under it at local zero when set, else in the world at this object's position.
  engine::Ref<engine::Transform> parentRent;
  /// The effect pool key.
  int effect = 0;
  /// Given to the rented effect when 0 or more.
  int setIndex = -1;
  /// On rents an effect (nothing while the toggle is disabled); off does nothing.
  void Trigger(bool val) override;
  /// Set-up: this object's transform.
  void LoadComponent() override;
  EffectView* Rented() const { return _effectView.Get(); }

 private:
  engine::Ref<EffectView> _effectView;
};

class ToggleScriptTriggerSpawnEffect : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptTriggerSpawnEffect, ToggleScript)
  int effectIndex = 0;
  /// Every call, on or off, rents an effect at this object's position.
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

class ToggleScriptReturnItem : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptReturnItem, ToggleScript)
  engine::Ref<PoolItem> poolItem;
  /// On destroys the item through its pool, off returns it.
  void Trigger(bool val) override;
  /// Set-up: the pooled item of the same object.
  void LoadComponent() override;
};

/// The root's pool manager; none without a root.
PoolManager* RootPools();

}  // namespace tovan
