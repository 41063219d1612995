// VectorJson: the stored form of the engine's small vectors inside data records, {"x": .., "y": ..} as the editor
// writes them.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace engine {

/// Absent components keep their values; each present one goes through the checked reader of its type.
template <class V>
requires std::same_as<V, Vector2Int> || std::same_as<V, Vector2> || std::same_as<V, Vector3> JsonReadResult
ReadJson(V& value, const Json& json, const detail::JsonPath& at) {
  if (!json.is_object()) return detail::WrongType(at, "an object", json);
  JsonReadResult read = detail::ReadMember(json, at, "x", value.x);
  if (read) read = detail::ReadMember(json, at, "y", value.y);
  if constexpr (std::same_as<V, Vector3>) {
    if (read) read = detail::ReadMember(json, at, "z", value.z);
  }
  return read;
}

}  // namespace engine

namespace nlohmann {

template <>
struct adl_serializer<engine::Vector2Int> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const engine::Vector2Int& value) {
    json = BasicJson{{"x", value.x}, {"y", value.y}};
  }
  /// As engine::ReadJson; a refused component throws type_error as any member would.
  template <class BasicJson>
  static void from_json(const BasicJson& json, engine::Vector2Int& value) {
    engine::detail::ReadOrThrow(json, value);
  }
};

template <>
struct adl_serializer<engine::Vector2> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const engine::Vector2& value) {
    json = BasicJson{{"x", value.x}, {"y", value.y}};
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, engine::Vector2& value) {
    engine::detail::ReadOrThrow(json, value);
  }
};

template <>
struct adl_serializer<engine::Vector3> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const engine::Vector3& value) {
    json = BasicJson{{"x", value.x}, {"y", value.y}, {"z", value.z}};
  }
  template <class BasicJson>
  static void from_json(const BasicJson& json, engine::Vector3& value) {
    engine::detail::ReadOrThrow(json, value);
  }
};

}  // namespace nlohmann
