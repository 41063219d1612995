// IndexPropertySourceSetter: a settings record that finds an integer property as a retriever does and writes a
// value into it.
#pragma once

#include <string>

#include "binding/sources/DataEnum.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/HeldProperty.h"

namespace tovan {

class IndexPropertySourceSetter {
 public:
  DataEnum dataEnum = DataEnum::Gold;
  std::string propertyName;
  engine::Ref<engine::Component> view;
  int customPropertyEnum = 0;
  int setValue = 0;

  /// Resolved on the first read and kept; GameState and PlayMode cannot be set (a std::out_of_range).
  rx::IntReactiveProperty* Property();
  /// Writes setValue.
  void SetValue() { SetValue(setValue); }
  /// Writes `value`; nothing while the property is unresolved.
  void SetValue(int value);

 private:
  HeldProperty<rx::IntReactiveProperty> _property;
};

}  // namespace tovan
