// PopupAnchor: a popup shown on the first popup level whose location manager holds one named anchor, for the
// animators that fly to a screen location.
#pragma once

#include "economy/shop/PopupShop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/game/RootScene.h"
#include "widgets/screen/LocationManager.h"

namespace animtest {

/// The anchor `key`, placed at world position `at`.
inline engine::ui::RectTransform* ShowPopupAnchor(testkit::RootScene& scene, engine::Vector3 at,
                                                  tovan::LocationEnum key = tovan::LocationEnum::Gold) {
  engine::ConstructionScope scope;
  engine::ui::RectTransform* anchor = engine::ui::RectTransform::Create("Anchor");
  anchor->SetPosition(at);
  anchor->gameObject()->AddComponent<tovan::LocationItem>()->locationEnum = key;
  auto* manager = engine::GameObject::Create("Anchors")->AddComponent<tovan::LocationManager>();
  manager->locations = {anchor->gameObject()->GetComponent<tovan::LocationItem>()};
  auto* popup = engine::GameObject::Create("Popup")->AddComponent<tovan::PopupShop>();
  popup->locationManager = manager;
  scene.popupManager->levels.at(0).SetCurrentPopup(popup);
  return anchor;
}

}  // namespace animtest
