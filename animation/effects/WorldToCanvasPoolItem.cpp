// WorldToCanvasPoolItem: when the action runs.
#include "animation/effects/WorldToCanvasPoolItem.h"

#include <vector>

#include "animation/actions/ParameterHandlerScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/PositionExtensions.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Operators.h"

namespace tovan {

void WorldToCanvasPoolItem::OnRent() {
  PoolItem::OnRent();
  // In the OnRent mode the handlers start before the animators, because the animation is started
  // after this switch.
  switch (startActionWhen) {
    case tovan::StartActionWhen::OnRent:
      Action();
      break;
    case tovan::StartActionWhen::AfterTime:
      // The timer holds a reference that is tested when it fires, so an item gone by then is
      // skipped.
      RentalDisposer().Add(TovanExtensions::Timer(delayAction, [self = engine::Ref<WorldToCanvasPoolItem>(this)] {
        if (self) self->Action();
      }));
      break;
    // Nothing is scheduled here: StartAnimating ties the action to the animators. Without
    // animateOnRent the action therefore waits until someone calls StartAnimating.
    case tovan::StartActionWhen::WhenFinishAnim:
      break;
  }
  if (animateOnRent) StartAnimating();
}

void WorldToCanvasPoolItem::SetParameter(const PointParameter& param) {
  PoolItem::SetParameter(param);
  for (const engine::Ref<ParameterHandlerScript>& handler : handlers) {
    // Empty entries in the list are skipped, here and in the loops below.
    if (handler) handler->SetParameter(param);
  }
}

void WorldToCanvasPoolItem::StartAnimating() {
  // In the other modes the action has its own trigger in OnRent, so the animators are just started
  // and their end is not observed.
  if (startActionWhen != tovan::StartActionWhen::WhenFinishAnim) {
    for (const engine::Ref<BaseRxAnimator>& animator : anims) {
      if (animator) animator->Animator_In();
    }
    return;
  }
  std::vector<rx::Observable<rx::Unit>> ins;
  for (const engine::Ref<BaseRxAnimator>& animator : anims) {
    if (animator) ins.push_back(animator->IO_AnimatorIn());
  }
  // The subscription belongs to the rental, so an animation that finishes after the item's return
  // does not run the action for the next rental.
  RentalDisposer().Add(
      rx::WhenAll(std::move(ins)).Subscribe([self = engine::Ref<WorldToCanvasPoolItem>(this)](const rx::Unit&) {
        if (self) self->Action();
      }));
}

void WorldToCanvasPoolItem::Action() {
  for (const engine::Ref<ParameterHandlerScript>& handler : handlers) {
    if (handler) handler->StartAction();
  }
}

void WorldToCanvasPoolItem::SetPosFromWorld(engine::Vector3 worldPosition) {
  // An object without a RectTransform is left where it is.
  if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>()) {
    rect->SetAnchoredPosition(FrameworkExtensions::WorldToPositionInCanvas(worldPosition));
  }
}

}  // namespace tovan
