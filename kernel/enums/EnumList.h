// EnumList: the member names (as GUI labels) and values of one enum family found by its plain type name, for the
// inspector annotations and for views that name themselves after a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumTable.h"
#include "platform/engine/GUIContent.h"

namespace tovan {

/// A family's members in ascending order of value compared as unsigned 32-bit numbers: non-negative values
/// first, negative ones last.
std::vector<std::pair<std::string, std::int32_t>> EnumMembersInOrder(const engine::EnumInfo& info);

class EnumList {
 public:
  /// Looks the family up among the framework's enums by plain name (and the platform's by full name).
  explicit EnumList(std::string enumTypeName);

  const std::string& typeName() const { return _typeName; }
  /// One label per member, in member order; empty when no family was found.
  std::vector<engine::GUIContent> names;
  /// The members' values, paired with `names` by position.
  std::vector<std::int32_t> values;
  bool found = false;

  /// The member's label; "ErrNotFound" for a value that is no member, "ErrNotFound_<typeName>" without a family.
  engine::GUIContent GetName(std::int32_t value) const;
  /// The member's name, with the same fallbacks.
  std::string GetRawName(std::int32_t value) const;
  /// Rebuilds the list from `type` (typeName stays); none changes nothing.
  void Reload(const engine::EnumInfo* type);

  /// The label of the first member of that value in the family of that name, else "not found".
  static engine::GUIContent GetName(std::string_view enumTypeName, std::int32_t value);

 private:
  /// The position of the first member of `value`, or -1.
  int IndexOf(std::int32_t value) const;

  std::string _typeName;
};

}  // namespace tovan
