// BasePoolItemGameView: the base of the game's pooled views that share the current game controller and game
// setting, one pair per pair of types.
#pragma once

#include "kernel/pools/PoolItem.h"
#include "kernel/view/BaseCurrentGameView.h"
#include "kernel/view/GameViewHandles.h"

namespace tovan {

template <class TController, class TSetting>
class BasePoolItemGameView : public PoolItem {
 public:
  TOVAN_TYPE(BasePoolItemGameView, PoolItem)

  /// Stores both for the current game views of these types too, then for every pooled view of them; none once
  /// the controller or setting is gone.
  static void Set(TController* gameController, TSetting* setting) {
    BaseCurrentGameView<TController, TSetting>::Set(gameController, setting);
    Handles::Set(gameController, setting);
  }
  static TController* GameController() { return Handles::GameController(); }
  static TSetting* CurrentGameSetting() { return Handles::CurrentGameSetting(); }

 private:
  using Handles = GameViewHandles<BasePoolItemGameView, TController, TSetting>;
};

}  // namespace tovan
