// BaseIndexPropertySource: a view that offers one reactive integer property to bindings, buttons and triggers,
// which read or write it without knowing where it lives.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/rx/ReactiveProperty.h"
#include "widgets/bindable/HeldProperty.h"

namespace tovan {

class BaseIndexPropertySource : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseIndexPropertySource, BaseFrameworkView)

  /// The property offered; none when the source finds nothing.
  virtual rx::IntReactiveProperty* Property() = 0;
  rx::IntReactiveProperty* GetProperty() { return Property(); }
  /// Replaces the stored property; `owner` is the component it is a member of, if any.
  void SetProperty(rx::IntReactiveProperty* property, engine::Component* owner = nullptr) {
    _property = {property, owner};
  }

 protected:
  HeldProperty<rx::IntReactiveProperty> _property;
};

}  // namespace tovan
