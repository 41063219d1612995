// FrameSources: observables the frame loop drives: timers, per-frame ticks and routines.
// Nothing here fires inside Subscribe, except FromCoroutine's first step (as with StartCoroutine).
#pragma once

#include <functional>

#include "platform/engine/Routine.h"
#include "platform/engine/Timers.h"
#include "platform/rx/Observable.h"

namespace engine {
class Behaviour;
}

namespace rx {

using TimerClock = engine::TimerClock;

// Without a World, subscribing to any of these fails the subscriber with the engine's std::logic_error.

/// Emits 0 once `dueSeconds` have passed on `clock`, then completes; 0 or less fires on the next frame.
Observable<long> Timer(float dueSeconds, TimerClock clock = TimerClock::Scaled);
/// Emits 0, 1, 2, ... every `periodSeconds` on `clock` without drift until disposed; a period of 0 or less is
/// refused with an error log (the stream stays silent: EveryUpdate ticks once per frame).
Observable<long> Interval(float periodSeconds, TimerClock clock = TimerClock::Scaled);
/// Emits Time::frameCount() once per frame, from the light-weight runner's next pass on, until disposed.
Observable<long> EveryUpdate();
/// Emits one Unit and completes in the light-weight runner's pass of frame S + 1, where S is Time::frameCount()
/// at subscription (between frames: the next frame; during a frame: the one after it), whatever the time scale.
Observable<Unit> NextFrame();
/// Each subscription starts a fresh routine made by `factory` on the World's routine runner, its first step inside
/// Subscribe; when the routine ends, one Unit and completion. Disposing stops the routine; an exception it throws
/// goes to onError instead of the engine's log.
Observable<Unit> FromCoroutine(std::function<engine::Routine()> factory);
/// As FromCoroutine, on the light-weight runner, with the first step at that runner's next pass.
Observable<Unit> FromMicroCoroutine(std::function<engine::Routine()> factory);
/// Starts `routine` on the World's routine runner as a routine of `owner`, its first step inside this call. It
/// stops when the owner's object is deactivated or destroyed, or when the result is disposed; what it throws is
/// logged against the owner. Nothing starts while the owner's object is inactive. Unlike
/// FromCoroutine(...).TakeUntilDisable(owner), it builds no chain: a steady frame can start one without the heap.
Disposable StartOwnedRoutine(engine::Behaviour& owner, engine::Routine routine);

}  // namespace rx
