// NavigationChecker: the answer and the delayed animation.
#include "economy/meta/NavigationChecker.h"

#include "animation/base/BaseRxAnimator.h"
#include "common/extensions/TimingExtensions.h"
#include "ui/screens/IGameFlow.h"

namespace tovan {

// Asks the current game flow whether a guide may run, and answers false when there is no flow. A
// true result goes through the base class first, then starts the delay before the animators.
bool NavigationChecker::GetCheck() {
  IGameFlow* game = IGameFlow::Current();
  return game && game->CheckNavigation(key, true);
}

void NavigationChecker::OnCheck(bool value) {
  BaseChecker::OnCheck(value);
  if (!value) return;
  TovanExtensions::Timer(
      kAnimateDelaySeconds,
      [self = engine::Ref<NavigationChecker>(this)] {
        // The view may be gone when the delay ends.
        if (!self) return;
        for (const engine::Ref<BaseRxAnimator>& anim : self->anims) {
          if (anim) anim->Animator_In();
        }
      },
      *this);
}

}  // namespace tovan
