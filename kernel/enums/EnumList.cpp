// EnumList: names and values of a family found by plain name.
#include "kernel/enums/EnumList.h"

#include <algorithm>

#include "kernel/enums/EnumTypes.h"

namespace tovan {

// Turns an enum family's table into a sorted name/value list that can be searched by value. The
// constructor looks the family up through EnumTypes and passes the result to Reload, which fills
// two parallel vectors from EnumMembersInOrder. The name getters go through IndexOf, whose
// position is valid in both vectors because Reload clears and fills them together.
std::vector<std::pair<std::string, std::int32_t>> EnumMembersInOrder(const engine::EnumInfo& info) {
  std::vector<std::pair<std::string, std::int32_t>> members;
  for (const engine::EnumEntry& entry : info.entries) {
    members.emplace_back(std::string(entry.name), static_cast<std::int32_t>(entry.value));
  }
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    // The cast makes -1 compare as 4294967295, so a None = -1 lands after a member of value 22.
    // Members sharing a value keep their table order, and IndexOf then finds the earliest.
    return static_cast<std::uint32_t>(a.second) < static_cast<std::uint32_t>(b.second);
  });
  return members;
}

EnumList::EnumList(std::string enumTypeName) : _typeName(std::move(enumTypeName)) {
  Reload(EnumTypes::FindPlain(_typeName));
}

void EnumList::Reload(const engine::EnumInfo* type) {
  // From the constructor, null leaves found false, which is how GetRawName tells an unknown family
  // from an unknown value.
  if (!type) return;
  found = true;
  names.clear();
  values.clear();
  for (auto& [name, value] : EnumMembersInOrder(*type)) {
    names.push_back(engine::GUIContent{std::move(name)});
    values.push_back(value);
  }
}

int EnumList::IndexOf(std::int32_t value) const {
  auto at = std::find(values.begin(), values.end(), value);
  return at == values.end() ? -1 : static_cast<int>(at - values.begin());
}

std::string EnumList::GetRawName(std::int32_t value) const {
  if (!found) return "ErrNotFound_" + _typeName;
  int index = IndexOf(value);
  return index < 0 ? std::string("ErrNotFound") : names[static_cast<std::size_t>(index)].text;
}

engine::GUIContent EnumList::GetName(std::int32_t value) const { return engine::GUIContent{GetRawName(value)}; }

engine::GUIContent EnumList::GetName(std::string_view enumTypeName, std::int32_t value) {
  EnumList list{std::string(enumTypeName)};
  int index = list.IndexOf(value);
  return index < 0 ? engine::GUIContent{"not found"} : list.names[static_cast<std::size_t>(index)];
}

}  // namespace tovan
