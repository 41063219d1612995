// TweenOnEnable: the loop.
#include "animation/effects/TweenOnEnable.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace tovan {

void TweenOnEnable::StartTween() {
  // The tween is given only its end point, so the object must stand at the start before it is
  // created.
  transform()->SetLocalPosition({from.x, from.y, 0.0f});
  tween::DOLocalMove(transform(), {to.x, to.y, 0.0f}, time).SetEase(ease).SetLoops(-1, tween::LoopType::Yoyo);
}

// The loop count of -1 never completes, so the tween has to be killed.
void TweenOnEnable::StopTween() { tween::Kill(transform()); }

}  // namespace tovan
