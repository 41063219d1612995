// IdleClock: the wrap and the wait.
#include "animation/animators/IdleClock.h"

#include <cmath>

namespace tovan::IdleClock {

bool Wrap(float& timer, float period) {
  if (!(timer > period)) return false;
  timer = period > 0.0f ? std::fmod(timer, period) : 0.0f;
  return true;
}

engine::Routine Wait(float seconds, bool real) {
  if (real) {
    co_await engine::WaitForSecondsRealtime{seconds};
  } else {
    co_await engine::WaitForSeconds{seconds};
  }
}

}  // namespace tovan::IdleClock
