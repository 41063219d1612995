// InspectorAttributes: the layout annotations of fields: array element titles, fields on one line, coloured labels
// and headers, fields shown, enabled or captioned by a condition, pick lists and rows of several members. Data only:
// each constructor stores, copies or joins its arguments. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <string>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/enums/EnumList.h"
#include "platform/core/EnumTable.h"
#include "platform/engine/PropertyAttribute.h"

namespace tovan {

/// How a list of cells is drawn.
enum class ListPointType { Relative = 0, Absolute = 1, ColorMap = 2 };

/// One column of a row of fields: its share of the width, the member shown, its caption and the caption's width,
/// whether it is read-only, and the family that labels it.
class DivideData {
 public:
  const int weight;
  const std::string propertyName;
  const std::string label;
  const float labelWidth = 0.0f;
  const bool disable = false;
  const std::optional<tovan::EnumList> enumList;

  DivideData(int weight, std::string name, const std::optional<std::string>& enumTypeName = std::nullopt);
  DivideData(int weight, std::string propertyName, std::string label, float labelWidth, bool disable);
};

/// Member names joined into one path with ".".
std::string JoinMemberPath(const std::vector<std::string>& names);

/// An array whose elements are titled by the member named.
class ArrayElementTitleAttribute : public engine::PropertyAttribute {
 public:
  std::string varName;

  explicit ArrayElementTitleAttribute(std::string elementTitleVar) : varName(std::move(elementTitleVar)) {}
};

class ArrayElementTitleVorelSdkAttribute : public ArrayElementTitleAttribute {
 public:
  using ArrayElementTitleAttribute::ArrayElementTitleAttribute;
};

/// An array whose elements are titled by name from the member named.
class ArrayElementTitleByNameAttribute : public engine::PropertyAttribute {
 public:
  std::string KeyVarName;

  explicit ArrayElementTitleByNameAttribute(std::string elementTitleKeyVar)
      : KeyVarName(std::move(elementTitleKeyVar)) {}
};

/// An array whose elements are titled by the family's name for the value of the key member.
class ArrayElementIndexTitleAttribute : public engine::PropertyAttribute {
 public:
  std::string KeyVarName;
  /// None when no index members were given.
  std::optional<std::string> IndexVarName;
  tovan::EnumList EnumList;

  ArrayElementIndexTitleAttribute(const std::string& keyVar, BuiltInEnumType family, const std::string& indexVar);
  ArrayElementIndexTitleAttribute(const std::vector<std::string>& keyVars, BuiltInEnumType family,
                                  const std::optional<std::vector<std::string>>& indexVars);
  ArrayElementIndexTitleAttribute(const std::string& keyVar, const std::string& familyName,
                                  const std::string& indexVar);
  ArrayElementIndexTitleAttribute(const std::vector<std::string>& keyVars, const std::string& familyName,
                                  const std::optional<std::vector<std::string>>& indexVars);
  ArrayElementIndexTitleAttribute(const std::vector<std::string>& keyVars, const std::string& familyName,
                                  const std::string& indexVar);
};

/// An array whose elements are titled by the family's member for their index.
class ArrayElementIndexTitleAttribute2 : public engine::PropertyAttribute {
 public:
  tovan::EnumList enumList;

  explicit ArrayElementIndexTitleAttribute2(const std::string& familyName) : enumList(familyName) {}
  explicit ArrayElementIndexTitleAttribute2(BuiltInEnumType family);
};

/// The same, for labels of array positions.
class ArrayLabelIndexAsEnumAttribute : public engine::PropertyAttribute {
 public:
  tovan::EnumList EnumList;

  explicit ArrayLabelIndexAsEnumAttribute(BuiltInEnumType family);
};

/// An array whose positions are labelled from the member named.
class ArrayLabelSquare2Attribute : public engine::PropertyAttribute {
 public:
  std::string VarName;

  explicit ArrayLabelSquare2Attribute(std::string elementTitleVar) : VarName(std::move(elementTitleVar)) {}
};

/// A field drawn on one line with the members named, the first element at that width.
class InLineAttribute : public engine::PropertyAttribute {
 public:
  std::vector<std::string> RelativePropertyNames;
  float FirstElementWidth;

  InLineAttribute(std::string names, float firstElementWidth);
  InLineAttribute(std::string names1, std::string names2, float firstElementWidth);
  InLineAttribute(std::string names1, std::string names2, std::string names3, float firstElementWidth);
};

/// A field whose label is drawn in that colour.
class LabelColorAttribute : public engine::PropertyAttribute {
 public:
  float R, G, B;

  LabelColorAttribute(float r, float g, float b) : R(r), G(g), B(b) {}
};

/// A coloured header text above the field.
class LabelHeaderAttribute : public engine::PropertyAttribute {
 public:
  std::string text;
  float R, G, B;

