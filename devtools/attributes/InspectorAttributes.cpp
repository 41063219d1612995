// InspectorAttributes: the constructors that join or build.
#include "devtools/attributes/InspectorAttributes.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <algorithm>
#include <utility>

#include "devtools/attributes/TovanPropertyAttribute.h"

namespace tovan {

// Turns the arguments of the layout annotations into the data they keep, all of it at
// construction. Member names become dotted paths, family numbers become names and then lists, and
// parallel arrays become rows of columns. The array title overloads funnel into a single
// constructor, and ListPointNameAttribute lets its base build the columns before it adds the grid
// and family lists.
DivideData::DivideData(int weight, std::string name, const std::optional<std::string>& enumTypeName)
    : weight(weight),
      propertyName(std::move(name)),
      enumList(enumTypeName ? std::optional(tovan::EnumList(*enumTypeName)) : std::nullopt) {}

// Leaves enumList empty, while the other form leaves the caption empty, its width 0 and the column
// enabled. With three arguments the other form is chosen, so a third text is a family name there,
// not a caption. The members are const, so a column cannot be assigned to later, only built anew.
DivideData::DivideData(int weight, std::string propertyName, std::string label, float labelWidth, bool disable)
    : weight(weight),
      propertyName(std::move(propertyName)),
      label(std::move(label)),
      labelWidth(labelWidth),
      disable(disable) {}

std::string JoinMemberPath(const std::vector<std::string>& names) {
  std::string path;
  // The dot goes in only once the path has text: {"key", "id"} gives "key", then "key.id". An
  // empty list gives an empty path.
  for (const std::string& name : names) path += (path.empty() ? "" : ".") + name;
  return path;
}

// The other four constructors end here. An absent indexVars leaves IndexVarName unset, while a
// present but empty list sets it to an empty text, so the two cases stay distinct.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(
    const std::vector<std::string>& keyVars, const std::string& familyName,
    const std::optional<std::vector<std::string>>& indexVars)
    : KeyVarName(JoinMemberPath(keyVars)),
      IndexVarName(indexVars ? std::optional(JoinMemberPath(*indexVars)) : std::nullopt),
      EnumList(familyName) {}

// Wraps each single name in a list of one, which JoinMemberPath returns unchanged. IndexVarName is
// therefore set in this form, even for an empty indexVar.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const std::string& keyVar, BuiltInEnumType family,
                                                                 const std::string& indexVar)
    : ArrayElementIndexTitleAttribute(std::vector{keyVar}, engine::EnumName(family), std::vector{indexVar}) {}

// Passes indexVars on as it is, so an absent one stays absent.
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(
    const std::vector<std::string>& keyVars, BuiltInEnumType family,
    const std::optional<std::vector<std::string>>& indexVars)
    : ArrayElementIndexTitleAttribute(keyVars, engine::EnumName(family), indexVars) {}

ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const std::string& keyVar,
                                                                 const std::string& familyName,
                                                                 const std::string& indexVar)
    : ArrayElementIndexTitleAttribute(std::vector{keyVar}, familyName, std::vector{indexVar}) {}

// Joins a nested key with a single index member: {"key", "id"} and "slot" are kept as "key.id" and
// "slot".
ArrayElementIndexTitleAttribute::ArrayElementIndexTitleAttribute(const std::vector<std::string>& keyVars,
                                                                 const std::string& familyName,
                                                                 const std::string& indexVar)
    : ArrayElementIndexTitleAttribute(keyVars, familyName, std::vector{indexVar}) {}

// The list is not optional here, so NONE is turned into a list as well instead of meaning "no
// family".
ArrayElementIndexTitleAttribute2::ArrayElementIndexTitleAttribute2(BuiltInEnumType family)
    : enumList(EnumListOf(family)) {}

ArrayLabelIndexAsEnumAttribute::ArrayLabelIndexAsEnumAttribute(BuiltInEnumType family) : EnumList(EnumListOf(family)) {}

InLineAttribute::InLineAttribute(std::string names, float firstElementWidth)
    : RelativePropertyNames{std::move(names)}, FirstElementWidth(firstElementWidth) {}
InLineAttribute::InLineAttribute(std::string names1, std::string names2, float firstElementWidth)
    : RelativePropertyNames{std::move(names1), std::move(names2)}, FirstElementWidth(firstElementWidth) {}
InLineAttribute::InLineAttribute(std::string names1, std::string names2, std::string names3, float firstElementWidth)
    : RelativePropertyNames{std::move(names1), std::move(names2), std::move(names3)},
      FirstElementWidth(firstElementWidth) {}

// CompareValues is stored as given and not checked against the members of enumType.
EnumConditionAttribute::EnumConditionAttribute(const engine::EnumInfo& enumType, std::string propertyToCheck,
                                               std::vector<int> compareValue)
    : PropertyToCheck(std::move(propertyToCheck)), CompareValues(std::move(compareValue)) {
  // Both lists grow in the same pass, so Names[i] belongs to Values[i]; a member skipped in one
  // must be skipped in the other. Idle = 1 and Play = 2 give {"Idle", "Play"} and {1, 2}.
  for (auto& [name, value] : EnumMembersInOrder(enumType)) {
    Names.push_back(std::move(name));
    Values.push_back(value);
  }
}

// Column i takes entry i of each array, so lengths 3, 3, 2 and 3 give two columns, and one empty
// array gives none.
EditorDisplayNameAttribute::EditorDisplayNameAttribute(const std::vector<int>& weights,
                                                       const std::vector<std::string>& propertyNames,
                                                       const std::vector<std::string>& labels,
                                                       const std::vector<float>& widths) {
  // The arrays are meant to be of one length; a shorter one ends the row rather than read past it.
  const std::size_t count = std::min({weights.size(), propertyNames.size(), labels.size(), widths.size()});
  // Reserving first avoids regrowth, which would copy the texts, as const members cannot be moved
  // from.
  Data.reserve(count);
  // The five arguments select the caption form of DivideData, so these columns are enabled and
  // carry no family.
  for (std::size_t i = 0; i < count; ++i) Data.emplace_back(weights[i], propertyNames[i], labels[i], widths[i], false);
}

// The families go into EnumLists, not into the columns' own enumList, which stays empty. EnumLists
// has one entry per name in enumTypes and is not cut to the column count, so its length can differ
// from that of Data.
ListPointNameAttribute::ListPointNameAttribute(const std::vector<int>& weights,
                                               const std::vector<std::string>& propertyNames,
                                               const std::vector<std::string>& labels, const std::vector<float>& widths,
                                               tovan::ListPointType listPointType, int col, int row,
                                               const std::optional<std::vector<std::optional<std::string>>>& enumTypes)
    : EditorDisplayNameAttribute(weights, propertyNames, labels, widths),
      Col(col),
      Row(row),
      ListPointType(listPointType),
      EnumLists(enumTypes ? std::optional(EnumListsOf(*enumTypes)) : std::nullopt) {}

}  // namespace tovan

#endif
