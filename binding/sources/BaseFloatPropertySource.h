// BaseFloatPropertySource and BaseFloatPropertySourceRetriever: the float counterparts of the int property sources,
// with a smaller choice (the game controller, the root, a view, the player record by name).
#pragma once

#include <string>

#include "binding/sources/DataEnum.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/HeldProperty.h"

namespace tovan {

class BaseFloatPropertySource : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseFloatPropertySource, BaseFrameworkView)

  virtual rx::FloatReactiveProperty* Property() = 0;
  rx::FloatReactiveProperty* GetProperty() { return Property(); }
  /// Replaces the stored property; `owner` is the component it is a member of, if any.
  void SetProperty(rx::FloatReactiveProperty* property, engine::Component* owner = nullptr) {
    _property = {property, owner};
  }

 protected:
  HeldProperty<rx::FloatReactiveProperty> _property;
};

class BaseFloatPropertySourceRetriever : public BaseFloatPropertySource {
 public:
  TOVAN_TYPE(BaseFloatPropertySourceRetriever, BaseFloatPropertySource)

  DataEnum dataEnum = DataEnum::GameController;
  std::string propertyName;
  engine::Ref<engine::Component> view;
  int customPropertyEnum = 0;

  /// Resolved on the first read and kept (a miss is tried again); other choices are a std::out_of_range.
  rx::FloatReactiveProperty* Property() override;
  virtual rx::FloatReactiveProperty* GetRootViewProperty();

 private:
  rx::FloatReactiveProperty* CalProperty();
};

}  // namespace tovan
