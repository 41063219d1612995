// InputBridge: event kinds to pointer calls.
#include "app/host/InputBridge.h"

#include "platform/engine/input/Input.h"

namespace tovan::host {

// Turns SDL mouse and touch events into Down, Move and Up calls on engine::Input. Handle offers an
// event to the mouse branch first and to the finger branch only when that one declines it. Both
// branches pass their point through a flip of y, as SDL counts rows from the top and the engine
// from the bottom. The one thing remembered between events is the finger that holds the pointer.
engine::Vector2 InputBridge::FromWindow(float x, float y, engine::Vector2Int screenPixels) {
  return {x, static_cast<float>(screenPixels.y) - y};
}

namespace {

/// The centre of the mouse's pixel.
engine::Vector2 MouseAt(int x, int y, engine::Vector2Int screenPixels) {
  // In a window 600 high, row 0 gives 599.5 and row 599 gives 0.5, so a pixel never lands on the
  // window's edge.
  return InputBridge::FromWindow(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, screenPixels);
}

}  // namespace

bool InputBridge::Handle(const SDL_Event& event, engine::Vector2Int screenPixels) {
  return HandleMouse(event, screenPixels) || HandleFinger(event, screenPixels);
}

bool InputBridge::HandleMouse(const SDL_Event& event, engine::Vector2Int screenPixels) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
      engine::Vector2 at = MouseAt(button.x, button.y, screenPixels);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        engine::Input::Down(at);
      } else {
        // Up takes no position, so the pointer is first moved to where the button was let go.
        engine::Input::Move(at);
        engine::Input::Up();
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      engine::Input::Move(MouseAt(event.motion.x, event.motion.y, screenPixels));
      return true;
    default:
      return false;
  }
}

bool InputBridge::HandleFinger(const SDL_Event& event, engine::Vector2Int screenPixels) {
  if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) return false;
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // Only a touch going down can claim the pointer, and only while no finger holds it.
  if (event.type == SDL_FINGERDOWN && !_finger) _finger = finger.fingerId;
  // An empty `_finger` equals no id, so motion and lifting of unclaimed fingers stop here too.
  if (_finger != finger.fingerId) return false;
  // Finger positions are fractions of the window.
  engine::Vector2 at = FromWindow(finger.x * static_cast<float>(screenPixels.x),
                                  finger.y * static_cast<float>(screenPixels.y), screenPixels);
  if (event.type == SDL_FINGERDOWN) {
    engine::Input::Down(at);
  } else if (event.type == SDL_FINGERMOTION) {
    engine::Input::Move(at);
  } else {
    engine::Input::Move(at);
    engine::Input::Up();
    // The next finger to go down may now claim the pointer; one already resting on the glass
    // cannot.
    _finger.reset();
  }
  return true;
}

}  // namespace tovan::host
