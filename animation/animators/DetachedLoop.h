// StartDetachedLoop: starts an idle animator's loop routine as work of its own whose handle is not kept: it ends
// when the animator's object is disabled or the animator is gone, or when the loop ends itself.
#pragma once

#include <tuple>

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"

namespace tovan {

template <class A>
void StartDetachedLoop(A& animator, engine::Routine (A::*loop)()) {
  engine::Ref<A> self(&animator);
  std::ignore = rx::FromCoroutine([self, loop]() -> engine::Routine {
                  A* live = self.Get();
                  return live ? (live->*loop)() : OneFrameRoutine();
                })
                    .TakeUntilDisable(&animator)
                    .Subscribe([](const rx::Unit&) {});
}

}  // namespace tovan
