// RxRotateSequence: the rotation legs.
#include "animation/animators/RxRotateSequence.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace tovan {

// Supplies the rotation steps of a leg sequence, set at once or tweened; `i` must be a valid index
// into rotates, as it is not checked.
void RxRotateSequence::SetElement(int i) { transform()->SetLocalEulerAngles(rotates[static_cast<std::size_t>(i)]); }

tween::Tween RxRotateSequence::TweenTo(int i, float seconds) {
  return tween::DOLocalRotate(transform(), rotates[static_cast<std::size_t>(i)], seconds, tween::RotateMode::Fast);
}

}  // namespace tovan
