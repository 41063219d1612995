// ReactivePropertyJson: reads and writes a reactive property as {"value": v} with nlohmann::json and
// nlohmann::ordered_json, and copies it as a record's stored field; kept apart so that ReactiveProperty.h stays free
// of the JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/rx/ReactiveProperty.h"
#include "platform/storage/JsonRecord.h"

namespace rx {

template <class BasicJson, class T>
void to_json(BasicJson& json, const ReactiveProperty<T>& property) {
  json = BasicJson::object();
  json["value"] = property.Value();
}

/// The text of to_json's document, written without building it.
template <class T>
void WriteJsonText(const ReactiveProperty<T>& property, std::string& out) {
  out += R"({"value":)";
  engine::detail::AppendConvertedText(property.Value(), out);
  out += '}';
}

/// An absent "value" keeps the current value; the value goes through the checked reader of T, so a number outside
/// T or a fraction where T is an integer is refused. A read value is set as SetValue does, so subscribers hear it.
template <class T>
engine::JsonReadResult ReadJson(ReactiveProperty<T>& property, const engine::Json& json,
                                const engine::detail::JsonPath& at) {
  if (!json.is_object()) return engine::detail::WrongType(at, "an object", json);
  T value = property.Value();
  if (engine::JsonReadResult read = engine::detail::ReadMember(json, at, "value", value); !read) return read;
  property.SetValue(std::move(value));
  return engine::JsonReadResult::Ok();
}

/// A record's copy (engine::CopyRecordFields): the value is set as ReadJson sets it, so only the target's own
/// subscribers hear it, and the source's stay with the source.
template <class T>
void CopyStoredValue(const ReactiveProperty<T>& from, ReactiveProperty<T>& to) {
  to.SetValue(from.Value());
}

/// As ReadJson; a refused value throws type_error as any member would.
template <class BasicJson, class T>
void from_json(const BasicJson& json, ReactiveProperty<T>& property) {
  engine::detail::ReadOrThrow(json, property);
}

}  // namespace rx
