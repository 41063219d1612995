// HeldProperty: a reactive property a source found, kept together with the scene component it lives in (a view, the
// game controller, the root view), so that it reads as none once that owner is destroyed instead of dangling.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tovan {

template <class Property>
class HeldProperty {
 public:
  HeldProperty() = default;
  /// `owner` is the component the property is a member of; none for a record that outlives every view.
  HeldProperty(Property* property, engine::Component* owner)
      : _property(property), _owner(owner), _owned(owner != nullptr) {}

  /// The property, or none when nothing was found or its owner is gone.
  Property* Get() const { return _owned && !_owner ? nullptr : _property; }

 private:
  Property* _property = nullptr;
  engine::Ref<engine::Component> _owner;
  bool _owned = false;
};

}  // namespace tovan
