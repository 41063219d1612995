// BaseGameUI: the reset of the finishing views at game start.
#include "game/framework/BaseGameUI.h"

#include "animation/base/ObservableView.h"

namespace tovan {

void BaseGameUI::OnStartGame() {
  if (ObservableView* lose = finishingObservableLose.Get()) lose->ResetView();
  if (ObservableView* win = finishingObservableWin.Get()) win->ResetView();
}

}  // namespace tovan
