// TovanPropertyAttribute: the family lists of the enum-index annotations.
#include "devtools/attributes/TovanPropertyAttribute.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include <utility>

namespace tovan {

// Builds the family lists that the annotations hold. A family number is first turned into its
// name, so numbers and names end in the same EnumList constructor. The helpers that take several
// families keep one entry per input in the same order, since position ties a list to its value.
// The annotation constructors call them while initialising, so an annotation has its lists as soon
// as it exists.
tovan::EnumList EnumListOf(BuiltInEnumType family) { return tovan::EnumList(engine::EnumName(family)); }

std::vector<std::optional<tovan::EnumList>> EnumListsOf(const std::vector<BuiltInEnumType>& families) {
  std::vector<std::optional<tovan::EnumList>> lists;
  for (BuiltInEnumType family : families) {
    // An empty entry keeps the later positions in place: a family, NONE and another family give
    // three entries with the middle one empty.
    lists.push_back(family == BuiltInEnumType::NONE ? std::nullopt : std::optional(EnumListOf(family)));
  }
  return lists;
}

std::vector<std::optional<tovan::EnumList>> EnumListsOf(const std::vector<std::optional<std::string>>& names) {
  std::vector<std::optional<tovan::EnumList>> lists;
  for (const std::optional<std::string>& name : names) {
    // Presence is tested before the text is read, as an absent name must not be dereferenced.
    lists.push_back(name && !name->empty() ? std::optional(tovan::EnumList(*name)) : std::nullopt);
  }
  return lists;
}

// The entries are not optional, so an empty name goes to EnumList like the others and the result
// is as long as names.
std::vector<tovan::EnumList> EveryEnumListOf(const std::vector<std::string>& names) {
  std::vector<tovan::EnumList> lists;
  for (const std::string& name : names) lists.emplace_back(name);
  return lists;
}

// A single family is stored as a list of one, so enumList has the same shape in every form.
IndexAsEnumAttribute::IndexAsEnumAttribute(const std::string& name, int color)
    : TovanPropertyAttribute(color), enumList{tovan::EnumList(name)} {}
IndexAsEnumAttribute::IndexAsEnumAttribute(BuiltInEnumType family, int color)
    : TovanPropertyAttribute(color), enumList{EnumListOf(family)} {}
IndexAsEnumAttribute::IndexAsEnumAttribute(const std::vector<BuiltInEnumType>& families, int color)
    : TovanPropertyAttribute(color), enumList(EnumListsOf(families)) {}
IndexAsEnumAttribute::IndexAsEnumAttribute(const std::vector<std::optional<std::string>>& names, int color)
    : TovanPropertyAttribute(color), enumList(EnumListsOf(names)) {}
// The type of the second argument picks the form: (name, true) sets disable, while (name, 1) sets
// the colour.
IndexAsEnumAttribute::IndexAsEnumAttribute(const std::string& name, bool disable, int color)
    : IndexAsEnumAttribute(name, color) {
  // Set in the body because a delegating constructor cannot initialise members itself.
  this->disable = disable;
}
IndexAsEnumAttribute::IndexAsEnumAttribute(BuiltInEnumType family, bool disable, int color)
    : IndexAsEnumAttribute(family, color) {
  this->disable = disable;
}

OneEnumAttribute::OneEnumAttribute(const std::string& name, int color)
    : TovanPropertyAttribute(color), EnumList(name) {}
OneEnumAttribute::OneEnumAttribute(BuiltInEnumType family, int color)
    : TovanPropertyAttribute(color), EnumList(EnumListOf(family)) {}

// The colour is accepted but unused, so LabelColor stays -1. Values and families pair by position:
// {1, 2} with {"A", "B"} ties 2 to B. The lengths are not compared here.
IndexAsEnumMultipleAttribute::IndexAsEnumMultipleAttribute(std::vector<int> compareValue,
                                                           const std::vector<std::string>& correspondEnumTypes,
                                                           std::string propertyToCheck, int /*color*/)
    : PropertyToCheck(std::move(propertyToCheck)),
      CompareValues(std::move(compareValue)),
      EnumList(EveryEnumListOf(correspondEnumTypes)) {}

// Here too LabelColor stays -1, and enumType[i] belongs to compareValue[i].
IndexAsEnumConditionAttribute::IndexAsEnumConditionAttribute(std::string propertyToCheck, std::vector<int> compareValue,
                                                             const std::vector<std::string>& enumType, int /*color*/)
    : PropertyToCheck(std::move(propertyToCheck)),
      CompareValues(std::move(compareValue)),
      EnumLists(EveryEnumListOf(enumType)) {}

}  // namespace tovan

#endif
