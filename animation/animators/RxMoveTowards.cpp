// RxMoveTowards: the flight.
#include "animation/animators/RxMoveTowards.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "widgets/screen/IScreenSpace.h"

namespace tovan {

namespace {
/// Closer than this counts as arrived.
constexpr float kArrived = 0.1f;
}  // namespace

// The scene object wins over the named location, which is looked up only when targetTransforms is
// empty. The result can be null, so the caller has to test it.
engine::Transform* RxMoveTowards::GetTarget() const {
  if (targetTransforms) return targetTransforms.Get();
  IScreenSpace* screens = IScreenSpace::Current();
  return screens ? screens->GetLocation(location) : nullptr;
}

engine::Routine RxMoveTowards::ThisDoAnimate_In() {
  if (settings.DelayBeforeIn() > 0.0f) co_await engine::WaitForSeconds{settings.DelayBeforeIn()};
  // Chosen once, after the delay: a change of location during the flight has no effect. The Ref is
  // tested again on each pass, so the flight ends if the target goes away.
  engine::Ref<engine::Transform> target(GetTarget());
  if (!target) {
    engine::Debug::LogError("tovan : RxMoveTowards on " + gameObject()->name() + " has no target and no " +
                                engine::EnumName(location) + " location to fly to",
                            gameObject());
    co_return;
  }
  while (target && engine::Vector3::Distance(transform()->position(), target->position()) > kArrived) {
    // The step is capped at the remaining distance: at speed 50 and a frame of 0.02 seconds it
    // covers at most 1 unit.
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), target->position(), engine::Time::deltaTime() * speed));
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
