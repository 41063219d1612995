// Dispatcher: the one thread-safe door into the main thread; work posted from any thread runs at the next frame.
#pragma once

#include <functional>

namespace engine {

class Dispatcher {
 public:
  /// Queues `action` for the main thread; safe from any thread.
  static void Post(std::function<void()> action);
  /// Runs everything posted before this call began (the frame loop calls it); work posted meanwhile waits a frame.
  static void Drain();
  static std::size_t PendingCount();
  /// Drops every queued action (a statics reset between tests).
  static void Clear();
};

}  // namespace engine
