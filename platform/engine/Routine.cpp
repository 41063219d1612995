// Routine: readiness of waits and stepping.
#include "platform/engine/Routine.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace engine {
namespace detail {

void Stamp(WaitState& wait, WaitKind kind) {
  wait = WaitState{};
  wait.kind = kind;
  wait.frame = Time::frameCount();
  World* world = World::CurrentOrNull();
  wait.atEndOfFrame = world && world->PastEndOfFrame();
}

double ScaledNow() { return Time::timeAsDouble(); }
double RealNow() { return Time::realtimeSinceStartupAsDouble(); }

}  // namespace detail

bool Routine::Ready(RoutinePhase phase, bool everyWaitOneFrame) {
  using detail::WaitKind;
  auto& wait = _handle.promise().wait;
  bool later = Time::frameCount() > wait.frame;
  bool routines = phase == RoutinePhase::Routines;
  if (everyWaitOneFrame && wait.kind != WaitKind::None && wait.kind != WaitKind::Child) return routines && later;
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::NextFrame:
      return routines && later;
    case WaitKind::Seconds:
      return routines && later && Time::timeAsDouble() >= wait.target;
    case WaitKind::Realtime:
      return routines && later && Time::realtimeSinceStartupAsDouble() >= wait.target;
    case WaitKind::EndOfFrame:
      return !routines && (later || !wait.atEndOfFrame);
    case WaitKind::Until:
      return routines && later && (*wait.predicate)();
    case WaitKind::While:
      return routines && later && !(*wait.predicate)();
    case WaitKind::Child:
      return !wait.child->Tick(phase, everyWaitOneFrame);
    case WaitKind::Custom:
      return routines && later && wait.custom->IsReady();
  }
  return false;
}

bool Routine::Tick(RoutinePhase phase, bool everyWaitOneFrame) {
  if (Done()) return false;
  if (!Ready(phase, everyWaitOneFrame)) return true;
  // Copy the handle: the step may move or destroy this Routine object's owner slot.
  Handle handle = _handle;
  handle.promise().wait = {};
  handle.resume();
  if (handle.done() && handle.promise().error) {
    std::rethrow_exception(std::exchange(handle.promise().error, nullptr));
  }
  return !handle.done();
}

bool Routine::promise_type::ChildAwaiter::await_ready() {
  // The child's first step runs inside the parent's step; a child that ends at once needs no suspension.
  return !child.Tick(RoutinePhase::Routines);
}

}  // namespace engine
