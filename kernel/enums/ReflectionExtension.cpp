// ReflectionExtension: the type lookups over the findable enum types.
#include "kernel/enums/ReflectionExtension.h"

#include <string>

#include "kernel/enums/EnumTypes.h"

namespace tovan::ReflectionExtension {

// Forwards type lookups to EnumTypes, the enum overload by first turning its value into that
// member's name.
const engine::EnumInfo* FindTypeInDomain(std::string_view typeName, std::string_view nameSpace) {
  return EnumTypes::Find(typeName, nameSpace);
}

const engine::EnumInfo* FindTypeInDomain(BuiltInEnumType typeName, std::string_view nameSpace) {
  return FindTypeInDomain(engine::EnumName(typeName), nameSpace);
}

// Makes a single exact lookup with no framework fallback; an empty `nameSpace` still adds the dot,
// so "LogType" is sought as ".LogType".
const engine::EnumInfo* GetType(std::string_view nameSpace, std::string_view className) {
  return EnumTypes::FindFullName(std::string(nameSpace) + "." + std::string(className));
}

}  // namespace tovan::ReflectionExtension
