// FrameHooks: platform modules (input, physics, tweens) plug their per-frame work into fixed phases of World::Step.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

enum class FramePhase : std::uint8_t {
  /// Step 3: sample input.
  Input,
  /// Before Start and Update: integrate bodies, deliver queued trigger events.
  Physics,
  /// Step 6: advance tweens and other animation.
  Animation,
  /// The frame's last work, after the deferred destroys: what the frame changed is written.
  FrameEnd,
};

class FrameHooks {
 public:
  /// Adds a hook for the life of the process; hooks of one phase run in the order added.
  static std::uint64_t Add(FramePhase phase, std::function<void()> hook);
  static void Remove(std::uint64_t id);
  static void Run(FramePhase phase);
};

}  // namespace engine
