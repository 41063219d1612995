// CurrentGameView: the base of the puzzle's pooled board views; they reach the controller and the tuning asset
// through its statics, which the controller sets when it registers the game (and the board host with them).
#pragma once

#include "game/puzzle/BoardSetting.h"
#include "game/puzzle/IBoardHost.h"
#include "kernel/view/BasePoolItemGameView.h"
#include "platform/engine/Ref.h"

namespace Mobrix {

class GameController;
class CurrentGameSetting;

using CurrentGameViewBase = tovan::BasePoolItemGameView<GameController, CurrentGameSetting>;

class CurrentGameView : public CurrentGameViewBase {
 public:
  TOVAN_TYPE(CurrentGameView, CurrentGameViewBase)

  /// The controller as the board views see it; none before one registers or once its `owner` is gone.
  static IBoardHost* Host();
  static void SetHost(IBoardHost* host, engine::Trackable& owner);
};

}  // namespace Mobrix
