// ComponentExtensions: a call after a delay, and a call repeated at an interval, run as routines of the component
// that owns them, so they stop when its object is deactivated or destroyed.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/RoutineRunner.h"

namespace tovan::ComponentExtensions {

/// Runs `theDelegate` once after `time` scaled seconds (at least one frame, also for 0).
engine::Coroutine Invoke(engine::Behaviour& me, std::function<void()> theDelegate, float time);
/// Runs `theDelegate` every `time` scaled seconds, the first time after one full `time`, until stopped.
engine::Coroutine InvokeRepeating(engine::Behaviour& me, std::function<void()> theDelegate, float time);

}  // namespace tovan::ComponentExtensions
