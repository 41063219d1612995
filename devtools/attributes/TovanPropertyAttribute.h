// TovanPropertyAttribute: the enum-index inspector annotations: integer fields drawn as members or flags of an enum
// family (found by name or by BuiltInEnumType number), or of a family another member chooses. Data only: each
// constructor stores its arguments and builds the family lists. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <string>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/enums/EnumList.h"
#include "platform/engine/PropertyAttribute.h"

namespace tovan {

/// One list per family number; NONE leaves its position empty.
std::vector<std::optional<tovan::EnumList>> EnumListsOf(const std::vector<BuiltInEnumType>& families);
/// One list per name; an empty or absent name leaves its position empty.
std::vector<std::optional<tovan::EnumList>> EnumListsOf(const std::vector<std::optional<std::string>>& names);
/// One list per name, none skipped (the condition annotations).
std::vector<tovan::EnumList> EveryEnumListOf(const std::vector<std::string>& names);
/// The list of the family a BuiltInEnumType member names.
tovan::EnumList EnumListOf(BuiltInEnumType family);

/// The base that adds the label's colour (an index of the editor's colour table).
class TovanPropertyAttribute : public engine::PropertyAttribute {
 public:
  int LabelColor = -1;

 protected:
  TovanPropertyAttribute() = default;
  explicit TovanPropertyAttribute(int color) : LabelColor(color) {}
};

/// An integer field drawn as a member of the family, or of one of several.
class IndexAsEnumAttribute : public TovanPropertyAttribute {
 public:
  std::vector<std::optional<tovan::EnumList>> enumList;
  bool disable = false;

  IndexAsEnumAttribute(const std::string& name, int color = -1);
  IndexAsEnumAttribute(BuiltInEnumType family, int color = -1);
  IndexAsEnumAttribute(const std::vector<BuiltInEnumType>& families, int color = -1);
  IndexAsEnumAttribute(const std::vector<std::optional<std::string>>& names, int color = -1);
  IndexAsEnumAttribute(const std::string& name, bool disable, int color = -1);
  IndexAsEnumAttribute(BuiltInEnumType family, bool disable, int color = -1);
};

class IndexAsEnumVorelSdkAttribute : public IndexAsEnumAttribute {
 public:
  using IndexAsEnumAttribute::IndexAsEnumAttribute;
};

/// The shape of the one-family annotations: a family by name or number, and a colour.
class OneEnumAttribute : public TovanPropertyAttribute {
 public:
  tovan::EnumList EnumList;

  OneEnumAttribute(const std::string& name, int color = -1);
  OneEnumAttribute(BuiltInEnumType family, int color = -1);
};

/// An integer field drawn as a set of flags of the family.
class IndexAsEnumFlagAttribute : public OneEnumAttribute {
 public:
  using OneEnumAttribute::OneEnumAttribute;
};

/// A reactive integer field drawn as a member of the family.
class IntRxAsEnumAttribute : public OneEnumAttribute {
 public:
  using OneEnumAttribute::OneEnumAttribute;
};

/// A reactive integer field drawn as flags of the family.
class IntRxAsEnumFlagAttribute : public OneEnumAttribute {
 public:
  using OneEnumAttribute::OneEnumAttribute;
};

/// An integer field whose family is the one at the position of the value `PropertyToCheck` holds; the colour is not
/// kept.
class IndexAsEnumMultipleAttribute : public TovanPropertyAttribute {
 public:
  std::string PropertyToCheck;
  std::vector<int> CompareValues;
  std::vector<tovan::EnumList> EnumList;

  IndexAsEnumMultipleAttribute(std::vector<int> compareValue, const std::vector<std::string>& correspondEnumTypes,
                               std::string propertyToCheck, int color = -1);
};

/// The same choice with the arguments in another order.
class IndexAsEnumConditionAttribute : public TovanPropertyAttribute {
 public:
  std::string PropertyToCheck;
  std::vector<int> CompareValues;
  std::vector<tovan::EnumList> EnumLists;

  IndexAsEnumConditionAttribute(std::string propertyToCheck, std::vector<int> compareValue,
                                const std::vector<std::string>& enumType, int color = -1);
};

/// The flag form of the same choice.
class IndexAsEnumFlagConditionAttribute : public IndexAsEnumMultipleAttribute {
 public:
  using IndexAsEnumMultipleAttribute::IndexAsEnumMultipleAttribute;
};

/// An integer field whose family another member names.
class IndexAsEnumFromPropertyAttribute : public TovanPropertyAttribute {
 public:
  std::string PropertyToCheck;

  explicit IndexAsEnumFromPropertyAttribute(std::string propertyToCheck)
      : PropertyToCheck(std::move(propertyToCheck)) {}
};

/// Whether the member named by PropertyToCheck holds a family number or a type name.
enum class EnumFindBy { BuiltInEnumType = 0, Name = 1 };

/// An integer field whose family another member names, by number or by type name.
class IndexByBuiltInEnumAttribute : public TovanPropertyAttribute {
 public:
  std::string PropertyToCheck;
  tovan::EnumFindBy EnumFindBy;

  IndexByBuiltInEnumAttribute(std::string propertyToCheck, tovan::EnumFindBy findBy, int color = -1)
      : TovanPropertyAttribute(color), PropertyToCheck(std::move(propertyToCheck)), EnumFindBy(findBy) {}
};

/// A field tied to the index member named.
class IndexParam : public TovanPropertyAttribute {
 public:
  std::string IndexPropertyName;

  explicit IndexParam(std::string indexPropertyName) : IndexPropertyName(std::move(indexPropertyName)) {}
};

/// A text field shown as a plain label.
class DisplayStringAsLabelAttribute : public TovanPropertyAttribute {};

/// A field shown read-only.
class DisplayAsDisableAttribute : public TovanPropertyAttribute {};

}  // namespace tovan

#endif
