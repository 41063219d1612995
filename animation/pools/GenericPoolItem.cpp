// GenericPoolItem: the step animation.
#include "animation/pools/GenericPoolItem.h"

#include "animation/steps/BaseRxStepAnimator.h"

namespace tovan {

void GenericPoolItem::StartStepAnimation() {
  if (stepAnimator) stepAnimator->StartAnim(animatorStep.first, animatorStep.second);
}

// The range stays stored, so a later call without arguments replays it; without a step animator
// nothing plays.
void GenericPoolItem::StartStepAnimation(int from, int to) {
  animatorStep = {from, to};
  StartStepAnimation();
}

}  // namespace tovan
