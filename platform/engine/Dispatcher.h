// Dispatcher: the one thread-safe door into the main thread; work posted from any thread runs at the next frame.
#pragma once

#include <cstddef>

#include "platform/core/InlineFunction.h"

namespace engine {

class Dispatcher {
 public:
  /// Work for the main thread: a small closure (a Ref and a few values) is kept in place, not on the heap.
  using Action = InlineFunction<void()>;

  /// Queues `action` for the main thread; safe from any thread.
  static void Post(Action action);
  /// Runs everything posted before this call began (the frame loop calls it); work posted meanwhile waits a frame.
  static void Drain();
  static std::size_t PendingCount();
  /// Drops every queued action (a statics reset between tests).
  static void Clear();
};

}  // namespace engine
