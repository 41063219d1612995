// BaseButtonAttribute: the button annotations: the editor draws, under the field, one button per method name that
// calls that method of the annotated object, passing nothing, a text, an object, a bool, a number or a vector.
// Data only. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <optional>
#include <string>
#include <vector>

#include "common/enums/BuiltInEnumType.h"
#include "kernel/enums/EnumList.h"
#include "platform/engine/PropertyAttribute.h"

namespace tovan {

/// The methods the buttons call and the buttons' captions, paired by position. The one-array form uses it for both;
/// one to three method names are their own captions.
struct ButtonNamePair {
  std::vector<std::string> MethodNames;
  std::vector<std::string> ButtonNames;

  ButtonNamePair(std::vector<std::string> methodNames, std::vector<std::string> buttonNames)
      : MethodNames(std::move(methodNames)), ButtonNames(std::move(buttonNames)) {}
  explicit ButtonNamePair(const std::vector<std::string>& methodNames) : ButtonNamePair(methodNames, methodNames) {}
  explicit ButtonNamePair(const std::string& method) : ButtonNamePair(std::vector{method}) {}
  ButtonNamePair(const std::string& method1, const std::string& method2)
      : ButtonNamePair(std::vector{method1, method2}) {}
  ButtonNamePair(const std::string& method1, const std::string& method2, const std::string& method3)
      : ButtonNamePair(std::vector{method1, method2, method3}) {}
};

/// The same pair as a plain object a field can hold, with the same five constructors.
class ButtonInspectorList : public ButtonNamePair {
 public:
  using ButtonNamePair::ButtonNamePair;
};

class BaseButtonAttribute : public engine::PropertyAttribute {
 public:
  const std::vector<std::string>& MethodNames() const { return _names.MethodNames; }
  const std::vector<std::string>& ButtonNames() const { return _names.ButtonNames; }

 protected:
  template <class... Args>
  explicit BaseButtonAttribute(Args&&... args) : _names(std::forward<Args>(args)...) {}

 private:
  ButtonNamePair _names;
};

/// The annotations that take only the five base constructors; `Passes` says what the button hands the method.
template <class Passes>
class MyButtonKind : public BaseButtonAttribute {
 public:
  MyButtonKind(std::vector<std::string> methodNames, std::vector<std::string> buttonNames)
      : BaseButtonAttribute(std::move(methodNames), std::move(buttonNames)) {}
  explicit MyButtonKind(const std::vector<std::string>& methodNames) : BaseButtonAttribute(methodNames) {}
  explicit MyButtonKind(const std::string& method) : BaseButtonAttribute(method) {}
  MyButtonKind(const std::string& method1, const std::string& method2) : BaseButtonAttribute(method1, method2) {}
  MyButtonKind(const std::string& method1, const std::string& method2, const std::string& method3)
      : BaseButtonAttribute(method1, method2, method3) {}
};

namespace ButtonPasses {
struct Nothing;
struct Text;
struct Object;
struct Bool;
struct Float;
struct FloatSlider;
struct Vector3;
struct Vector2Int;
}  // namespace ButtonPasses

using MyButtonAttribute = MyButtonKind<ButtonPasses::Nothing>;
using MyButtonStringAttribute = MyButtonKind<ButtonPasses::Text>;
using MyButtonObjectAttribute = MyButtonKind<ButtonPasses::Object>;
using MyButtonToggleAttribute = MyButtonKind<ButtonPasses::Bool>;
using MyButtonFloatAttribute = MyButtonKind<ButtonPasses::Float>;
using MyButtonFloatSliderAttribute = MyButtonKind<ButtonPasses::FloatSlider>;
using MyButtonVector3Attribute = MyButtonKind<ButtonPasses::Vector3>;
using MyButtonVector2IntAttribute = MyButtonKind<ButtonPasses::Vector2Int>;

/// Buttons that pass an integer, picked from a family when one is given.
class MyButtonIntAttribute : public MyButtonKind<int> {
 public:
  using MyButtonKind<int>::MyButtonKind;
  MyButtonIntAttribute(const std::vector<std::string>& methodNames, const std::string& familyName);
  MyButtonIntAttribute(std::vector<std::string> methodNames, std::vector<std::string> buttonNames,
                       BuiltInEnumType family);
  MyButtonIntAttribute(const std::vector<std::string>& methodNames, BuiltInEnumType family);
  MyButtonIntAttribute(const std::string& method, BuiltInEnumType family);
  MyButtonIntAttribute(const std::string& method1, const std::string& method2, BuiltInEnumType family);
  MyButtonIntAttribute(const std::string& method1, const std::string& method2, const std::string& method3,
                       BuiltInEnumType family);

  std::optional<tovan::EnumList> enumList;
};

/// One button per preset integer, captioned with the prefix.
class MyButtonIntParameterPresetAttribute : public BaseButtonAttribute {
 public:
  MyButtonIntParameterPresetAttribute(const std::string& method, std::string prefix, std::vector<int> parameters)
      : BaseButtonAttribute(method), Prefix(std::move(prefix)), Parameter(std::move(parameters)) {}

  std::string Prefix;
  std::vector<int> Parameter;
};

/// Buttons that pass a page index, bounded by the list or count member named.
class MyButtonIntPageSelectAttribute : public BaseButtonAttribute {
 public:
  MyButtonIntPageSelectAttribute(const std::string& method, std::string nameOfListOrCountProperty)
      : BaseButtonAttribute(method), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
  MyButtonIntPageSelectAttribute(const std::vector<std::string>& methodNames, std::string nameOfListOrCountProperty)
      : BaseButtonAttribute(methodNames), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
  MyButtonIntPageSelectAttribute(std::vector<std::string> methodNames, std::vector<std::string> buttonNames,
                                 std::string nameOfListOrCountProperty)
      : BaseButtonAttribute(std::move(methodNames), std::move(buttonNames)),
        NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}
  MyButtonIntPageSelectAttribute(const std::string& method1, const std::string& method2,
                                 std::string nameOfListOrCountProperty)
      : BaseButtonAttribute(method1, method2), NameOfListOrCountProperty(std::move(nameOfListOrCountProperty)) {}

  std::string NameOfListOrCountProperty;
};

/// Buttons for the integers From to To, captioned from Names or Prefix, coloured by Colors, under Label.
class MyButtonRangeAttribute : public BaseButtonAttribute {
 public:
  MyButtonRangeAttribute(int from, int to, const std::string& method, std::vector<std::string> names,
                         std::string prefix, std::string label)
      : BaseButtonAttribute(method),
        From(from),
        To(to),
        Prefix(std::move(prefix)),
        Names(std::move(names)),
        Label(std::move(label)) {}
  MyButtonRangeAttribute(std::vector<int> colors, int from, int to, const std::string& method,
                         std::vector<std::string> names, std::string prefix, std::string label)
      : MyButtonRangeAttribute(from, to, method, std::move(names), std::move(prefix), std::move(label)) {
    Colors = std::move(colors);
  }

  int From;
  int To;
  std::string Prefix;
  std::vector<std::string> Names;
  /// None in the form without colours.
  std::optional<std::vector<int>> Colors;
  std::string Label;
};

}  // namespace tovan

#endif
