// Messaging: the simulated messaging SDK: registration tokens and incoming messages, delivered through the dispatcher.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sdk {

struct MessageData {
  std::string from;
  std::string body;
};

class Messaging {
 public:
  /// Listeners hear tokens and messages on the main thread; the id removes them again.
  static std::uint64_t AddTokenReceived(std::function<void(const std::string& token)> listener);
  static std::uint64_t AddMessageReceived(std::function<void(const MessageData& message)> listener);
  static void RemoveListener(std::uint64_t id);

  // ---- Simulation: deliveries ----
  /// Hands a token or a message to the listeners at the next frame (safe from any thread).
  static void DeliverToken(std::string token);
  static void DeliverMessage(MessageData message);
  static std::size_t ListenerCount();
  static void Reset();
};

}  // namespace sdk
