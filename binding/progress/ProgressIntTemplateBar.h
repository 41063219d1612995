// ProgressIntTemplateBar: a count shown as a row of copies of a template, one per step of the target, lit up to
// the value; the copies come from a pool, so a new target reuses the old ones.
#pragma once

#include <memory>

#include "animation/bindable/ProgressScript.h"
#include "kernel/pools/Pool.h"
#include "kernel/pools/PoolItemGeneric.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tovan {

class ProgressIntTemplateBar : public ProgressScriptInt {
 public:
  TOVAN_TYPE(ProgressIntTemplateBar, ProgressScriptInt)

  /// One segment: its root carries the toggles (lit) and togglesIsLast (the last segment).
  engine::Prefab poolItem;
  /// Where the segments go; copies already under it are taken into the pool.
  engine::Ref<engine::Transform> container;

  /// Every segment back, then `target` segments in order; only the last one's togglesIsLast are on.
  void SetTarget(int target) override;
  /// Segment k is lit when the value is at least k.
  void Trigger(int value) override;

  /// The pool, made on first use.
  Pool<PoolItemGeneric>& SegmentPool();

 private:
  std::unique_ptr<Pool<PoolItemGeneric>> _pool;
};

}  // namespace tovan
