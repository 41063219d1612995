// RxAnimatorTweenFrom: the blend from the other object.
#include "animation/animators/RxAnimatorTweenFrom.h"

#include <tuple>

#include "common/extensions/MyIEnumeratorExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/rx/Operators.h"

namespace tovan {

engine::Routine RxAnimatorTweenFrom::ThisDoAnimate_In() {
  engine::Transform* self = transform();
  const engine::Vector3 to = self->position();
  const engine::Vector3 toScale = self->localScale();
  const engine::Vector3 from = tweenFromPos ? tweenFromPos->position() : to;
  const engine::Vector3 fromScale = tweenFromScale ? tweenFromScale->localScale() : toScale;
  // Detached: the value tween delivers its last value about when the phase ends; a disable cuts it off.
  engine::Ref<engine::Transform> target(self);
  std::ignore = MyIEnumeratorExtensions::IoValue(
                    0.0f, 1.0f, time, curve,
                    [target, from, to, fromScale, toScale](float x) {
                      if (!target) return;
                      target->SetPosition(from + (to - from) * x);
                      target->SetLocalScale(fromScale + (toScale - fromScale) * x);
                    },
                    0.0f)
                    .TakeUntilDisable(this)
                    .Subscribe([](const rx::Unit&) {});
  co_await engine::WaitForSeconds{time};
}

}  // namespace tovan
