// BindFromWorldToCanvasComponent: following a world object.
#include "animation/effects/BindFromWorldToCanvasComponent.h"

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/PositionExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Runs a pooled item that marks a world position on the canvas: renting it plays its animators in
// and may start a timed return, while position and index are pushed in through the other methods.
void BindFromWorldToCanvasComponent::OnRent() {
  PoolItem::OnRent();
  for (const engine::Ref<BaseRxAnimator>& animator : anims) {
    if (animator) animator->Animator_In();
  }
  // At 0.1 or less no timer is started, and the item stays out until something else returns it.
  if (returnAfter > 0.1f) {
    // The callback tests a Ref instead of using a bare this, so it does nothing once the item is
    // gone.
    RentalDisposer().Add(
        TovanExtensions::Timer(returnAfter, [self = engine::Ref<BindFromWorldToCanvasComponent>(this)] {
          if (self) self->Return();
        }));
  }
}

void BindFromWorldToCanvasComponent::UpdatePos(engine::Vector3 worldPosition) {
  if (rectTransform) {
    // The offset is added after the conversion, so it is in canvas units, not world units.
    rectTransform->SetAnchoredPosition(FrameworkExtensions::WorldToPositionInCanvas(worldPosition) + offset);
  }
}

void BindFromWorldToCanvasComponent::UpdatePosFromTarget() {
  // Without a target the item keeps its last position.
  if (target) UpdatePos(target->position());
}

void BindFromWorldToCanvasComponent::LogCustom() {
  PoolItem::LogCustom();
  UpdatePosFromTarget();
}

void BindFromWorldToCanvasComponent::SetIndex(int index) { TovanExtensions::OnChanged(indexBindingScripts, index); }

}  // namespace tovan
