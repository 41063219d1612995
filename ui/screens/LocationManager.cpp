// LocationManager: the anchors by key.
#include "ui/screens/LocationManager.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace tovan {

// Builds a lookup from location key to RectTransform at registration and answers position queries
// from it. When two items share a key, the later one wins.
void LocationManager::Register() {
  BaseView::Register();
  for (const auto& item : locations) {
    if (!item) {
      engine::Debug::LogError("null", gameObject());
      continue;
    }
    _dictionary[item->locationEnum] = item->gameObject()->GetComponent<engine::ui::RectTransform>();
  }
}

engine::ui::RectTransform* LocationManager::GetLocation(LocationEnum key) {
  // Registers on demand, so a query may come before the normal set-up.
  CheckRegister();
  auto found = _dictionary.find(key);
  return found == _dictionary.end() ? nullptr : found->second.Get();
}

engine::Vector3 LocationManager::GetRelativeLocalPosition(LocationEnum key, const engine::Transform& parent) {
  engine::ui::RectTransform* location = GetLocation(key);
  // GetLocation answers null for an unknown key, but a position has no such empty value, so this
  // throws.
  if (!location) throw std::out_of_range("LocationManager has no location " + engine::EnumName(key));
  return parent.InverseTransformPoint(location->position());
}

}  // namespace tovan
