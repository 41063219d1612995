// Button: clicks.
#include "platform/engine/ui/Button.h"

namespace engine::ui {

bool Button::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  _onClick.Invoke();
  return true;
}

// Goes through Click, so a pointer click obeys the same active and interactable checks.
void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine::ui
