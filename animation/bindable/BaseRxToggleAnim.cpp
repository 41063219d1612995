// BaseRxToggleAnim: the one-at-a-time gate of the animation.
#include "animation/bindable/BaseRxToggleAnim.h"

#include "platform/engine/GameObject.h"

namespace tovan {

void BaseRxToggleAnim::Trigger(bool val) {
  if (_isTweening) return;
  // An inactive object cannot run a routine: setting the gate would close it for good.
  if (!isActiveAndEnabled()) return;
  _isTweening = true;
  StartCoroutine(ToggleAnim(val));
}

void BaseRxToggleAnim::ResetAnim() {
  _isTweening = false;
  Disposable.Dispose();
  Disposable = rx::Disposable();
  UpdateValue(false, 0.0f);
}

void BaseRxToggleAnim::UpdateValue(bool reverse, float progress) {
  for (const auto& progressScript : progressScripts) {
    if (progressScript) progressScript->TriggerToggle(progress, reverse);
  }
}

void BaseRxToggleAnim::OnDisable() {
  StopAllCoroutines();
  _isTweening = false;
  ToggleScript::OnDisable();
}

}  // namespace tovan
