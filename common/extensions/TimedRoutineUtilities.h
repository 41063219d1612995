// TimedRoutineUtilities: a wait in real seconds, which pausing the game through the time scale does not stall.
#pragma once

#include "platform/engine/Routine.h"

namespace tovan::TimedRoutineUtilities {

/// Ends at the first step at which `delay` real seconds have passed since its first step, checking once per frame;
/// a delay of 0 or less ends at the first step.
engine::Routine WaitForRealTime(float delay);

}  // namespace tovan::TimedRoutineUtilities
