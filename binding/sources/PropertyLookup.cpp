// PropertyLookup: the DataEnum table.
#include "binding/sources/PropertyLookup.h"

#include <stdexcept>
#include <string>

#include "animation/base/IGameValues.h"
#include "binding/sources/NamedProperties.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/data/ReactiveSessionData.h"
#include "kernel/view/BaseFrameworkView.h"

namespace tovan::PropertyLookup {

// Turns a DataEnum choice into a pointer to a reactive property held elsewhere; no state is kept
// here. Resolve picks the source in one switch and, for View, goes through ViewProperty, which
// asks the component by way of INamedProperties. Owner answers the companion question for the same
// choices, namely which component holds the property, so its cases have to stay in step with
// Resolve. The float lookup stands apart, since Resolve yields integer properties only.
rx::IntReactiveProperty* ViewProperty(engine::Component* view, std::string_view name) {
  auto* named = dynamic_cast<INamedProperties*>(view);
  return named ? named->FindIntProperty(name) : nullptr;
}

rx::FloatReactiveProperty* ViewPropertyFloat(engine::Component* view, std::string_view name) {
  // The cast gives null both for a null view and for a component without INamedProperties, so one
  // test covers both.
  auto* named = dynamic_cast<INamedProperties*>(view);
  return named ? named->FindFloatProperty(name) : nullptr;
}

engine::Component* Owner(DataEnum dataEnum, engine::Component* view) {
  switch (dataEnum) {
    case DataEnum::GameController:
    case DataEnum::GameState:
    case DataEnum::GameSaveProperty:
      return IGameValues::CurrentComponent();
    case DataEnum::RootView:
      return RootView::rootView();
    case DataEnum::View:
      return view;
    // Record-held choices end here, and so does a number outside the enum: null, where Resolve
    // throws for the latter.
    default:
      return nullptr;
  }
}

rx::IntReactiveProperty* Resolve(DataEnum dataEnum, std::string_view name, engine::Component* view, int slot) {
  using V = BaseFrameworkView;
  // Fetched once and possibly null; the three choices that go through the controller test it
  // first, and the others don't touch it.
  IGameValues* controller = IGameValues::Current();
  switch (dataEnum) {
    case DataEnum::CurrentLevel:
      return &V::PlayerData().currentLevel;
    case DataEnum::Gold:
      return &V::PlayerData().gold;
    case DataEnum::Gem:
      return &V::PlayerData().gem;
    case DataEnum::BestScore:
      return &V::PlayerData().bestScore;
    case DataEnum::GameController:
      return controller ? controller->GetRootViewProperty(std::string(name)) : nullptr;
    case DataEnum::RootView:
      return RootView::rootView() ? RootView::rootView()->GetProperty(name) : nullptr;
    case DataEnum::View:
      return ViewProperty(view, name);
    case DataEnum::GameState:
      return controller ? &controller->GameStateProperty() : nullptr;
    case DataEnum::PlayMode:
      return &V::SessionData().playMode;
    case DataEnum::Energy:
      return &V::PlayerData().energy;
    case DataEnum::PlayerDataByName:
      return V::GetPropertyByName(name, ReactiveDataEnum::PlayerData);
    case DataEnum::DailyDataByName:
      return V::GetPropertyByName(name, ReactiveDataEnum::DailyData);
    case DataEnum::WeeklyDataByName:
      return V::GetPropertyByName(name, ReactiveDataEnum::WeeklyData);
    case DataEnum::SessionDataByName:
      return V::GetPropertyByName(name, ReactiveDataEnum::SessionData);
    case DataEnum::WaveDataByName:
      return V::GetPropertyByName(name, ReactiveDataEnum::WaveData);
    case DataEnum::GameSaveProperty:
      return controller ? controller->GetGameSaveProperty(slot) : nullptr;
    case DataEnum::CustomPlayerDataProperty:
      // The custom choices take the address of a returned reference, so unlike the by-name lookups
      // they have no null result; `slot` is passed on as given.
      return &V::PlayerData().GetCustomProperty(slot);
    case DataEnum::CustomDailyDataProperty:
      return &V::DailyData().GetCustomProperty(slot);
    case DataEnum::CustomWeeklyDataProperty:
      return &V::WeeklyData().GetCustomProperty(slot);
    case DataEnum::CustomSessionDataProperty:
      return &V::SessionData().GetCustomProperty(slot);
    case DataEnum::CustomWaveDataProperty:
      return &V::WaveData().GetCustomProperty(slot);
  }
  // Reached only by a value that matches no case. Leaving out a default lets compiler switch
  // warnings point at a new DataEnum member that has no case yet.
  throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
}

}  // namespace tovan::PropertyLookup
