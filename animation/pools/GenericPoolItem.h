// GenericPoolItem: a pooled item with a step animator that plays a chosen range of its steps.
#pragma once

#include <utility>

#include "kernel/pools/PoolItem.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BaseRxStepAnimator;

class GenericPoolItem : public PoolItem {
 public:
  TOVAN_TYPE(GenericPoolItem, PoolItem)

  engine::Ref<BaseRxStepAnimator> stepAnimator;
  /// The from-step and to-step of StartStepAnimation.
  std::pair<int, int> animatorStep{0, 0};

  /// Plays animatorStep's range on the step animator.
  void StartStepAnimation();
  /// Stores the range first.
  void StartStepAnimation(int from, int to);
};

}  // namespace tovan
