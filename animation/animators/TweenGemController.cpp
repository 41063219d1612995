/*
 * Prepares a group of Bezier flies for one target and then plays the whole list. Preparation and
 * play are separate passes, so no entry starts before each fly has its overrides and has run Init.
 */
#include "animation/animators/TweenGemController.h"

#include "animation/animators/RxBezierMove.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

void TweenGemController::SetTarget(engine::ui::RectTransform* to) {
  target = engine::Ref<engine::ui::RectTransform>(to);
}

void TweenGemController::StartTween() {
  engine::ui::RectTransform* to = target.Get();
  if (!to) {
    engine::Debug::LogError("the currency fly has no target", this);
    return;
  }
  const engine::Vector3 p = transform()->InverseTransformPoint(to->position());
  for (const engine::Ref<BaseRxAnimator>& entry : tweens) {
    auto* fly = dynamic_cast<RxBezierMove*>(entry.Get());
    // Entries of another animator type, or empty ones, get no override; the second loop still
    // plays the former.
    if (!fly) continue;
    if (overrideTarget) fly->SetTarget(to, 0);
    if (overrideLastPoint) fly->SetLastPoint(p);
    fly->Init();
  }
  for (const engine::Ref<BaseRxAnimator>& entry : tweens)
    if (BaseRxAnimator* item = entry.Get()) item->Animator_InThenOut();
}

}  // namespace tovan
