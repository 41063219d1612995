// StoredRecord: the JSON form of the grid records. Members are written under their names in declaration order,
// base class first; a member may also be read under a former name, which writing never uses. The records plug
// into nlohmann (to_json/from_json), so they also work as members of engine::JsonRecord records.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

namespace detail {

struct StoredProbe {
  template <class M>
  void operator()(std::string_view, M&, std::string_view = {}) const {}
};

}  // namespace detail

/// A record that lists its stored members once, in a public static template:
///   using StoredSelf = Cell;
///   template <class Self, class Visit> static void VisitStored(Self& self, Visit&& visit) {
///     Base::VisitStored(self, visit);  visit("col", self.col, "x");  ...  }
/// `StoredSelf` must name the type itself, so a derived type that lists nothing of its own is not a record.
template <class T>
concept StoredRecord = requires(T& record, const T& constRecord, detail::StoredProbe probe) {
  requires std::same_as<typename T::StoredSelf, T>;
  T::VisitStored(record, probe);
  T::VisitStored(constRecord, probe);
};

namespace detail {

template <class M>
engine::Json WriteStored(const M& value);
template <class M>
void ReadStored(M& value, const engine::Json& json, std::string_view name);

template <class M>
inline constexpr bool IsStoredVector = false;
template <class E, class A>
inline constexpr bool IsStoredVector<std::vector<E, A>> = true;

template <class M>
inline constexpr bool IsSharedRecord = false;
template <class E>
inline constexpr bool IsSharedRecord<std::shared_ptr<E>> = true;

template <class M>
inline constexpr bool IsFloatVector =
    std::same_as<M, engine::Vector2> || std::same_as<M, engine::Vector3> || std::same_as<M, engine::Color>;

/// The float components of the engine's vector types under their member names.
template <class M, class Visit>
void VisitComponents(M& value, Visit&& visit) {
  if constexpr (std::same_as<std::remove_const_t<M>, engine::Color>) {
    visit("r", value.r);
    visit("g", value.g);
    visit("b", value.b);
    visit("a", value.a);
  } else {
    visit("x", value.x);
    visit("y", value.y);
    if constexpr (std::same_as<std::remove_const_t<M>, engine::Vector3>) visit("z", value.z);
  }
}

struct StoredWriter {
  engine::Json& json;
  template <class M>
  void operator()(std::string_view name, const M& value, std::string_view = {}) const {
    json[std::string(name)] = WriteStored(value);
  }
};

struct StoredReader {
  const engine::Json& json;
  template <class M>
  void operator()(std::string_view name, M& value, std::string_view formerName = {}) const {
    auto found = json.find(std::string(name));
    if (found == json.end() && !formerName.empty()) found = json.find(std::string(formerName));
    if (found != json.end()) ReadStored(value, *found, name);
  }
};

[[noreturn]] inline void StoredFailure(std::string_view name, const std::string& problem) {
  throw std::invalid_argument(std::string(name) + ": " + problem);
}

template <class M>
engine::Json WriteStored(const M& value) {
  if constexpr (StoredRecord<M>) {
    engine::Json json = engine::Json::object();
    M::VisitStored(value, StoredWriter{json});
    return json;
  } else if constexpr (IsFloatVector<M>) {
    engine::Json json = engine::Json::object();
    VisitComponents(value, StoredWriter{json});
    return json;
  } else if constexpr (IsSharedRecord<M>) {
    return value ? WriteStored(*value) : engine::Json(nullptr);
  } else if constexpr (IsStoredVector<M>) {
    engine::Json array = engine::Json::array();
    for (const auto& element : value) array.push_back(WriteStored<typename M::value_type>(element));
    return array;
  } else {
    return engine::detail::WriteValue(value);
  }
}

template <class M>
void ReadStored(M& value, const engine::Json& json, std::string_view name) {
  if constexpr (StoredRecord<M> || IsFloatVector<M>) {
    if (!json.is_object()) StoredFailure(name, "expected an object");
    if constexpr (StoredRecord<M>) {
      M::VisitStored(value, StoredReader{json});
    } else {
      VisitComponents(value, StoredReader{json});
    }
  } else if constexpr (IsSharedRecord<M>) {
    if (json.is_null()) {
      value.reset();
    } else {
      // A fresh object, so that a record shared with another owner is not changed under it.
      auto fresh = std::make_shared<typename M::element_type>();
      ReadStored(*fresh, json, name);
      value = std::move(fresh);
    }
  } else if constexpr (IsStoredVector<M>) {
    if (!json.is_array()) StoredFailure(name, "expected an array");
    M elements;
    for (const engine::Json& item : json) {
      typename M::value_type element{};
      ReadStored(element, item, name);
      elements.push_back(std::move(element));
    }
    value = std::move(elements);
  } else {
    engine::JsonReadResult result = engine::detail::ReadValue(value, json, engine::detail::JsonPath{nullptr, name});
    if (!result) throw std::invalid_argument(result.error());
  }
}

}  // namespace detail

/// The record as a JSON object.
template <StoredRecord T>
engine::Json ToStoredJson(const T& record) {
  return detail::WriteStored(record);
}

/// Overwrites the members present in `json` (under their names or former names) and keeps the others. A wrong type
/// is a failure naming the member; the members read before it stay overwritten.
template <StoredRecord T>
engine::JsonReadResult FromStoredJson(T& record, const engine::Json& json) {
  try {
    detail::ReadStored(record, json, {});
    return engine::JsonReadResult::Ok();
  } catch (const std::invalid_argument& error) {
    return engine::JsonReadResult::Failure(error.what());
  }
}

/// The nlohmann hooks (found by argument-dependent lookup); from_json reports a wrong type by throwing, which
/// engine::FromJson turns into a failure of the enclosing record.
template <StoredRecord T>
void to_json(engine::Json& json, const T& record) {
  json = detail::WriteStored(record);
}
template <StoredRecord T>
void from_json(const engine::Json& json, T& record) {
  detail::ReadStored(record, json, {});
}

}  // namespace tovan