  LabelHeaderAttribute(std::string txt, float r, float g, float b) : text(std::move(txt)), R(r), G(g), B(b) {}
};

/// A separator above the field.
class SplitHeaderAttribute : public engine::PropertyAttribute {};

/// A field shown (or, with Enable, enabled) only while the member named holds one of the values; Reverse inverts
/// the test.
class ConditionalFieldAttribute : public engine::PropertyAttribute {
 public:
  std::string PropertyToCheck;
  std::vector<int> CompareValues;
  bool Reverse;
  bool Enable;

  ConditionalFieldAttribute(std::string propertyToCheck, std::vector<int> compareValue, bool reverse = false,
                            bool enable = false)
      : PropertyToCheck(std::move(propertyToCheck)),
        CompareValues(std::move(compareValue)),
        Reverse(reverse),
        Enable(enable) {}
};

/// A field whose caption is the label at the position of the value the member named holds.
class ConditionLabelAttribute : public engine::PropertyAttribute {
 public:
  std::string PropertyToCheck;
  std::vector<int> Conditions;
  std::vector<std::string> Labels;

  ConditionLabelAttribute(std::string propertyToCheck, std::vector<int> conditions, std::vector<std::string> labels)
      : PropertyToCheck(std::move(propertyToCheck)), Conditions(std::move(conditions)), Labels(std::move(labels)) {}
};

/// What the two enum-condition annotations store: the member checked, its values, and the family's member names
/// and values in member order.
class EnumConditionAttribute : public engine::PropertyAttribute {
 public:
  std::string PropertyToCheck;
  std::vector<int> CompareValues;
  std::vector<std::string> Names;
  std::vector<std::int32_t> Values;

 protected:
  EnumConditionAttribute(const engine::EnumInfo& enumType, std::string propertyToCheck, std::vector<int> compareValue);
};

/// A field disabled while the member named holds one of the values.
class DisablePropertyAttribute : public EnumConditionAttribute {
 public:
  DisablePropertyAttribute(const engine::EnumInfo& enumType, std::string propertyToCheck, std::vector<int> compareValue)
      : EnumConditionAttribute(enumType, std::move(propertyToCheck), std::move(compareValue)) {}
};

/// An enum pick list shown only while the member named holds one of the values.
class ConditionalEnumPopUpAttribute : public EnumConditionAttribute {
 public:
  ConditionalEnumPopUpAttribute(std::string propertyToCheck, const engine::EnumInfo& enumType,
                                std::vector<int> compareValue)
      : EnumConditionAttribute(enumType, std::move(propertyToCheck), std::move(compareValue)) {}
};

/// A text field picked from the list.
class PopUpAttribute : public engine::PropertyAttribute {
 public:
  std::vector<std::string> items;

  explicit PopUpAttribute(std::vector<std::string> args) : items(std::move(args)) {}
};

/// A row of several members side by side; the arrays pair up by position.
class EditorDisplayNameAttribute : public engine::PropertyAttribute {
 public:
  std::vector<DivideData> Data;

  EditorDisplayNameAttribute(const std::vector<int>& weights, const std::vector<std::string>& propertyNames,
                             const std::vector<std::string>& labels, const std::vector<float>& widths);
};

/// A list of cells with a grid size, a drawing mode and the columns shown for each cell.
class ListPointNameAttribute : public EditorDisplayNameAttribute {
 public:
  int Col;
  int Row;
  tovan::ListPointType ListPointType;
  /// One per name, empty for an absent one; none when no names were given.
  std::optional<std::vector<std::optional<tovan::EnumList>>> EnumLists;

  ListPointNameAttribute(const std::vector<int>& weights, const std::vector<std::string>& propertyNames,
                         const std::vector<std::string>& labels, const std::vector<float>& widths,
                         tovan::ListPointType listPointType, int col, int row,
                         const std::optional<std::vector<std::optional<std::string>>>& enumTypes);
};

/// The same for lists of cell pairs, with a size member.
class ListPointPointNameAttribute : public ListPointNameAttribute {
 public:
  std::string SizePropertyName;

  ListPointPointNameAttribute(const std::vector<int>& weights, const std::vector<std::string>& propertyNames,
                              const std::vector<std::string>& labels, const std::vector<float>& widths,
                              tovan::ListPointType listPointType, int col, int row,
                              const std::optional<std::vector<std::optional<std::string>>>& enumTypes,
                              std::string sizePropertyName)
      : ListPointNameAttribute(weights, propertyNames, labels, widths, listPointType, col, row, enumTypes),
        SizePropertyName(std::move(sizePropertyName)) {}
};

/// A data-asset field whose own fields are drawn inline.
class ExposedDataAssetAttribute : public engine::PropertyAttribute {};

}  // namespace tovan

#endif
