// PoolManager: the scene's owner of the shared effect, miscellaneous and 3D-to-canvas pools, built once when it
// registers; every view reaches it through its framework base.
#pragma once

#include <vector>

#include "animation/effects/EffectView.h"
#include "animation/effects/From3DToCanvas.h"
#include "animation/effects/MiscItemView.h"
#include "animation/pools/GenericPoolItem.h"
#include "common/pools/PoolDescriptor.h"
#include "kernel/pools/PoolCollection.h"
#include "kernel/view/BaseView.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace tovan {

/// Renting by a key without a pool is the collections' missing-key error (std::out_of_range).
class PoolManager : public BaseView {
 public:
  TOVAN_TYPE(PoolManager, BaseView)

  /// An inspector button; no effect at run time.
  int butReturnAll = 0;
  /// Parent of the 3D-to-canvas items.
  engine::Ref<engine::Transform> uiFxParent;
  std::vector<From3DToCanvasPoolDescriptor> from3DToCanvasDescriptors;
  IndexPoolCollection<From3DToCanvas> fromCanvasTo3D;
  std::vector<MiscItemPoolDescriptor> miscDescriptors;
  IndexPoolCollection<MiscItemView> miscs;
  std::vector<EffectPoolDescriptor> effectDescriptors;
  IndexPoolCollection<EffectView> effects;
  /// Templates and containers set in the scene.
  PoolCollection<GenericPoolItem> genericPoolItem;
  /// An inspector test value.
  int testInt = 0;

  /// Effect `key` at the scene origin, identity rotation.
  EffectView* RentFx(int key);
  /// Effect `key` under `parent` at `localPosition`.
  EffectView* RentFx(int key, engine::Transform* parent, engine::Vector3 localPosition);
  /// Effect `key` under `parent` at world `position`.
  EffectView* RentFxWorld(int key, engine::Transform* parent, engine::Vector3 position);
  /// Miscellaneous item `key` at the scene origin; the item is written to the console.
  MiscItemView* RentMisc(int key);
  /// Effect keyAndDelay.value after keyAndDelay.value2 seconds of game time (0: the next frame; below 0: now),
  /// in world or local placement; nothing for a key below 0. A delayed rent is dropped when the pool manager goes.
  void RentFx(const IntFloat& keyAndDelay, engine::Vector3 position, engine::Transform* parent, bool isWorld);
  /// Warms the pool of effect `key` to `count` copies (Pool::Warm); a key without a pool is left to its rents.
  void WarmFx(int key, int count);
  /// The rented effects of `key`; a key without a pool is a std::out_of_range.
  int CountFx(int key) const { return effects.Count(key); }
  /// Returns every active 3D-to-canvas item, then the miscellaneous items, then the effects; not the generic items.
  void ReturnAll();

 protected:
  /// The generic pools, the missing-template lines, then the three keyed collections (reuse delay 1 s).
  void Register() override;
};

}  // namespace tovan
