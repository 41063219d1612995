// BackAndForth: the mover's steps.
#include "animation/params/BackAndForth.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tovan::BackAndForth {

Start StartFor(TweenType type, TweenType currentTowardPos1, engine::Vector3 pos1, engine::Vector3 pos2) {
  switch (type) {
    case TweenType::FromCurrentToPos1ThenPos2:
    case TweenType::FromCurrentToPos2ThenPos1:
      // Only the two current-position types depend on currentTowardPos1. If it is
      // FromCurrentToPos2ThenPos1, that type heads for pos1 first and FromCurrentToPos1ThenPos2
      // for pos2; neither moves the object beforehand.
      return type == currentTowardPos1 ? Start{pos1, pos2, false} : Start{pos2, pos1, false};
    case TweenType::FromPos1ToPos2:
      return {pos2, pos1, true};
    case TweenType::FromPos2ToPos1:
      return {pos1, pos2, true};
  }
  throw std::out_of_range(engine::Format("type: {0} is not a tween type", static_cast<int>(type)));
}

engine::Routine Run(engine::Transform* target, Start start, float delay, float speed) {
  // Placing comes before the delay, so the object waits at the end it will leave from.
  if (start.placeAtOther) target->SetLocalPosition(start.other);
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  engine::Vector3 to = start.first;
  engine::Vector3 from = start.other;
  while (true) {
    const float step = engine::Time::deltaTime() * speed;
    const engine::Vector3 at = target->localPosition();
    const float d = engine::Vector3::Distance(at, to);
    if (d > step) {
      target->SetLocalPosition(engine::Vector3::MoveTowards(at, to, step));
    } else {
      // This frame reaches the end, and what is left of the step is spent on the way back: with
      // step 3 and d 1 the object finishes 2 units from `to`. When d equals step it lands exactly
      // on the end.
      target->SetLocalPosition(engine::Vector3::MoveTowards(to, from, step - d));
      std::swap(from, to);
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan::BackAndForth
