// OwnButton: wires a component to the button on its own object, for as long as the component lives. Used by the
// developer components and by the plain click components of shipped buttons.
#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace tovan {

/// Runs `action(owner)` on each click of the button beside `owner`; nothing without a button or once the owner is
/// gone.
template <class T, class Action>
void OnOwnButton(T* owner, Action action) {
  auto* button = owner->template GetComponent<engine::ui::Button>();
  if (!button) return;
  button->onClick().AddListener([self = engine::Ref<T>(owner), action] {
    if (self) action(*self);
  });
}

}  // namespace tovan
