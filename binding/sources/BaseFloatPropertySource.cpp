// BaseFloatPropertySourceRetriever: the float lookup.
#include "binding/sources/BaseFloatPropertySource.h"

#include <stdexcept>

#include "binding/sources/PropertyLookup.h"
#include "game/framework/BaseGameController.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"

namespace tovan {

rx::FloatReactiveProperty* BaseFloatPropertySourceRetriever::Property() {
  if (_property) return _property;
  tovan::BaseGameController* controller = BaseGameController();
  switch (dataEnum) {
    case DataEnum::GameController:
      _property = controller ? controller->GetRootViewPropertyFloat(propertyName) : nullptr;
      break;
    case DataEnum::RootView:
      _property = RootView::rootView() ? RootView::rootView()->GetPropertyFloat(propertyName) : nullptr;
      break;
    case DataEnum::View:
      _property = GetRootViewProperty();
      break;
    case DataEnum::PlayerDataByName:
      _property = PlayerData().GetFloatPropertyByName(propertyName);
      break;
    default:
      throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
  }
  return _property;
}

rx::FloatReactiveProperty* BaseFloatPropertySourceRetriever::GetRootViewProperty() {
  return PropertyLookup::ViewPropertyFloat(view.Get(), propertyName);
}

}  // namespace tovan
