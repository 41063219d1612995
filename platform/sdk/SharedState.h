// SharedState: the state of a simulated SDK behind one lock, reset between tests and at a simulated relaunch.
#pragma once

#include <mutex>

#include "platform/engine/Statics.h"

namespace sdk::detail {

template <class State>
class SharedState {
 public:
  /// Runs `f` on the state under the lock and returns what it returns.
  template <class F>
  auto Locked(F&& f) {
    std::lock_guard lock(_mutex);
    return f(_state);
  }
  void Reset() {
    Locked([](State& state) { state = State(); });
  }

 private:
  std::mutex _mutex;
  State _state;
};

/// The process-wide state of kind State; its reset is registered on first use.
template <class State>
SharedState<State>& Shared() {
  static SharedState<State> shared;
  static engine::StaticReset reset([] { shared.Reset(); });
  return shared;
}

}  // namespace sdk::detail
