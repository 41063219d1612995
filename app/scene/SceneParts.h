// SceneParts: the small builders the meta-game's scene files share: a UI object with a component, a hidden popup
// with its close button, a text, and a home-screen button that opens a popup.
#pragma once

#include <string>

#include "binding/buttons/ShowPopupButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/popups/InScreenPopupEnum.h"

namespace Mobrix::SceneParts {

template <class T>
T* AddView(const std::string& name, engine::Transform* parent) {
  return engine::ui::RectTransform::Create(name, parent)->gameObject()->AddComponent<T>();
}

/// Popups start hidden: the popup manager shows them.
template <class T>
T* AddPopup(const std::string& name, engine::Transform* popupsUnder) {
  engine::GameObject* object = engine::ui::RectTransform::Create(name, popupsUnder)->gameObject();
  object->SetActive(false);
  auto* popup = object->AddComponent<T>();
  popup->close = AddView<engine::ui::Button>("CloseButton", popup->transform());
  return popup;
}

inline engine::ui::Text* AddText(const std::string& name, engine::Transform* parent, const std::string& text = "") {
  auto* label = AddView<engine::ui::Text>(name, parent);
  label->SetText(text);
  label->raycastTarget = false;
  return label;
}

/// Puts `area` over the part of its parent between the anchors `from` and `to` (fractions of the parent's size).
inline void Span(engine::ui::RectTransform& area, engine::Vector2 from, engine::Vector2 to) {
  area.SetAnchorMin(from);
  area.SetAnchorMax(to);
  area.SetSizeDelta(engine::Vector2::zero());
  area.SetAnchoredPosition(engine::Vector2::zero());
}

/// A button on `home` that opens `popup`.
inline engine::ui::Button* AddPopupButton(const std::string& name, tovan::InScreenPopupEnum popup,
                                          engine::Transform* home) {
  auto* button = AddView<engine::ui::Button>(name, home);
  button->gameObject()->AddComponent<tovan::ShowPopupButton>()->popupEnum = popup;
  return button;
}

}  // namespace Mobrix::SceneParts
