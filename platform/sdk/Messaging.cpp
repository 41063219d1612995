// Messaging: listeners by id, deliveries through the dispatcher.
#include "platform/sdk/Messaging.h"

#include <map>
#include <mutex>
#include <variant>

#include "platform/engine/Dispatcher.h"
#include "platform/engine/Statics.h"

namespace sdk {
namespace {

using Listener = std::variant<std::function<void(const std::string&)>, std::function<void(const MessageData&)>>;

struct MessagingState {
  std::uint64_t nextId = 1;
  std::map<std::uint64_t, Listener> listeners;
};

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}

MessagingState& State() {
  static MessagingState state;
  static engine::StaticReset reset([] { Messaging::Reset(); });
  return state;
}

std::uint64_t Add(Listener listener) {
  std::lock_guard lock(Mutex());
  std::uint64_t id = State().nextId++;
  State().listeners.emplace(id, std::move(listener));
  return id;
}

/// The listeners of kind L present when the delivery runs, so one may remove itself while it is called.
template <class L>
std::vector<L> ListenersOf() {
  std::lock_guard lock(Mutex());
  std::vector<L> found;
  for (auto& [id, listener] : State().listeners) {
    if (auto* typed = std::get_if<L>(&listener)) found.push_back(*typed);
  }
  return found;
}

}  // namespace

std::uint64_t Messaging::AddTokenReceived(std::function<void(const std::string& token)> listener) {
  return Add(std::move(listener));
}

std::uint64_t Messaging::AddMessageReceived(std::function<void(const MessageData& message)> listener) {
  return Add(std::move(listener));
}

void Messaging::RemoveListener(std::uint64_t id) {
  std::lock_guard lock(Mutex());
  State().listeners.erase(id);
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
  std::lock_guard lock(Mutex());
  return State().listeners.size();
}

void Messaging::Reset() {
  std::lock_guard lock(Mutex());
  State() = MessagingState();
}

}  // namespace sdk
