// FrameSources: timers on engine::Timers, ticks and routines on the World's runners.
#include "platform/rx/FrameSources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/BlockStore.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace rx {
namespace {

void End(const engine::TimerHandle& timer) { timer.Cancel(); }
void End(const engine::Coroutine& routine) { routine.Stop(); }

/// Ends a timer or routine started for one subscription. The engine's entry, not this body, holds the observer,
/// so a handler that disposes its own subscription never frees itself mid-call.
template <class Handle>
class HandleSubscription final : public detail::DisposableBody {
 public:
  /// Takes the handle once started; disposed meanwhile (by the first step), it ends at once.
  void Attach(Handle handle) {
    _handle = std::move(handle);
    if (IsDisposed()) End(_handle);
  }

 protected:
  void OnDispose() override { End(_handle); }

 private:
  Handle _handle;
};

/// A subscription whose stream has ended reads as disposed, so that the groups holding it may let it go.
template <class Handle>
void EndAfterCompletion(HandleSubscription<Handle>& subscription) {
  subscription.Dispose();
}

using TimerSubscription = HandleSubscription<engine::TimerHandle>;
using RoutineSubscription = HandleSubscription<engine::Coroutine>;
using RoutineSubscriptionPtr = std::shared_ptr<RoutineSubscription>;

/// Runs `start`; a failure to start (no World, a throwing factory) reaches the observer as its error.
template <class T, class Start>
Disposable Started(const Observer<T>& observer, Start&& start) {
  try {
    return start();
  } catch (...) {
    observer.OnError(std::current_exception());
    return {};
  }
}

Disposable ScheduleTimer(const Observer<long>& observer, TimerClock clock, float dueSeconds, float periodSeconds) {
  auto subscription = engine::MakeShared<TimerSubscription>();
  engine::Timers& timers = engine::World::Current().timers();
  if (periodSeconds > 0.0f) {
    subscription->Attach(timers.Schedule(
        clock, dueSeconds, [observer, count = 0L]() mutable { observer.OnNext(count++); }, periodSeconds));
  } else {
    subscription->Attach(timers.Schedule(clock, dueSeconds, [observer, subscription] {
      observer.OnNext(0);
      if (!subscription->IsDisposed()) observer.OnCompleted();
      EndAfterCompletion(*subscription);
    }));
  }
  return Disposable(subscription);
}

enum class Runner { Routines, Micro };

/// Starts the routine `make(subscription)` for one subscription: on the routine runner with its first step now,
/// or on the light-weight runner with its first step at the next pass.
template <class Make>
Disposable StartRoutine(Runner runner, Make&& make) {
  auto subscription = engine::MakeShared<RoutineSubscription>();
  engine::World& world = engine::World::Current();
  if (runner == Runner::Routines) {
    subscription->Attach(world.routines().Start(make(subscription), nullptr, true));
  } else {
    subscription->Attach(world.microRoutines().Start(make(subscription), nullptr, false));
  }
  return Disposable(subscription);
}

engine::Routine EveryFrame(Observer<long> observer) {
  for (;;) {
    observer.OnNext(static_cast<long>(engine::Time::frameCount()));
    co_await engine::NextFrame{};
  }
}

engine::Routine AfterFrame(Observer<Unit> observer, RoutineSubscriptionPtr subscription, std::uint64_t frame) {
  if (engine::Time::frameCount() <= frame) co_await engine::NextFrame{};
  observer.OnNext(Unit{});
  if (!subscription->IsDisposed()) observer.OnCompleted();
  EndAfterCompletion(*subscription);
}

/// Where the frame stands: the phase of the pass running now, and whether this frame's end-of-frame pass is
/// still to come (false between frames, when the next pass is the next frame's routine pass).
struct FramePosition {
  engine::RoutinePhase phase;
  bool endOfFrameAhead;
};

FramePosition Position() {
  engine::World* world = engine::World::CurrentOrNull();
  bool inFrame = world && world->InFrame();
  bool pastEnd = world && world->PastEndOfFrame();
  return {inFrame && pastEnd ? engine::RoutinePhase::EndOfFrame : engine::RoutinePhase::Routines, inFrame && !pastEnd};
}

/// Runs `inner` to its end, ticking it in every pass the runner would give it (routine pass, then end of frame),
/// so that an exception it throws lands here and goes to the observer, not to the runner's log. On the light-weight
/// runner every wait of `inner` lasts one frame, as the runner's own do.
engine::Routine Drive(engine::Routine inner, Observer<Unit> observer, RoutineSubscriptionPtr subscription,
                      bool everyWaitOneFrame) {
  std::exception_ptr error;
  for (;;) {
    FramePosition position = Position();
    bool running = false;
    try {
      running = inner.Tick(position.phase, everyWaitOneFrame);
    } catch (...) {
      error = std::current_exception();
    }
    if (subscription->IsDisposed()) co_return;
    if (!running) break;
    if (position.endOfFrameAhead) {
      co_await engine::WaitForEndOfFrame{};
    } else {
      co_await engine::NextFrame{};
    }
  }
  if (error) {
    observer.OnError(error);
  } else {
    observer.OnNext(Unit{});
    if (!subscription->IsDisposed()) observer.OnCompleted();
  }
  EndAfterCompletion(*subscription);
}

/// Runs `routine` to its end, then reads as disposed.
engine::Routine EndingWith(engine::Routine routine, RoutineSubscriptionPtr subscription) {
  co_await std::move(routine);
  EndAfterCompletion(*subscription);
}

Observable<Unit> RoutineObservable(std::function<engine::Routine()> factory, Runner runner) {
  return detail::MakeObservable<Unit>([factory = std::move(factory), runner](const Observer<Unit>& observer) {
    return Started(observer, [&] {
      return StartRoutine(runner, [&](const RoutineSubscriptionPtr& subscription) {
        return Drive(factory(), observer, subscription, runner == Runner::Micro);
      });
    });
  });
}

}  // namespace

