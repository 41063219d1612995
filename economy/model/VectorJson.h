// VectorJson: the stored form of the engine's small vectors inside data records, {"x": .., "y": ..} as the editor
// writes them.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"

namespace nlohmann {

template <>
struct adl_serializer<engine::Vector2Int> {
  template <class BasicJson>
  static void to_json(BasicJson& json, const engine::Vector2Int& value) {
    json = BasicJson{{"x", value.x}, {"y", value.y}};
  }
  /// Absent components keep their values; a wrong type throws as any member would.
  template <class BasicJson>
  static void from_json(const BasicJson& json, engine::Vector2Int& value) {
    if (json.contains("x")) json.at("x").get_to(value.x);
    if (json.contains("y")) json.at("y").get_to(value.y);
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
    if (json.contains("x")) json.at("x").get_to(value.x);
    if (json.contains("y")) json.at("y").get_to(value.y);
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
    if (json.contains("x")) json.at("x").get_to(value.x);
    if (json.contains("y")) json.at("y").get_to(value.y);
    if (json.contains("z")) json.at("z").get_to(value.z);
  }
};

}  // namespace nlohmann
