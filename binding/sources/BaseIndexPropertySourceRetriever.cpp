// BaseIndexPropertySourceRetriever: the cached lookup.
#include "binding/sources/BaseIndexPropertySourceRetriever.h"

#include "binding/sources/PropertyLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {

// Finds the integer property through PropertyLookup and stores it with its owner, so the lookup
// runs only while nothing is held. Changing dataEnum or propertyName therefore has no effect as
// long as the held property is returned.
rx::IntReactiveProperty* BaseIndexPropertySourceRetriever::Property() {
  if (!_property.Get()) _property = {CalProperty(), PropertyLookup::Owner(dataEnum, view.Get())};
  return _property.Get();
}

rx::IntReactiveProperty* BaseIndexPropertySourceRetriever::CalProperty() {
  // View is handled before the shared table so that an override of GetRootViewProperty takes
  // effect.
  if (dataEnum == DataEnum::View) return GetRootViewProperty();
  return PropertyLookup::Resolve(dataEnum, propertyName, view.Get(), customPropertyEnum);
}

rx::IntReactiveProperty* BaseIndexPropertySourceRetriever::GetRootViewProperty() {
  return PropertyLookup::ViewProperty(view.Get(), propertyName);
}

void BaseIndexPropertySourceRetriever::LogCustom() {
  // Reading through Property means that logging can itself run the lookup and store its result.
  rx::IntReactiveProperty* property = Property();
  engine::Debug::Log(
      property ? engine::Format("tovan {0} = {1}", name(), property->Value()) : "tovan " + name() + " has no property",
      this);
}

}  // namespace tovan
