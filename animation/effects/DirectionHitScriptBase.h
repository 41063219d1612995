// DirectionHitScriptBase: the hit reaction of a board object (a tilt or a turn), run as a routine toward the side
// that was hit.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Routine.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class DirectionHitScriptBase : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DirectionHitScriptBase, BaseFrameworkView)

  /// While set, hits are ignored.
  bool Busy = false;

  /// Restarts the reaction toward base direction `direction` (Top 0, Right 1, Bottom 2, Left 3), unless busy.
  virtual void Hit(int direction);

 protected:
  virtual engine::Routine OnHit(int direction) = 0;

 private:
  rx::Disposable _disposable;
};

}  // namespace tovan
