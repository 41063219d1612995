// EventPayloads: the small records the event bus carries: keyed toggles and texts, broadcast messages and in-game
// notifications.
#pragma once

#include <string>
#include <utility>

namespace tovan {

/// A keyed on/off signal.
struct IndexToggle {
  int key = 0;
  bool value = false;

  IndexToggle() = default;
  IndexToggle(int index, bool value) : key(index), value(value) {}
  bool operator==(const IndexToggle&) const = default;
};

/// An index with a float value; built from an int value.
struct IndexValue {
  int index = 0;
  float value = 0.0f;

  IndexValue() = default;
  IndexValue(int index, int value) : index(index), value(static_cast<float>(value)) {}
  bool operator==(const IndexValue&) const = default;
};

/// A short on-screen message for the pop-message holder at `index`.
struct BroadcastMessage {
  int index = 0;
  std::string message;

  BroadcastMessage() = default;
  BroadcastMessage(int index, std::string message) : index(index), message(std::move(message)) {}
  bool operator==(const BroadcastMessage&) const = default;
};

/// A keyed text update.
struct TextUpdateData {
  int key = 0;
  std::string message;

  TextUpdateData() = default;
  TextUpdateData(int k, std::string mess) : key(k), message(std::move(mess)) {}
  bool operator==(const TextUpdateData&) const = default;
};

/// An in-game toast: a title and a message.
struct InGameNotification {
  std::string name;
  std::string message;

  bool operator==(const InGameNotification&) const = default;
};

}  // namespace tovan
