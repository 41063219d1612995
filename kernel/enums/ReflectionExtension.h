// ReflectionExtension: members and types by name. Names are looked up only in the declared tables (the stored
// fields a record declares with TOVAN_RECORD, and the findable enum types): a closed allow-list, so data can name
// nothing else. A missing member is logged as "not found {0} in {1}" and yields the smallest int or nothing.
#pragma once

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "platform/core/EnumTable.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/storage/JsonRecord.h"

namespace tovan::ReflectionExtension {

namespace detail {

/// The object as a log names it: "<object name> (<type>)" for an engine object, else its type.
template <class R>
std::string Describe(const R& obj) {
  if constexpr (std::is_base_of_v<engine::Object, R>) {
    return obj.name() + " (" + engine::FullTypeName(typeid(obj)) + ")";
  } else {
    return engine::FullTypeName(typeid(obj));
  }
}

template <class R>
const engine::Object* Context(const R& obj) {
  if constexpr (std::is_base_of_v<engine::Object, R>) {
    return &obj;
  } else {
    return nullptr;
  }
}

/// The declared field `name` of `obj` when it holds exactly an M; else logs "not found <name> in <obj>".
template <engine::JsonRecordType R, class M>
const M* FieldOrLog(const R& obj, std::string_view name) {
  const engine::RecordField<R>* field = engine::FindField<R>(name);
  const M* member = field ? field->template Get<M>(obj) : nullptr;
  if (!member) engine::Debug::LogError(engine::Format("not found {0} in {1}", name, Describe(obj)), Context(obj));
  return member;
}

}  // namespace detail

/// The value of the declared field `field` of `obj` when it holds an M; none otherwise.
template <class M, engine::JsonRecordType R>
std::optional<M> GetPrivateFieldValue(std::string_view field, const R& obj) {
  const engine::RecordField<R>* found = engine::FindField<R>(field);
  const M* member = found ? found->template Get<M>(obj) : nullptr;
  return member ? std::optional<M>(*member) : std::nullopt;
}

/// Sets the declared field `field` of `obj` when it holds an M; nothing otherwise.
template <class M, engine::JsonRecordType R>
void SetPrivateFieldValue(std::string_view field, R& obj, M value) {
  const engine::RecordField<R>* found = engine::FindField<R>(field);
  if (M* member = found ? found->template Get<M>(obj) : nullptr) *member = std::move(value);
}

/// The methods a type offers to lookup by name: none unless the type declares them by specialising this table with
/// a `methods` array of {name, member function} pairs. Like fields, only what is declared can be named.
template <class R>
struct MethodTable {
  static constexpr std::array<std::pair<std::string_view, void (R::*)()>, 0> methods{};
};

/// The declared instance method `field` of R, or none.
template <class R>
std::optional<void (R::*)()> GetPrivateMethod(std::string_view field) {
  for (const auto& [name, method] : MethodTable<R>::methods) {
    if (name == field) return method;
  }
  return std::nullopt;
}

/// The int field `pName` of `go`; the smallest int, with the error "not found <pName> in <go>", when it has no
/// such int field.
template <engine::JsonRecordType R>
int GetIntValue(const R& go, std::string_view pName) {
  const int* value = detail::FieldOrLog<R, int>(go, pName);
  return value ? *value : INT_MIN;
}

/// The int-list field `pName` of `go`; none, with the same error, when it has no such field.
template <engine::JsonRecordType R>
std::optional<std::vector<int>> GetIntValues(const R& go, std::string_view pName) {
  const std::vector<int>* values = detail::FieldOrLog<R, std::vector<int>>(go, pName);
  return values ? std::optional<std::vector<int>>(*values) : std::nullopt;
}

/// The findable enum type: `typeName` as a full name, else, with a namespace, "<nameSpace>.<typeName>"; none
/// otherwise (an empty namespace looks no further).
const engine::EnumInfo* FindTypeInDomain(std::string_view typeName, std::string_view nameSpace);
/// FindTypeInDomain with the member's name.
const engine::EnumInfo* FindTypeInDomain(BuiltInEnumType typeName, std::string_view nameSpace);
/// The findable enum type "<nameSpace>.<className>", or none.
const engine::EnumInfo* GetType(std::string_view nameSpace, std::string_view className);

/// A scaled-time wait of `time` seconds for a routine to yield.
inline engine::WaitForSeconds ToWaitForSeconds(float time) { return engine::WaitForSeconds{time}; }

}  // namespace tovan::ReflectionExtension
