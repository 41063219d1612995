// Button: a clickable UI control; its listeners run through the engine guard, in the order they were added.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace engine::ui {

class Button : public Behaviour {
 public:
  TOVAN_TYPE(Button, Behaviour)

  /// The listeners of a click.
  class ClickedEvent {
   public:
    void AddListener(std::function<void()> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t listenerCount() const { return _listeners.size(); }
    /// Calls the listeners present now; one added or removed meanwhile takes effect at the next click.
    void Invoke(const Object* context) const;

   private:
    std::vector<std::function<void()>> _listeners;
  };

  ClickedEvent& onClick() { return _onClick; }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  /// A click as the pointer makes it: nothing while the button is not interactable, active and enabled.
  /// Returns whether the listeners ran.
  bool Click();

 private:
  ClickedEvent _onClick;
  bool _interactable = true;
};

}  // namespace engine::ui