Observable<long> Timer(float dueSeconds, TimerClock clock) {
  return detail::MakeObservable<long>([dueSeconds, clock](const Observer<long>& observer) {
    return Started(observer, [&] { return ScheduleTimer(observer, clock, dueSeconds, 0.0f); });
  });
}

Observable<long> Interval(float periodSeconds, TimerClock clock) {
  if (!(periodSeconds > 0.0f)) {
    detail::LogMisuse("RX: Interval needs a period above 0 s, got " + std::to_string(periodSeconds) +
                      "; use EveryUpdate for one tick per frame");
    return Never<long>();
  }
  return detail::MakeObservable<long>([periodSeconds, clock](const Observer<long>& observer) {
    return Started(observer, [&] { return ScheduleTimer(observer, clock, periodSeconds, periodSeconds); });
  });
}

Observable<long> EveryUpdate() {
  return detail::MakeObservable<long>([](const Observer<long>& observer) {
    return Started(observer, [&] {
      return StartRoutine(Runner::Micro, [&](const RoutineSubscriptionPtr&) { return EveryFrame(observer); });
    });
  });
}

Observable<Unit> NextFrame() {
  return detail::MakeObservable<Unit>([](const Observer<Unit>& observer) {
    std::uint64_t frame = engine::Time::frameCount();
    return Started(observer, [&] {
      return StartRoutine(Runner::Micro, [&](const RoutineSubscriptionPtr& subscription) {
        return AfterFrame(observer, subscription, frame);
      });
    });
  });
}

Observable<Unit> FromCoroutine(std::function<engine::Routine()> factory) {
  return RoutineObservable(std::move(factory), Runner::Routines);
}

Observable<Unit> FromMicroCoroutine(std::function<engine::Routine()> factory) {
  return RoutineObservable(std::move(factory), Runner::Micro);
}

Disposable StartOwnedRoutine(engine::Behaviour& owner, engine::Routine routine) {
  if (!owner.gameObject()->activeInHierarchy()) return {};
  auto subscription = engine::MakeShared<RoutineSubscription>();
  subscription->Attach(
      engine::World::Current().routines().Start(EndingWith(std::move(routine), subscription), &owner, true));
  return Disposable(subscription);
}

}  // namespace rx
