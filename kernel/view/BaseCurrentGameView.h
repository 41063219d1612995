// BaseCurrentGameView: the base of the game's views that share the current game controller and game setting, one
// pair per pair of types.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "kernel/view/GameViewHandles.h"

namespace tovan {

template <class TController, class TSetting>
class BaseCurrentGameView : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseCurrentGameView, BaseFrameworkView)

  /// Stores both for every view of these types; none once the controller or setting is gone.
  static void Set(TController* gameController, TSetting* setting) { Handles::Set(gameController, setting); }
  static TController* GameController() { return Handles::GameController(); }
  static TSetting* CurrentGameSetting() { return Handles::CurrentGameSetting(); }

 private:
  using Handles = GameViewHandles<BaseCurrentGameView, TController, TSetting>;
};

}  // namespace tovan
