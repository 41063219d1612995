// Messaging: listeners by id, deliveries through the dispatcher.
#include "platform/sdk/Messaging.h"

#include <map>
#include <variant>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

using Listener = std::variant<std::function<void(const std::string&)>, std::function<void(const MessageData&)>>;

// Keeps token and message listeners in one map under a lock and calls them from actions posted to
// the dispatcher. A delivery looks up its listeners when the action runs, not when it was posted,
// so one added in between still hears it.
struct MessagingState {
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, Listener> listeners;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<MessagingState>().Locked(std::forward<F>(f));
}

std::uint64_t Add(Listener listener) {
  return Locked([&](MessagingState& state) {
    // Both kinds share this counter, which starts at 1, so an id is enough to remove either kind
    // and 0 is not handed out.
    std::uint64_t id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
  });
}

/// The listeners of kind L present when the delivery runs, so one may remove itself while it is called.
template <class L>
std::vector<L> ListenersOf() {
  // Copies leave the lock and the calls happen after it is released, so a listener may add or
  // remove others. One removed by an earlier listener of the same delivery is still called that
  // time.
  return Locked([](MessagingState& state) {
    std::vector<L> found;
    // The map is sorted by id, so listeners are called in the order they were added.
    for (auto& [id, listener] : state.listeners) {
      if (auto* typed = std::get_if<L>(&listener)) found.push_back(*typed);
    }
    return found;
  });
}

}  // namespace

std::uint64_t Messaging::AddTokenReceived(std::function<void(const std::string& token)> listener) {
  return Add(std::move(listener));
}

std::uint64_t Messaging::AddMessageReceived(std::function<void(const MessageData& message)> listener) {
  return Add(std::move(listener));
}

void Messaging::RemoveListener(std::uint64_t id) {
  // An unknown or already removed id changes nothing.
  Locked([&](MessagingState& state) { state.listeners.erase(id); });
}

void Messaging::DeliverToken(std::string token) {
  engine::Dispatcher::Post([token = std::move(token)] {
    for (auto& listener : ListenersOf<std::function<void(const std::string&)>>()) listener(token);
  });
}

void Messaging::DeliverMessage(MessageData message) {
  engine::Dispatcher::Post([message = std::move(message)] {
    for (auto& listener : ListenersOf<std::function<void(const MessageData&)>>()) listener(message);
  });
}

std::size_t Messaging::ListenerCount() {
  return Locked([](MessagingState& state) { return state.listeners.size(); });
}

void Messaging::Reset() { detail::Shared<MessagingState>().Reset(); }

}  // namespace sdk
