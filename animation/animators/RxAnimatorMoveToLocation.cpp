// RxAnimatorMoveToLocation: the flight.
#include "animation/animators/RxAnimatorMoveToLocation.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

engine::Routine RxAnimatorMoveToLocation::ThisDoAnimate_In() {
  co_await engine::WaitForSeconds{settings.DelayBeforeIn()};
  IScreenSpace* screens = IScreenSpace::Current();
  engine::Ref<engine::ui::RectTransform> anchor(screens ? screens->GetLocation(locationEnum) : nullptr);
  if (!anchor) co_return;
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  if (!anchor) co_return;
  const engine::Vector3 start = transform()->position();
  const engine::Vector3 to = anchor->position();
  for (float t = 0.0f; t < timeTween;) {
    t += engine::Time::deltaTime();
    transform()->SetPosition(start + (to - start) * engine::Mathf::Clamp01(curve.Evaluate(t / timeTween)));
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
