// EditorHelpers: small aids of the scene editor that travel with the data: the map drawer's sizes, the inspector
// attribute of flag-enum fields, a reactive property holding a run-time type and the duplicate-call hook.
#pragma once

#include <string_view>

#include "platform/core/EnumTable.h"
#include "platform/core/Type.h"
#include "platform/rx/ReactiveProperty.h"

namespace tovan {

namespace DrawerExtensions {
inline constexpr int MapUnit = 3;
inline constexpr int MapSize = 2 * MapUnit + 1;
}  // namespace DrawerExtensions

TOVAN_ENUM(EnumMaskLayout, int, Vertical = 0, Horizontal = 1)

/// Marks a field of a flag enum for the inspector.
struct EnumMaskAttribute {
  bool alwaysFoldOut = true;
  EnumMaskLayout layout = EnumMaskLayout::Vertical;
};

/// A reactive property whose value is a run-time type (none when empty).
class TypeReactiveProperty : public rx::ReactiveProperty<const engine::Type*> {
 public:
  TypeReactiveProperty() : ReactiveProperty(nullptr) {}
  explicit TypeReactiveProperty(const engine::Type* initialValue) : ReactiveProperty(initialValue) {}
};

namespace TovanQualityChecking {
/// Receives the calling operation's name ("InitGame", "AfterInitGame", ...); it checks nothing yet.
inline void CheckDuplicateCall(std::string_view /*function*/) {}
}  // namespace TovanQualityChecking

}  // namespace tovan
