// RxSetPosAnimator: placing and showing.
#include "animation/sequence/RxSetPosAnimator.h"

#include "platform/engine/Transform.h"

namespace tovan {

// Places the object at the given point plus the adjustment and returns it for chaining; the In
// phase then activates it and ends one frame later.
BaseRxAnimator* RxSetPosAnimator::SetPos(float x, float y, float z) {
  transform()->SetPosition(engine::Vector3{x, y, z} + adjustment);
  return this;
}

BaseRxAnimator* RxSetPosAnimator::SetPosLocal(float x, float y, float z) {
  transform()->SetLocalPosition(engine::Vector3{x, y, z} + adjustment);
  return this;
}

engine::Routine RxSetPosAnimator::ThisDoAnimate_In() {
  Activate();
  co_await engine::NextFrame{};
}

}  // namespace tovan
