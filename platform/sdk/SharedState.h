// SharedState: the state of a simulated SDK behind one lock, reset between tests and at a simulated relaunch.
#pragma once

#include <mutex>
#include <utility>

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
    // Swapping with a fresh state (instead of assigning a temporary) keeps g++ 12 at -O3 from a false
    // "may be used uninitialized" on optional members.
    Locked([](State& state) {
      State fresh;
      std::swap(state, fresh);
    });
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
