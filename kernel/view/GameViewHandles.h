// GameViewHandles: one process-wide pair of handles, the current game controller and game setting, per owner type.
#pragma once

#include "platform/engine/Ref.h"

namespace tovan {

template <class Owner, class TController, class TSetting>
class GameViewHandles {
 public:
  /// Stores both; each reads none once its object is gone.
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
