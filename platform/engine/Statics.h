// Statics: the registry of resets for process-wide state, so a test or a simulated relaunch starts clean.
#pragma once

#include <functional>

namespace engine {

class Statics {
 public:
  /// Adds a reset that ResetAll runs; registrations stay for the whole process.
  static void Register(std::function<void()> reset);
  /// Runs every reset, the most recently registered first.
  static void ResetAll();
};

/// Registers `reset` once, the first time the enclosing static is initialised:
///   static Foo* instance = nullptr;  static engine::StaticReset once([] { delete instance; instance = nullptr; });
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { Statics::Register(std::move(reset)); }
};

}  // namespace engine
