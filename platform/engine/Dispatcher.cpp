// Dispatcher: a locked queue swapped out once a frame.
#include "platform/engine/Dispatcher.h"

#include <mutex>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<Dispatcher::Action> pending;
  std::vector<Dispatcher::Action> running;
};

Queue& TheQueue() {
  static Queue queue;
  static StaticReset reset([] { Dispatcher::Clear(); });
  return queue;
}

}  // namespace

void Dispatcher::Post(Action action) {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.pending.push_back(std::move(action));
}

// Swaps the queues under the lock but runs the actions outside it: the mutex is not recursive, so
// an action that calls Post would otherwise deadlock. What it posts lands in pending and waits for
// the next Drain. The running list is used unlocked, so Drain belongs to one thread and must not
// be called from an action.
void Dispatcher::Drain() {
  auto& queue = TheQueue();
  {
    std::lock_guard lock(queue.mutex);
    queue.running.swap(queue.pending);
  }
  for (auto& action : queue.running) Guard::Run(nullptr, action);
  // Must be empty before the next swap, or finished actions would return to pending.
  queue.running.clear();
}

std::size_t Dispatcher::PendingCount() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  return queue.pending.size();
}

void Dispatcher::Clear() {
  auto& queue = TheQueue();
  std::lock_guard lock(queue.mutex);
  queue.pending.clear();
}

}  // namespace engine
