// Button: clicks.
#include "platform/engine/ui/Button.h"

#include "platform/core/Guard.h"

namespace engine::ui {

void Button::ClickedEvent::Invoke(const Object* context) const {
  std::vector<std::function<void()>> listeners = _listeners;
  for (auto& listener : listeners) Guard::Run(context, listener);
}

bool Button::Click() {
  if (!_interactable || !isActiveAndEnabled()) return false;
  _onClick.Invoke(this);
  return true;
}

}  // namespace engine::ui
