// Timers: due checks and firing.
#include "platform/engine/Timers.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guard.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

double Now(TimerClock clock) {
  switch (clock) {
    case TimerClock::Scaled:
      return Time::timeAsDouble();
    case TimerClock::Unscaled:
      return 0.0;
    case TimerClock::Realtime:
      return Time::realtimeSinceStartupAsDouble();
  }
  return 0.0;
}

}  // namespace

TimerHandle Timers::Add(TimerClock clock, float dueSeconds, std::unique_ptr<detail::TimerAction> action,
                        float periodSeconds, const Object* owner) {
  auto control = MakeShared<detail::TimerControl>();
  _entries.push_back(
      std::make_unique<Entry>(Entry{clock, Time::frameCount(), Now(clock), 0.0, dueSeconds, periodSeconds,
                                    std::move(action), owner, Ref<Object>(const_cast<Object*>(owner)), control}));
  return TimerHandle(std::move(control));
}

bool Timers::Due(Entry& entry) const {
  if (Time::frameCount() <= entry.frame) return false;
  if (entry.clock == TimerClock::Unscaled) {
    entry.elapsed += Time::unscaledDeltaTime();
    return entry.due <= 0.0f || entry.elapsed >= entry.due;
  }
  return entry.due <= 0.0f || Now(entry.clock) >= entry.start + entry.due;
}

void Timers::Rearm(Entry& entry) const {
  // The next tick is one period after the one that was due, so ticks do not drift with the frame length;
  // ticks missed in a long frame are skipped, not fired one per frame afterwards.
  double period = entry.period;
  if (entry.clock == TimerClock::Unscaled) {
    entry.elapsed = std::fmod(std::max(0.0, entry.elapsed - std::max(entry.due, 0.0f)), period);
  } else {
    double fired = entry.start + std::max(entry.due, 0.0f);
    double now = Now(entry.clock);
    entry.start = fired + period <= now ? now - std::fmod(now - fired, period) : fired;
  }
  entry.due = entry.period;
}

void Timers::Pass() {
  _passing = true;
  std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *_entries[i];
    auto& control = *entry.control;
    if (control.cancelled || control.finished) continue;
    if (entry.owner && !entry.ownerRef) {
      control.cancelled = true;
      continue;
    }
    if (!Due(entry)) continue;
    bool repeats = entry.period > 0.0f;
    if (repeats) {
      Rearm(entry);
    } else {
      control.finished = true;
    }
    // The action may schedule or cancel timers; `entry` stays valid since entries are held by pointer.
    Guard::RunThenFindContext([&] { entry.action->Run(); }, [&] { return entry.ownerRef.Get(); });
  }
  _passing = false;
  std::erase_if(_entries, [](const auto& e) { return e->control->cancelled || e->control->finished; });
}

std::size_t Timers::PendingCount() const {
  return static_cast<std::size_t>(std::count_if(
      _entries.begin(), _entries.end(), [](const auto& e) { return !e->control->cancelled && !e->control->finished; }));
}

void Timers::CancelAll() {
  for (auto& entry : _entries) entry->control->cancelled = true;
  if (!_passing) _entries.clear();
}

}  // namespace engine
