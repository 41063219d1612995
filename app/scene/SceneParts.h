// SceneParts: the small builders the scene files share: a UI object with a component, a hidden one, a hidden popup
// with its close button, a text, and a home-screen button that opens a popup.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/popups/InScreenPopupEnum.h"
#include "ui/popups/ShowPopupButton.h"

namespace Mobrix::SceneParts {

template <class T>
T* AddView(const std::string& name, engine::Transform* parent) {
  return engine::ui::RectTransform::Create(name, parent)->gameObject()->AddComponent<T>();
}

/// Popups, dialogs and screens start hidden: their managers show them. Each is a UI rectangle, since a manager
/// stretches it over its container when it shows.
template <class T>
T* AddHidden(const std::string& name, engine::Transform* parent) {
  engine::GameObject* object = engine::ui::RectTransform::Create(name, parent)->gameObject();
  object->SetActive(false);
  return object->AddComponent<T>();
}

/// A hidden popup with its close button.
template <class T>
T* AddPopup(const std::string& name, engine::Transform* popupsUnder) {
  auto* popup = AddHidden<T>(name, popupsUnder);
  popup->close = AddView<engine::ui::Button>("CloseButton", popup->transform());
  return popup;
}

inline engine::ui::Text* AddText(const std::string& name, engine::Transform* parent, const std::string& text = "") {
  auto* label = AddView<engine::ui::Text>(name, parent);
  label->SetText(text);
  label->raycastTarget = false;
  return label;
}

/// A button on `home` that opens `popup`.
inline engine::ui::Button* AddPopupButton(const std::string& name, tovan::InScreenPopupEnum popup,
                                          engine::Transform* home) {
  auto* button = AddView<engine::ui::Button>(name, home);
  button->gameObject()->AddComponent<tovan::ShowPopupButton>()->popupEnum = popup;
  return button;
}

}  // namespace Mobrix::SceneParts
