// PropertyLookup: the one resolution of a DataEnum choice to an integer reactive property, shared by the
// retrievers, their models and the setters, and the View choice's lookup on a scene component.
#pragma once

#include <string_view>

#include "binding/sources/DataEnum.h"
#include "platform/engine/Component.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan::PropertyLookup {

/// The declared integer (float) reactive property `name` of `view`; none when the view offers no such member.
rx::IntReactiveProperty* ViewProperty(engine::Component* view, std::string_view name);
rx::FloatReactiveProperty* ViewPropertyFloat(engine::Component* view, std::string_view name);

/// The scene component whose member the property of `dataEnum` is (the game controller, the root view or `view`);
/// none for the choices kept in records.
engine::Component* Owner(DataEnum dataEnum, engine::Component* view);

/// The property `dataEnum` chooses: `name` for the by-name choices, `slot` for the custom slots and the game-save
/// key, `view` for View. None when a lookup finds nothing (or the root or game controller is absent); a choice
/// outside the table is a std::out_of_range.
rx::IntReactiveProperty* Resolve(DataEnum dataEnum, std::string_view name, engine::Component* view, int slot);

}  // namespace tovan::PropertyLookup
