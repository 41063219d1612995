// TovanRoutine: the single back-and-forth.
#include "common/extensions/TovanRoutine.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tovan::TovanRoutine {
namespace {

/// Calls `onUpdate` with the value from `a` toward `b` each frame until `time` has passed.
engine::Routine Sweep(float a, float b, float time, const std::function<void(float)>& onUpdate) {
  for (float t = 0.0f; t < time;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    onUpdate(a + engine::Mathf::Clamp01(t / time) * (b - a));
  }
}

}  // namespace

engine::Routine IeLoopYoYo(float from, float to, float time, std::function<void(float)> onUpdate, float delay,
                           float delay2) {
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  onUpdate(from);
  co_await Sweep(from, to, time, onUpdate);
  onUpdate(to);
  if (delay2 > 0.0f) co_await engine::WaitForSeconds{delay2};
  co_await Sweep(to, from, time, onUpdate);
  onUpdate(from);
}

}  // namespace tovan::TovanRoutine
