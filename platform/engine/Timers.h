// Timers: one-shot and repeating timers on the frame loop, in scaled, unscaled or real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/BlockStore.h"
#include "platform/engine/Object.h"

namespace engine {

enum class TimerClock {
  /// Scaled game time: stands still while the time scale is 0.
  Scaled,
  /// The sum of unscaled frame times from the frame after scheduling on.
  Unscaled,
  /// Real seconds since start-up (also runs while the app is away).
  Realtime,
};

namespace detail {
struct TimerControl {
  bool cancelled = false;
  bool finished = false;
};

/// A timer's action, kept in a block of the store rather than behind a std::function's own allocation.
class TimerAction {
 public:
  virtual ~TimerAction() = default;
  virtual void Run() = 0;

  static void* operator new(std::size_t size) { return BlockStore::Take(size); }
  static void operator delete(void* action, std::size_t size) noexcept { BlockStore::Give(action, size); }
};

template <class F>
class TimerActionOf final : public TimerAction {
 public:
  explicit TimerActionOf(F action) : _action(std::move(action)) {}
  void Run() override { _action(); }

 private:
  F _action;
};
}  // namespace detail

/// Cancels a pending timer; cancelling after it fired does nothing.
class TimerHandle {
 public:
  TimerHandle() = default;
  explicit TimerHandle(std::shared_ptr<detail::TimerControl> control) : _control(std::move(control)) {}
  void Cancel() const {
    if (_control) _control->cancelled = true;
  }
  bool IsPending() const { return _control && !_control->cancelled && !_control->finished; }

 private:
  std::shared_ptr<detail::TimerControl> _control;
};

class Timers {
 public:
  /// Runs `action` once `dueSeconds` have passed on `clock` (a due time of 0 or less: the next frame; never inside
  /// this call). With `periodSeconds` > 0 it then repeats at that period without drift. With an `owner` the timer
  /// drops itself once the owner is destroyed.
  template <class Action>
  TimerHandle Schedule(TimerClock clock, float dueSeconds, Action action, float periodSeconds = 0.0f,
                       const Object* owner = nullptr) {
    return Add(clock, dueSeconds, std::make_unique<detail::TimerActionOf<Action>>(std::move(action)), periodSeconds,
               owner);
  }
  /// Fires the timers that are due this frame, in the order they were scheduled.
  void Pass();
  std::size_t PendingCount() const;
  void CancelAll();

 private:
  struct Entry {
    static void* operator new(std::size_t size) { return BlockStore::Take(size); }
    static void operator delete(void* entry, std::size_t size) noexcept { BlockStore::Give(entry, size); }

    TimerClock clock;
    std::uint64_t frame;
    double start;
    double elapsed;
    float due;
    float period;
    std::unique_ptr<detail::TimerAction> action;
    const Object* owner;
    Ref<Object> ownerRef;
    std::shared_ptr<detail::TimerControl> control;
  };

  TimerHandle Add(TimerClock clock, float dueSeconds, std::unique_ptr<detail::TimerAction> action, float periodSeconds,
                  const Object* owner);
  bool Due(Entry& entry) const;
  void Rearm(Entry& entry) const;

  std::vector<std::unique_ptr<Entry>> _entries;
  bool _passing = false;
};

}  // namespace engine
