// ScreenRoot: the top of the user interface: the screens and the switch between them, the popup manager, the dialog
// host and the button-focus tutorial. The loading flow, transitions, the bus subscriptions of the set-up and the
// reward display come with the interface work.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}

namespace tovan {

class BaseScreen;
class DialogController;
class PlayScreen;
class PopupManager;
class TutorialController;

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
  engine::Ref<tovan::DialogController> dialogController;
  engine::Ref<tovan::PlayScreen> playScreen;
  /// Shown by the start rule; may be absent.
  engine::Ref<BaseScreen> startScreen;
  engine::Ref<TutorialController> tutorialController;
  /// The play screen is the current screen.
  bool isPlayScreen = false;

  /// Called once by the application root during its creation: the popup manager registers at once.
  void Setup();
  /// Switches to `screen` after lifting the player record's save hold; the game controller's play-screen toggles
  /// follow whether it is the play screen.
  void Show(BaseScreen* screen);
  /// Shows the start screen when one is set.
  void ShowStartScreen();
  BaseScreen* CurrentScreen() const { return _current.Get(); }
  /// Turns the scene's UI event system on or off: while off no element receives touches.
  void TurnRayCast(bool isOn);
  /// Switches the UI raycasting of the current screen and, when a popup shows, of the current popup.
  void TurnGraphicRaycaster(bool on);
  bool AnyPopupOrDialogShow() const;

 private:
  engine::Ref<BaseScreen> _current;
};

}  // namespace tovan
