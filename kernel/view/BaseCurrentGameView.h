// BaseCurrentGameView: the base of the game's views that share the current game controller and game setting, one
// pair per pair of types.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"

namespace tovan {

template <class TController, class TSetting>
class BaseCurrentGameView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseCurrentGameView, BaseFrameworkView)

  /// Stores both for every view of these types; none once the controller or setting is gone.
  static void Set(TController* gameController, TSetting* setting) {
    Controller() = engine::Ref<TController>(gameController);
    Setting() = engine::Ref<TSetting>(setting);
  }
  static TController* GameController() { return Controller().Get(); }
  static TSetting* CurrentGameSetting() { return Setting().Get(); }

 private:
  // The handles go with the objects they name, so a relaunch never finds a stale pair.
  static engine::Ref<TController>& Controller() {
    static engine::Ref<TController> controller;
    return controller;
  }
  static engine::Ref<TSetting>& Setting() {
    static engine::Ref<TSetting> setting;
    return setting;
  }
};

}  // namespace tovan
