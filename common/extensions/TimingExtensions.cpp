// TimingExtensions: timers on the reactive layer's frame-driven timer, next-frame calls on its light-weight runner.
#include "common/extensions/TimingExtensions.h"

#include <tuple>
#include <utility>

#include "platform/rx/FrameSources.h"

namespace tovan::TovanExtensions {
namespace {

// Defers callbacks along two paths: timers subscribe to a frame-driven source on a scaled or
// unscaled clock, and next-frame calls wrap a routine in an observable. The owner forms call the
// plain ones and attach the returned handle to the owner.
rx::Disposable RunOnTimer(float timer, engine::TimerClock clock, std::function<void()> action) {
  return rx::Timer(timer, clock).Subscribe([action = std::move(action)](long) { action(); });
}

}  // namespace

rx::Disposable Timer(float timer, std::function<void()> action) {
  return RunOnTimer(timer, engine::TimerClock::Scaled, std::move(action));
}

void Timer(float timer, std::function<void()> action, IDisposableContainer& owner) {
  // The owner now holds the cancellation, so the handle returned here is dropped on purpose.
  std::ignore = DisposeWith(Timer(timer, std::move(action)), owner);
}

rx::Disposable TimerUnscale(float timer, std::function<void()> action) {
  return RunOnTimer(timer, engine::TimerClock::Unscaled, std::move(action));
}

void TimerUnscale(float timer, std::function<void()> action, IDisposableContainer& owner) {
  std::ignore = DisposeWith(TimerUnscale(timer, std::move(action)), owner);
}

engine::Routine IeTimer(float timer, std::function<void()> action) {
  co_await engine::WaitForSeconds{timer};
  // `action` must be set, since calling an empty std::function throws; the next-frame routine
  // checks for that instead.
  action();
}

rx::Disposable ExecuteInNextFrame(std::function<void()> action) {
  // The handler is empty because the routine itself runs `action`; subscribing is what starts it.
  return IoExecuteInNextFrame(std::move(action)).Subscribe([](const rx::Unit&) {});
}

void ExecuteInNextFrame(std::function<void()> action, IDisposableContainer& owner) {
  std::ignore = DisposeWith(ExecuteInNextFrame(std::move(action)), owner);
}

rx::Observable<rx::Unit> IoExecuteInNextFrame(std::function<void()> action) {
  // The lambda keeps `action` and passes a copy to each routine, so every subscription makes its
  // own call.
  return rx::FromMicroCoroutine([action = std::move(action)] { return IeExecuteInNextFrame(action); });
}

engine::Routine IeExecuteInNextFrame(std::function<void()> action) {
  // `action` is a by-value parameter, so it lives in the routine's frame across this wait.
  co_await engine::NextFrame{};
  if (action) action();
}

}  // namespace tovan::TovanExtensions
