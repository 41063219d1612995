// BackAndForth: the endless back-and-forth between two local positions that both tween parameter scripts run.
#pragma once

#include "animation/params/TweenType.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace tovan::BackAndForth {

/// The end to head for first and whether to be placed at the other end before starting.
struct Start {
  engine::Vector3 first;
  engine::Vector3 other;
  bool placeAtOther = false;
};

/// The start for `type`; `currentTowardPos1` names the type whose current-position start heads for pos1. A type
/// outside 0..3 throws std::out_of_range.
Start StartFor(TweenType type, TweenType currentTowardPos1, engine::Vector3 pos1, engine::Vector3 pos2);

/// After `delay` seconds of game time (when above 0), moves `target`'s local position toward one end at `speed`
/// units a second, at once and then every frame; at an end the rest of the frame's step carries it back toward the
/// other (never past it) and the ends swap. It never ends by itself.
engine::Routine Run(engine::Transform* target, Start start, float delay, float speed);

}  // namespace tovan::BackAndForth
