// BaseRxAnimator: the base of the reactive animators. This holds the in phase the game controller plays on its start,
// win and game-over lists; the phases, idle loops and settings come with the animation work.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class BaseRxAnimator : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseRxAnimator, BaseFrameworkView)

  /// Plays the animator's in phase.
  virtual void Animator_In() = 0;
};

}  // namespace tovan
