// BuiltInEnumTypeValueList: a numbered family's names.
#include "kernel/enums/BuiltInEnumTypeValueList.h"

#include "kernel/enums/EnumList.h"
#include "kernel/enums/EnumTypes.h"
#include "platform/core/Log.h"

namespace tovan {

std::optional<BuiltInEnumTypeValueList> BuiltInEnumTypeValueList::Create(BuiltInEnumType typeName,
                                                                         std::string_view nameSpace) {
  // The member's own spelling is the lookup key, so a BuiltInEnumType member must be named exactly
  // like the enum it stands for.
  std::string name = engine::EnumName(typeName);
  const engine::EnumInfo* info = EnumTypes::Find(name, nameSpace);
  if (!info) {
    engine::Debug::LogError("not found Type " + std::string(nameSpace) + "." + name);
    engine::Debug::Break();
    return std::nullopt;
  }
  BuiltInEnumTypeValueList list;
  list._enumType = typeName;
  for (auto& [member, value] : EnumMembersInOrder(*info)) {
    // Both vectors grow together, which keeps _names[i] and _values[i] the same member; GetName
    // relies on it.
    list._names.push_back(std::move(member));
    list._values.push_back(value);
  }
  return list;
}

std::string BuiltInEnumTypeValueList::GetName(std::int32_t value) const {
  for (std::size_t i = 0; i < _values.size(); ++i) {
    // When two members share a value, the one listed earlier gives the name.
    if (_values[i] == value) return _names[i];
  }
  return std::to_string(value);
}

}  // namespace tovan
