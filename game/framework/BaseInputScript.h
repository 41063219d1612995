// BaseInputScript: the base of views that take the game's input outside the controller; it reaches the current
// controller and setting through the statics of the current-game view.
#pragma once

#include "kernel/view/BaseCurrentGameView.h"

namespace engine {
class Camera;
}

namespace tovan {

template <class TController, class TSetting>
class BaseInputScript : public BaseCurrentGameView<TController, TSetting> {
 public:
  using ViewBase = BaseCurrentGameView<TController, TSetting>;
  TOVAN_TYPE(BaseInputScript, ViewBase)

  virtual void OnInputUpdate() = 0;

  /// The controller's camera; none without a controller.
  engine::Camera* cam() const {
    TController* controller = ViewBase::GameController();
    return controller ? controller->cam.Get() : nullptr;
  }
  /// The controller's win check, unforced.
  void CheckBoardWin() {
    if (TController* controller = ViewBase::GameController()) controller->CheckBoardWin(false);
  }
};

}  // namespace tovan
