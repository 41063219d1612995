// BaseFloatPropertySourceRetriever: the float lookup.
#include "binding/sources/BaseFloatPropertySource.h"

#include <stdexcept>

#include "animation/base/IGameValues.h"
#include "binding/sources/PropertyLookup.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"

namespace tovan {

// Resolves a float property from dataEnum and keeps it with its owner, so later reads skip the
// lookup. The held property is tested first, so one given through SetProperty is used without
// consulting dataEnum.
rx::FloatReactiveProperty* BaseFloatPropertySourceRetriever::Property() {
  if (!_property.Get()) _property = {CalProperty(), PropertyLookup::Owner(dataEnum, view.Get())};
  return _property.Get();
}

rx::FloatReactiveProperty* BaseFloatPropertySourceRetriever::CalProperty() {
  IGameValues* controller = IGameValues::Current();
  switch (dataEnum) {
    case DataEnum::GameController:
      // With no current controller the result is null, which Property looks up again at its next
      // read, so a source read too early can still resolve.
      return controller ? controller->GetRootViewPropertyFloat(propertyName) : nullptr;
    case DataEnum::RootView:
      return RootView::rootView() ? RootView::rootView()->GetPropertyFloat(propertyName) : nullptr;
    case DataEnum::View:
      return GetRootViewProperty();
    case DataEnum::PlayerDataByName:
      return PlayerData().GetFloatPropertyByName(propertyName);
    default:
      // The integer choices have no float lookup here: Gold, for example, throws with "dataEnum
      // 0".
      throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
  }
}

rx::FloatReactiveProperty* BaseFloatPropertySourceRetriever::GetRootViewProperty() {
  return PropertyLookup::ViewPropertyFloat(view.Get(), propertyName);
}

}  // namespace tovan
