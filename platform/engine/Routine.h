// Routine: frame-driven coroutines. A routine suspends on a wait (`co_await NextFrame{}`, `WaitForSeconds{s}`, ...)
// and a runner resumes it once the wait is over; nothing runs between frames.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/BlockStore.h"

namespace engine {

/// Resumes in the next frame's routine phase.
struct NextFrame {};
/// Resumes once `seconds` of scaled time have passed (never in the frame it began; stands still at time scale 0).
struct WaitForSeconds {
  float seconds = 0.0f;
};
/// Resumes once `seconds` of real time have passed (never in the frame it began).
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
/// Resumes at the end of the current frame, after LateUpdate (the next frame's end when already there).
struct WaitForEndOfFrame {};
/// Resumes in the first later frame in which `predicate` holds; no wait at all when it holds already.
struct WaitUntil {
  std::function<bool()> predicate;
};
/// Resumes in the first later frame in which `predicate` no longer holds; no wait when it fails already.
struct WaitWhile {
  std::function<bool()> predicate;
};

/// A wait of its own kind (an observable's completion, a tween's end): the runner polls IsReady from the next frame on.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool IsReady() = 0;
  /// Runs as the routine resumes from the wait; a wait that failed rethrows here, at the routine's co_await.
  virtual void OnResume() {}
};

/// Where in the frame a runner is ticking its routines.
enum class RoutinePhase : std::uint8_t { Routines, EndOfFrame };

class Routine;

namespace detail {

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Child, Custom };

struct WaitState {
  WaitKind kind = WaitKind::None;
  std::uint64_t frame = 0;
  bool atEndOfFrame = false;
  double target = 0.0;
  const std::function<bool()>* predicate = nullptr;
  Routine* child = nullptr;
  CustomWait* custom = nullptr;
};

/// Records the frame and phase of a suspension; the runner reads them to decide readiness.
void Stamp(WaitState& wait, WaitKind kind);
double ScaledNow();
double RealNow();

}  // namespace detail

/// A coroutine that a runner advances; created suspended, started by a runner, by `co_await` or by Tick.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  /// True for an empty routine and for one that has ended.
  bool Done() const { return !_handle || _handle.done(); }

  /// Runs the routine to its next wait when its current wait is over in `phase`. With `everyWaitOneFrame` every
  /// wait but a nested routine lasts exactly one frame, whatever it asked for (the light-weight runner's rule).
  /// Rethrows an exception the routine raised (it has ended then). Returns true while it still runs.
  bool Tick(RoutinePhase phase, bool everyWaitOneFrame = false);

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Destroy() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  bool Ready(RoutinePhase phase, bool everyWaitOneFrame);

  Handle _handle;
};

struct Routine::promise_type {
  detail::WaitState wait;
  std::exception_ptr error;

  // Routine frames come from the store: starting a routine in a steady frame takes nothing from the heap.
  static void* operator new(std::size_t size) { return BlockStore::Take(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { BlockStore::Give(frame, size); }

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  struct Suspend {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  Suspend await_transform(NextFrame) {
    detail::Stamp(wait, detail::WaitKind::NextFrame);
    return {false};
  }
  Suspend await_transform(WaitForSeconds w) {
    detail::Stamp(wait, detail::WaitKind::Seconds);
    wait.target = detail::ScaledNow() + w.seconds;
    return {false};
  }
  Suspend await_transform(WaitForSecondsRealtime w) {
    detail::Stamp(wait, detail::WaitKind::Realtime);
    wait.target = detail::RealNow() + w.seconds;
    return {false};
  }
  Suspend await_transform(WaitForEndOfFrame) {
    detail::Stamp(wait, detail::WaitKind::EndOfFrame);
    return {false};
  }

  struct PredicateAwaiter {
    promise_type* promise;
    std::function<bool()> predicate;
    bool expected;
    detail::WaitKind kind;
    bool await_ready() const { return !predicate || predicate() == expected; }
    void await_suspend(std::coroutine_handle<>) {
      detail::Stamp(promise->wait, kind);
      promise->wait.predicate = &predicate;
    }
    void await_resume() const noexcept {}
  };
  PredicateAwaiter await_transform(WaitUntil w) {
    return {this, std::move(w.predicate), true, detail::WaitKind::Until};
  }
  PredicateAwaiter await_transform(WaitWhile w) {
    return {this, std::move(w.predicate), false, detail::WaitKind::While};
  }

  /// Awaiting another routine runs it to its end; its first step runs at once.
  struct ChildAwaiter {
    promise_type* promise;
    Routine child;
    bool await_ready();
    void await_suspend(std::coroutine_handle<>) {
      detail::Stamp(promise->wait, detail::WaitKind::Child);
      promise->wait.child = &child;
    }
    void await_resume() {}
  };
  ChildAwaiter await_transform(Routine&& child) { return {this, std::move(child)}; }

  template <class W>
  requires std::is_base_of_v<CustomWait, std::remove_cvref_t<W>>
  struct CustomAwaiter {
    promise_type* promise;
    W wait;
    bool await_ready() { return wait.IsReady(); }
    void await_suspend(std::coroutine_handle<>) {
      detail::Stamp(promise->wait, detail::WaitKind::Custom);
      promise->wait.custom = &wait;
    }
    void await_resume() { wait.OnResume(); }
  };
  template <class W>
  requires std::is_base_of_v<CustomWait, std::remove_cvref_t<W>> CustomAwaiter<W&&> await_transform(W&& w) {
    return {this, std::forward<W>(w)};
  }
};

}  // namespace engine
