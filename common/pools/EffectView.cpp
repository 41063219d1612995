/*
 * Times a rented effect's own return, hands an index to its bindings and keeps it on a followed
 * transform.
 */
#include "common/pools/EffectView.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/rx/FrameSources.h"

namespace tovan {

void EffectView::OnRent() {
  PoolItem::OnRent();
  if (destroyAfter > 0.0f) {
    RentalDisposer().Add(TovanExtensions::Timer(destroyAfter, [self = engine::Ref<EffectView>(this)] {
      if (self) self->Return();
    }));
  }
}

void EffectView::SetIndex(int index) {
  TovanExtensions::OnChanged(indexBindings, index);
  _lastIndex = index;
}

void EffectView::BindToTransform(engine::Transform* target) {
  engine::Ref<engine::Transform> followed(target);
  // Set replaces the previous subscription, so a second call changes the target instead of
  // following both.
  _follow.Set(rx::EveryUpdate().TakeUntilDisable(this).Subscribe([this, followed](const long&) {
    if (followed) transform()->SetPosition(followed->position());
  }));
}

}  // namespace tovan
