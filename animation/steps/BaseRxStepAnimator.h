// BaseRxStepAnimator: the base of animators that play a range of steps: a caller says from which step to which
// step the next In runs.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/math/Vector2Int.h"

namespace tovan {

class BaseRxStepAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(BaseRxStepAnimator, BaseRxAnimator)

  /// The step range of the next In, read by the In routine.
  int From = 0;
  int To = 0;

  /// Stores the range, then plays the In through the base's entry, so that a subclass's whole-range In does not
  /// widen it.
  virtual void StartAnim(int from, int to) {
    From = from;
    To = to;
    BaseRxAnimator::Animator_In();
  }
  void StartAnim2(engine::Vector2Int range) { StartAnim(range.x, range.y); }
};

}  // namespace tovan
