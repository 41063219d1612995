// TimedRoutineUtilities: the real-time wait.
#include "common/extensions/TimedRoutineUtilities.h"

#include "platform/engine/Time.h"

namespace tovan::TimedRoutineUtilities {

// Fixes the end time once, in double so that a long session keeps fine precision, then yields
// frame by frame until the clock reaches it.
engine::Routine WaitForRealTime(float delay) {
  double end = engine::Time::realtimeSinceStartupAsDouble() + delay;
  while (engine::Time::realtimeSinceStartupAsDouble() < end) co_await engine::NextFrame{};
}

}  // namespace tovan::TimedRoutineUtilities
