// ToggleScriptAnimator: in for on, out for off.
#include "binding/toggles/ToggleScriptAnimator.h"

#include "platform/engine/GameObject.h"

namespace tovan {

void ToggleScriptAnimator::Trigger(bool val) {
  // With useLast set, a repeated value does not start the animators over.
  if (useLast && val == _last) return;
  // Recorded even when the list is empty or holds only unset references.
  _last = val;
  for (const auto& animator : animators) {
    if (!animator) continue;
    if (val) {
      animator->Animator_In();
    } else {
      animator->Animator_Out();
    }
  }
}

void ToggleScriptAnimator::LoadComponent() {
  // Emptied first, so loading again does not make an animator run twice per value.
  animators.clear();
  for (BaseRxAnimator* animator : GetComponentsInChildren<BaseRxAnimator>(true)) animators.emplace_back(animator);
}

void ToggleScriptAnimator::OnEnable() {
  ToggleScript::OnEnable();
  if (triggerLastOnEnable1) Trigger(_last);
}

}  // namespace tovan
