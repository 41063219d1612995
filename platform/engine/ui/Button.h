// Button: a control that tells its listeners when it is clicked.
#pragma once

#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  TOVAN_TYPE(Button, Selectable)

  /// The click's listeners, called in the order added, each through the engine guard.
  Event<>& onClick() { return _onClick; }

  /// A click as the pointer makes it: nothing unless the button is active, enabled and interactable (canvas
  /// groups included). Returns whether the listeners ran.
  bool Click();
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  Event<> _onClick{this};
};

}  // namespace engine::ui
