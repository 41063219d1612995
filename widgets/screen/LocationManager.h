// LocationManager: the named fly-to anchors (gold, gem, star counters) of a screen or popup, each a rectangle
// marked by a LocationItem, so that rewards and currencies fly to the right counter.
#pragma once

#include <map>
#include <vector>

#include "kernel/view/BaseView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "widgets/screen/LocationEnum.h"

namespace engine {
class Transform;
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace tovan {

/// Marks its own rectangle as the anchor of `locationEnum`.
class LocationItem : public engine::Behaviour {
 public:
  TOVAN_TYPE(LocationItem, engine::Behaviour)

  LocationEnum locationEnum = LocationEnum::Gold;
};

class LocationManager : public BaseView {
 public:
  TOVAN_TYPE(LocationManager, BaseView)

  std::vector<engine::Ref<LocationItem>> locations;
  /// Editor test only.
  engine::Ref<engine::ui::RectTransform> TestRectTransform;

  /// Registers if needed; the key's rectangle, or none.
  engine::ui::RectTransform* GetLocation(LocationEnum key);
  /// The key's rectangle's world position in `parent`'s local space; the key must be present (a missing one is a
  /// std::out_of_range).
  engine::Vector3 GetRelativeLocalPosition(LocationEnum key, const engine::Transform& parent);

 protected:
  /// Each entry's rectangle under its key; a missing entry logs "null", a second entry of a key is logged and left out.
  void Register() override;

 private:
  std::map<LocationEnum, engine::Ref<engine::ui::RectTransform>> _dictionary;
};

}  // namespace tovan
