// TweenScaleScript: the pulse.
#include "animation/tweens/TweenScaleScript.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace tovan {

// Snaps the object to `from` and hands one scale tween to the tween library; a disable kills by
// transform, so no handle is kept.
void TweenScaleScript::Tween() {
  BaseTweenScript::Tween();
  transform()->SetLocalScale(from);
  tween::Tween scale = tween::DOScale(transform(), to, time).SetEase(ease).SetDelay(delay);
  // Two loops end back at `from` after twice `time`.
  if (yoyo) scale.SetLoops(2, tween::LoopType::Yoyo);
}

void TweenScaleScript::ResetTween() {
  BaseTweenScript::ResetTween();
  transform()->SetLocalScale(from);
}

void TweenScaleScript::OnDisable() {
  tween::Kill(transform());
  BaseTweenScript::OnDisable();
}

}  // namespace tovan
