// ReflectionHelpers: TovanExtensions' lookups by name: an integer reactive property held by a declared field, and
// a findable type by namespace and class name.
#pragma once

#include <string_view>

#include "kernel/enums/ReflectionExtension.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/storage/JsonRecord.h"

namespace tovan::TovanExtensions {

/// The integer reactive property held by the declared field `propertyName` of `obj`; none without such a field.
template <engine::JsonRecordType R>
rx::IntReactiveProperty* GetIntReactiveProperty(std::string_view propertyName, R& obj) {
  const engine::RecordField<R>* field = engine::FindField<R>(propertyName);
  return field ? field->template Get<rx::IntReactiveProperty>(obj) : nullptr;
}

/// The same from a field already found.
template <engine::JsonRecordType R>
rx::IntReactiveProperty* GetIntReactiveProperty(const engine::RecordField<R>& fi, R& obj) {
  return fi.template Get<rx::IntReactiveProperty>(obj);
}

/// The findable type named "<nameSpace>.<className>", or none.
inline const engine::EnumInfo* GetType(std::string_view nameSpace, std::string_view className) {
  return ReflectionExtension::GetType(nameSpace, className);
}

}  // namespace tovan::TovanExtensions
