// IndexPropertySourceRetrieverMultipleLegacy: the lookups by name.
#include "binding/sources/IndexPropertySourceRetrieverMultipleLegacy.h"

#include <stdexcept>
#include <tuple>

#include "binding/sources/IndexPropertyChangeScriptBase.h"
#include "binding/sources/PropertyLookup.h"
#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"

namespace tovan {

// Links named properties to their display lists once, at kernel load. For each item, Resolve picks
// the lookup from the view-wide dataEnum, and the property found is followed and handed to the
// item's change scripts. An item whose name finds nothing is logged and skipped, so the remaining
// items are still linked.
rx::IntReactiveProperty* IndexPropertySourceRetrieverMultipleLegacy::GetRootViewProperty(const std::string& name) {
  return PropertyLookup::ViewProperty(view.Get(), name);
}

rx::IntReactiveProperty* IndexPropertySourceRetrieverMultipleLegacy::Resolve(const std::string& name) {
  // Choices are translated member by member, so the two enums need not share numbers. Only View
  // uses the `view` field and can be overridden.
  switch (dataEnum) {
    case DataEnumByName::GameController:
      return PropertyLookup::Resolve(DataEnum::GameController, name, nullptr, 0);
    case DataEnumByName::RootView:
      return PropertyLookup::Resolve(DataEnum::RootView, name, nullptr, 0);
    case DataEnumByName::View:
      return GetRootViewProperty(name);
    case DataEnumByName::PlayerDataByName:
      return PropertyLookup::Resolve(DataEnum::PlayerDataByName, name, nullptr, 0);
    case DataEnumByName::DailyDataByName:
      return PropertyLookup::Resolve(DataEnum::DailyDataByName, name, nullptr, 0);
    case DataEnumByName::WeeklyDataByName:
      return PropertyLookup::Resolve(DataEnum::WeeklyDataByName, name, nullptr, 0);
    case DataEnumByName::SessionDataByName:
      return PropertyLookup::Resolve(DataEnum::SessionDataByName, name, nullptr, 0);
    case DataEnumByName::WaveDataByName:
      return PropertyLookup::Resolve(DataEnum::WaveDataByName, name, nullptr, 0);
  }
  // Reached when dataEnum holds a number without a case, such as 8. The exception leaves
  // OnKernelLoaded at the first item, before anything is followed.
  throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
}

void IndexPropertySourceRetrieverMultipleLegacy::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  for (const IndexSourceBindingItem& item : bindings) {
    rx::IntReactiveProperty* property = Resolve(item.propertyName);
    if (!property) {
      engine::Debug::Log("not found " + item.propertyName, view ? view->gameObject() : nullptr);
      continue;
    }
    // The callback refers to the item inside `bindings`, so that list must not be resized or
    // replaced while the subscription lives.
    std::ignore = DisposeWith(property->Subscribe([&item](int value) {
      TovanExtensions::OnChanged(item.bindings, value);
      TovanExtensions::OnChangedInt(item.toggleBindings, value);
    }),
                              *this);
    for (const auto& script : item.changeScripts) {
      if (script) script->SetProperty(property);
    }
  }
}

}  // namespace tovan
