// TovanRoutine: a single back-and-forth of a float value by routine.
#pragma once

#include <functional>

#include "platform/engine/Routine.h"

namespace tovan::TovanRoutine {

/// After `delay` scaled seconds, `onUpdate` gets `from`, rising values to `to` over `time`, then (after `delay2`)
/// falling values back to `from`; it runs once there and back.
engine::Routine IeLoopYoYo(float from, float to, float time, std::function<void(float)> onUpdate, float delay,
                           float delay2);

}  // namespace tovan::TovanRoutine
