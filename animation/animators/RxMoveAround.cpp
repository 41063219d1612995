// RxMoveAround: the position legs.
#include "animation/animators/RxMoveAround.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

void RxMoveAround::SetElement(int i) { transform()->SetLocalPosition(localPoints[static_cast<std::size_t>(i)]); }

// The walk passes its next index modulo the point count, so the leg after the last point leads
// back to point 0.
tween::Tween RxMoveAround::TweenTo(int i, float seconds) {
  return tween::DOLocalMove(transform(), localPoints[static_cast<std::size_t>(i)], seconds);
}

}  // namespace tovan
