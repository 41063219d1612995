// TutorialButton: a user-interface button the button-focus tutorial can highlight: while focused it has a canvas and a
// raycaster of its own, so it keeps taking clicks while every other raycaster is off.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace engine::ui {
class Button;
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui

namespace tovan {

class TutorialButton : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TutorialButton, BaseFrameworkView)

  /// The game's tutorial button enum value.
  int buttonEnum = 0;
  engine::Ref<engine::ui::Button> button;
  bool isInPopup = false;
  /// Added to the hand's anchored position.
  engine::Vector2 offset;
  /// Stop time while focused.
  bool timeScaleZero = false;
  /// Block the game's input while focused.
  bool disableInput = false;
  float delayToStart = 0.0f;
  /// Turn off clicks everywhere else while focused.
  bool disableOtherRaycaster = true;

  /// On: a canvas sorted above the rest and a raycaster of its own; off: both removed.
  void Focus(bool on);
  bool IsFocused() const { return static_cast<bool>(_canvas); }
  /// The controller's click listener is added once for the button's life.
  bool HasTutorialListener() const { return _listenerAdded; }
  void MarkTutorialListener() { _listenerAdded = true; }

 private:
  engine::Ref<engine::ui::Canvas> _canvas;
  engine::Ref<engine::ui::GraphicRaycaster> _raycaster;
  bool _listenerAdded = false;
};

}  // namespace tovan
