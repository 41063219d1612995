// BuiltInEnumTypeValueList: the member names and values of the family a BuiltInEnumType member names, found in a
// namespace (the game's "Mobrix"), so analytics and logs can name values of the game's enums.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/enums/BuiltInEnumType.h"

namespace tovan {

class BuiltInEnumTypeValueList {
 public:
  /// The family named after `typeName`: a framework enum of that plain name first, else one in `nameSpace`.
  /// Missing: logs "not found Type <nameSpace>.<name>", asks for a debugger break and returns none.
  static std::optional<BuiltInEnumTypeValueList> Create(BuiltInEnumType typeName, std::string_view nameSpace);

  /// The name of the first member of `value`, else the value in decimal.
  std::string GetName(std::int32_t value) const;
  BuiltInEnumType EnumType() const { return _enumType; }

 private:
  BuiltInEnumTypeValueList() = default;

  BuiltInEnumType _enumType = BuiltInEnumType::NONE;
  std::vector<std::string> _names;
  std::vector<std::int32_t> _values;
};

}  // namespace tovan
