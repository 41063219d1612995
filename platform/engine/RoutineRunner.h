// RoutineRunner: keeps routines and gives each one a step per frame phase; a routine may stop itself or its
// owner mid-step without harm (its frame is destroyed only after the step returns).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/BlockStore.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

namespace detail {
struct RoutineControl {
  bool stopRequested = false;
  bool finished = false;
};
}  // namespace detail

/// A handle on a started routine: stop it, ask whether it still runs, or `co_await` its end.
class Coroutine : public CustomWait {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<detail::RoutineControl> control) : _control(std::move(control)) {}

  bool IsRunning() const { return _control && !_control->finished; }
  /// Stops the routine before its next step; safe from inside its own step.
  void Stop() const;
  bool IsReady() override { return !IsRunning(); }
  explicit operator bool() const { return _control != nullptr; }
  bool operator==(const Coroutine& other) const { return _control == other._control; }

 private:
  friend class RoutineRunner;
  std::shared_ptr<detail::RoutineControl> _control;
};

class RoutineRunner {
 public:
  RoutineRunner() = default;
  /// With `everyWaitOneFrame`, each step of a routine lasts one frame whatever it waits for (nested routines still
  /// run to their end, under the same rule).
  explicit RoutineRunner(bool everyWaitOneFrame) : _everyWaitOneFrame(everyWaitOneFrame) {}
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  /// Adds a routine owned by `owner` (null for none). With `stepNow` its first step runs inside this call,
  /// otherwise at the runner's next pass.
  Coroutine Start(Routine routine, const Object* owner, bool stepNow);
  /// Gives every routine present at the start of the pass one step in `phase`.
  void Pass(RoutinePhase phase);
  /// Stops every routine of `owner`.
  void StopOwnedBy(const Object* owner);
  void StopAll();
  std::size_t Count() const;

 private:
  struct Entry {
    static void* operator new(std::size_t size) { return BlockStore::Take(size); }
    static void operator delete(void* entry, std::size_t size) noexcept { BlockStore::Give(entry, size); }

    Routine routine;
    const Object* owner = nullptr;
    Ref<Object> ownerRef;
    std::shared_ptr<detail::RoutineControl> control;
  };

  void Step(Entry& entry, RoutinePhase phase);
  void Finish(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> _entries;
  int _passDepth = 0;
  bool _everyWaitOneFrame = false;
};

}  // namespace engine
