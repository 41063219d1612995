// ScreenRoot: the top of the user interface: the canvas, the screens, the popup manager and the dialog host. So far
// it holds the popup manager, which its set-up registers; screens, the loading flow, transitions, the bus
// subscriptions of the set-up and the reward display come with the interface work.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace tovan {

class PopupManager;

class ScreenRoot : public BaseFrameworkView {
 public:
  TOVAN_TYPE(ScreenRoot, BaseFrameworkView)

  engine::Ref<tovan::PopupManager> popupManager;
  /// The camera of the player's view of the world.
  engine::Ref<engine::Camera> playerCam;
  /// The interface canvas in canvas units.
  engine::Vector2 canvasSize;

  engine::Vector2 CanvasSize() const { return canvasSize; }
  /// The canvas position of a world point relative to the canvas centre, through the player camera; (0, 0)
  /// without one.
  engine::Vector2 WorldObjectScreenPosition(engine::Vector3 worldPosition) const;

  /// Called once by the application root during its creation: the popup manager registers at once.
  void Setup();
};

}  // namespace tovan
