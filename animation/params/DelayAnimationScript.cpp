// DelayAnimationScript: the two triggers.
#include "animation/params/DelayAnimationScript.h"

#include <tuple>

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/render/Animator.h"

namespace tovan {

void DelayAnimationScript::SetDelay(float delay) {
  SetTrigger(startTrigger);
  // The timer may outlive the script, so it holds a Ref and checks it before use.
  // afterDelayTrigger is read when the timer fires, so a change made during the delay still
  // counts.
  std::ignore = TovanExtensions::Timer(delay, [self = engine::Ref<DelayAnimationScript>(this)] {
    if (self) self->SetTrigger(self->afterDelayTrigger);
  });
}

void DelayAnimationScript::SetTrigger(const std::string& trigger) {
  for (const engine::Ref<engine::Animator>& animator : animators) {
    if (animator) animator->SetTrigger(trigger);
  }
}

}  // namespace tovan
