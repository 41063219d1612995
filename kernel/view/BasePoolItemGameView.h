// BasePoolItemGameView: the base of the game's pooled views that share the current game controller and game
// setting, one pair per pair of types.
#pragma once

#include "common/pools/PoolItem.h"
#include "kernel/view/BaseCurrentGameView.h"
#include "platform/engine/Ref.h"

namespace tovan {

template <class TController, class TSetting>
class BasePoolItemGameView : public PoolItem {
 public:
  TOVAN_TYPE(BasePoolItemGameView, PoolItem)

  /// Stores both for the current game views of these types too, then for every pooled view of them; none once
  /// the controller or setting is gone.
  static void Set(TController* gameController, TSetting* setting) {
    BaseCurrentGameView<TController, TSetting>::Set(gameController, setting);
    Controller() = engine::Ref<TController>(gameController);
    Setting() = engine::Ref<TSetting>(setting);
  }
  static TController* GameController() { return Controller().Get(); }
  static TSetting* CurrentGameSetting() { return Setting().Get(); }

 private:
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
