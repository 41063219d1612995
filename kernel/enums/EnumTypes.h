// EnumTypes: the enum families that may be found by name, a closed list: the framework's own (namespace tovan, which
// names them by their plain names), the game's (namespace Mobrix) and the platform's.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/EnumTable.h"
#include "platform/core/TypeName.h"

namespace tovan {

class EnumTypes {
 public:
  /// Makes E findable under its full name ("tovan.RemoteConfigKey", "Mobrix.GameSaveKey"); registering twice is
  /// harmless. The framework's enums are listed in EnumTypes.cpp; the game registers its own at start.
  template <class E>
  static void Register() {
    Add(engine::FullTypeName(typeid(E)), engine::EnumTableOf<E>());
  }

  /// The enum of that full name, or null.
  static const engine::EnumInfo* FindFullName(std::string_view fullName);
  /// A framework enum by its plain name ("LogType"), else an enum by its full name ("engine.DateTimeKind"); enums
  /// declared in another namespace (the game's) are not found by their plain names.
  static const engine::EnumInfo* FindPlain(std::string_view name);
  /// FindPlain, then, with a namespace, nameSpace + "." + name.
  static const engine::EnumInfo* Find(std::string_view name, std::string_view nameSpace);

 private:
  static void Add(std::string fullName, const engine::EnumInfo& info);
};

}  // namespace tovan
