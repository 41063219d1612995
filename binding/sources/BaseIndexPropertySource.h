// BaseIndexPropertySource: a view that offers one reactive integer property to bindings, buttons and triggers,
// which read or write it without knowing where it lives.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan {

class BaseIndexPropertySource : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseIndexPropertySource, BaseFrameworkView)

  /// The property offered; none when the source finds nothing.
  virtual rx::IntReactiveProperty* Property() = 0;
  rx::IntReactiveProperty* GetProperty() { return Property(); }
  /// Replaces the stored property.
  void SetProperty(rx::IntReactiveProperty* property) { _property = property; }

 protected:
  /// The stored property: it belongs to its record or owner, which outlive the views that read it.
  rx::IntReactiveProperty* _property = nullptr;
};

}  // namespace tovan
