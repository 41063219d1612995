// ReactivePropertyJson: reads and writes a reactive property as {"value": v} with nlohmann::json and
// nlohmann::ordered_json; kept apart so that ReactiveProperty.h stays free of the JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/rx/ReactiveProperty.h"

namespace rx {

template <class BasicJson, class T>
void to_json(BasicJson& json, const ReactiveProperty<T>& property) {
  json = BasicJson::object();
  json["value"] = property.Value();
}

/// An absent "value" keeps the current value; a value of the wrong type throws type_error as any member would.
/// A read value is set as SetValue does, so subscribers hear a change.
template <class BasicJson, class T>
void from_json(const BasicJson& json, ReactiveProperty<T>& property) {
  if (!json.is_object()) {
    throw BasicJson::type_error::create(302, std::string("type must be object, but is ") + json.type_name(), &json);
  }
  auto found = json.find("value");
  if (found != json.end()) property.SetValue(found->template get<T>());
}

}  // namespace rx
