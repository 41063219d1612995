// IndexPropertySourceSetter: the lookup without the read-only choices.
#include "binding/sources/IndexPropertySourceSetter.h"

#include <stdexcept>

#include "binding/sources/PropertyLookup.h"

namespace tovan {

// Finds an integer property from its settings, keeps it and writes values into it, throwing before
// any lookup when the choice is GameState or PlayMode.
rx::IntReactiveProperty* IndexPropertySourceSetter::Property() {
  // While a property is held, later edits to dataEnum, propertyName or view have no effect.
  if (rx::IntReactiveProperty* held = _property.Get()) return held;
  if (dataEnum == DataEnum::GameState || dataEnum == DataEnum::PlayMode) {
    throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
  }
  _property = {PropertyLookup::Resolve(dataEnum, propertyName, view.Get(), customPropertyEnum),
               PropertyLookup::Owner(dataEnum, view.Get())};
  return _property.Get();
}

void IndexPropertySourceSetter::SetValue(int value) {
  if (rx::IntReactiveProperty* property = Property()) property->SetValue(value);
}

}  // namespace tovan
