// PoolManager: the scene's owner of the shared pools; so far the effect pools, keyed by effect number.
#pragma once

#include <vector>

#include "common/pools/EffectView.h"
#include "common/pools/PoolCollection.h"
#include "common/pools/PoolTemplate.h"
#include "kernel/view/BaseView.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// A keyed effect template.
struct EffectPoolDescriptor {
  int key = 0;
  PoolTemplate<EffectView> itemTemplate;
  int prePool = 0;
};

class PoolManager : public BaseView {
 public:
  TOVAN_TYPE(PoolManager, BaseView)

  std::vector<EffectPoolDescriptor> effectDescriptors;

  /// Effect `key` at the scene origin; a key without a pool is a std::out_of_range.
  EffectView* RentFx(int key);
  /// Effect `key` under `parent` at `localPosition`.
  EffectView* RentFx(int key, engine::Transform* parent, engine::Vector3 localPosition);
  /// Effect `key` under `parent` at world `position`.
  EffectView* RentFxWorld(int key, engine::Transform* parent, engine::Vector3 position);
  /// The rented effects of `key`.
  int CountFx(int key) const { return _effects.Count(key); }
  void ReturnAll() { _effects.ReturnAll(); }

 protected:
  void Register() override;

 private:
  IndexPoolCollection<EffectView> _effects;
};

}  // namespace tovan
