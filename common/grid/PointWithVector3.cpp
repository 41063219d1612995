// PointWithVector3: records placed by the running game.
#include "common/grid/PointWithVector3.h"

#include "game/framework/BaseGameController.h"
#include "kernel/core/RootView.h"

namespace tovan {

PointWithVector3 PointWithVector3::Create2(int c, int r) {
  const Point cell(c, r);
  RootView* root = RootView::rootView();
  BaseGameController* controller = root ? root->gameController.Get() : nullptr;
  return {cell, controller ? controller->GetPos(cell) : cell.GetPos()};
}

}  // namespace tovan
