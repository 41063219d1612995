// BaseTweenScript: chaining and the stop.
#include "animation/tweens/BaseTweenScript.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tovan {

void BaseTweenScript::OnEnable() {
  BaseView::OnEnable();
  if (startOnEnable) Tween();
}

void BaseTweenScript::Tween() {
  CheckRegister();
  for (const auto& other : others) {
    if (other) other->Tween();
  }
}

void BaseTweenScript::ResetTween() {
  for (const auto& other : others) {
    if (other) other->ResetTween();
  }
}

void BaseTweenScript::StopTween() { tween::Kill(transform()); }

}  // namespace tovan
