// PlayerPrefRemote: settings that take the remote-configuration value of their key once the service has answered,
// keep it in the preferences store under the same key, and otherwise answer from the store or their default, so the
// last remote value keeps working in later runs before the service answers. Int, float, text and bool kinds.
#pragma once

#include <optional>
#include <string>

#include "kernel/remote/RemoteConfigKey.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

namespace detail {

/// The service's text for `key` when it has answered (Fetched or FetchedFail) and holds a non-empty value.
std::optional<std::string> AnsweredRemoteText(const std::string& key);
/// Logs that the remote text of `key` is not `kind`, so the setting answers its default.
void LogUnreadableRemote(const std::string& key, const std::string& text, const char* kind);

struct RemoteIntKind {
  using Value = int;
  static constexpr const char* kName = "an int";
  static bool Has(const std::string& key);
  static Value Read(const std::string& key);
  static void Write(const std::string& key, Value value);
  /// The text as an int; a value beyond 32 bits is clamped with a warning.
  static std::optional<Value> Parse(const std::string& key, const std::string& text);
  static bool Differ(Value a, Value b) { return a != b; }
};

struct RemoteFloatKind {
  using Value = float;
  static constexpr const char* kName = "a number";
  static bool Has(const std::string& key);
  static Value Read(const std::string& key);
  static void Write(const std::string& key, Value value);
  static std::optional<Value> Parse(const std::string& key, const std::string& text);
  /// Small differences are not worth a write.
  static bool Differ(Value a, Value b) { return a - b > 0.001f || b - a > 0.001f; }
};

struct RemoteStringKind {
  using Value = std::string;
  static constexpr const char* kName = "a text";
  static bool Has(const std::string& key);
  static Value Read(const std::string& key);
  static void Write(const std::string& key, const Value& value);
  static std::optional<Value> Parse(const std::string& key, const std::string& text);
  static bool Differ(const Value& a, const Value& b) { return a != b; }
};

/// Stored as the int 1 or 0.
struct RemoteBoolKind {
  using Value = bool;
  static constexpr const char* kName = "a bool";
  static bool Has(const std::string& key);
  static Value Read(const std::string& key);
  static void Write(const std::string& key, Value value);
  static std::optional<Value> Parse(const std::string& key, const std::string& text);
  static bool Differ(Value a, Value b) { return a != b; }
};

}  // namespace detail

/// A plain record of a key and a default, so the components that hold one set both as data; the key is both the
/// preference key and the remote key.
template <class Kind>
struct PlayerPrefRemote {
  using ValueType = typename Kind::Value;

  std::string key;
  /// The default.
  ValueType value{};

  PlayerPrefRemote() = default;
  PlayerPrefRemote(std::string key, ValueType defaultValue) : key(std::move(key)), value(std::move(defaultValue)) {}
  /// The member's name is the key.
  PlayerPrefRemote(RemoteConfigKey remoteKey, ValueType defaultValue)
      : key(engine::EnumName(remoteKey)), value(std::move(defaultValue)) {}

  /// Copies a differing remote value into the store first, then answers the stored value, or the default when
  /// absent. A remote text that does not read as this kind is logged, not stored, and answers the default.
  ValueType Value() const {
    if (std::optional<std::string> text = detail::AnsweredRemoteText(key)) {
      std::optional<ValueType> remote = Kind::Parse(key, *text);
      if (!remote) return value;
      if (Kind::Differ(*remote, SavedData())) Kind::Write(key, *remote);
    }
    return SavedData();
  }
  /// The stored value, or the default when absent.
  ValueType SavedData() const { return Kind::Has(key) ? Kind::Read(key) : value; }
  void SetSavedData(const ValueType& data) const { Kind::Write(key, data); }

  /// Value, or the default when Value is empty.
  ValueType DefaultValueWhenEmpty() const requires std::same_as<ValueType, std::string> {
    ValueType current = Value();
    return current.empty() ? value : current;
  }

  TOVAN_RECORD(PlayerPrefRemote, key, value)
};

using PlayerPrefRemoteInt = PlayerPrefRemote<detail::RemoteIntKind>;
using PlayerPrefRemoteFloat = PlayerPrefRemote<detail::RemoteFloatKind>;
using PlayerPrefRemoteString = PlayerPrefRemote<detail::RemoteStringKind>;
using PlayerPrefRemoteBool = PlayerPrefRemote<detail::RemoteBoolKind>;

}  // namespace tovan
