// LocationManager: the anchors by key.
#include "widgets/screen/LocationManager.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

// Fills the map that the lookups read. emplace leaves an existing key untouched and reports false,
// which is what triggers the duplicate log.
void LocationManager::Register() {
  BaseView::Register();
  for (const auto& item : locations) {
    if (!item) {
      engine::Debug::LogError("null", gameObject());
      continue;
    }
    // One anchor per key: the first stays, so a second marker cannot move where rewards fly.
    if (!_dictionary.emplace(item->locationEnum, item->gameObject()->GetComponent<engine::ui::RectTransform>())
             .second) {
      engine::Debug::LogError("tovan : a second location " + engine::EnumName(item->locationEnum) + " is ignored",
                              item->gameObject());
    }
  }
}

engine::ui::RectTransform* LocationManager::GetLocation(LocationEnum key) {
  // The map is filled only by Register, so this must come before the search for a lookup made
  // early to succeed.
  CheckRegister();
  auto found = _dictionary.find(key);
  return found == _dictionary.end() ? nullptr : found->second.Get();
}

engine::Vector3 LocationManager::GetRelativeLocalPosition(LocationEnum key, const engine::Transform& parent) {
  engine::ui::RectTransform* location = GetLocation(key);
  if (!location) throw std::out_of_range("LocationManager has no location " + engine::EnumName(key));
  // Undoes the parent's position, rotation and scale: for an unrotated parent at x 100 with scale
  // 2, a world x of 300 becomes 100.
  return parent.InverseTransformPoint(location->position());
}

}  // namespace tovan
