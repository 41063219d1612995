// ButtonWithText: a button with its label, as the message dialog's OK button is: the dialog sets the label and the
// click.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace tovan {

class ToggleScript;

class ButtonWithText : public engine::Behaviour {
 public:
  TOVAN_TYPE(ButtonWithText, engine::Behaviour)

  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Button> button;
  std::vector<engine::Ref<ToggleScript>> interactableBindings;
};

}  // namespace tovan
