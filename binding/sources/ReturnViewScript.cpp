// ReturnViewScript: the timed return.
#include "binding/sources/ReturnViewScript.h"

#include <algorithm>

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/pools/PoolItem.h"
#include "platform/core/Log.h"

namespace tovan {

// Each enable plays the animators in and arms one timer, whose end hands the object to its
// PoolItem.
void ReturnViewScript::OnEnable() {
  for (const auto& animator : animators) {
    if (animator) animator->Animator_In();
  }
  // Dropping the earlier timer first keeps at most one return pending.
  _return.Dispose();
  _return = TovanExtensions::Timer(timeReturn, [self = engine::Ref<ReturnViewScript>(this)] {
    // The Ref is tested in case the view is gone when the timer fires.
    if (self) self->ReturnView();
  });
}

void ReturnViewScript::OnDisable() { _return.Dispose(); }

void ReturnViewScript::ReturnView() {
  if (std::any_of(checkAnimator.begin(), checkAnimator.end(), [](const auto& a) { return a && a->Busy(); })) {
    engine::Debug::LogError("shouldn't' return if animator not finish", this);
  }
  PoolItem* item = GetComponent<PoolItem>();
  // Without a PoolItem on the same object the view simply stays.
  if (!item) return;
  if (destroy) {
    item->Destroy();
  } else {
    item->Return();
  }
}

}  // namespace tovan
