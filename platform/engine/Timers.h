// Timers: one-shot and repeating timers on the frame loop, in scaled, unscaled or real time.
#pragma once

#include <functional>
#include <memory>
#include <vector>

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
  TimerHandle Schedule(TimerClock clock, float dueSeconds, std::function<void()> action, float periodSeconds = 0.0f,
                       const Object* owner = nullptr);
  /// Fires the timers that are due this frame, in the order they were scheduled.
  void Pass();
  std::size_t PendingCount() const;
  void CancelAll();

 private:
  struct Entry {
    TimerClock clock;
    std::uint64_t frame;
    double start;
    double elapsed;
    float due;
    float period;
    std::function<void()> action;
    const Object* owner;
    Ref<Object> ownerRef;
    std::shared_ptr<detail::TimerControl> control;
  };

  bool Due(Entry& entry) const;
  void Rearm(Entry& entry) const;

  std::vector<std::unique_ptr<Entry>> _entries;
  bool _passing = false;
};

}  // namespace engine
