// RxPop: the pop routine and its repeats.
#include "animation/animators/RxPop.h"

#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {

engine::AnimationCurve RxPop::DefaultCurve() {
  return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                 {0.25f, 1.0f, 0.0f, 0.0f},
                                 {0.5f, 0.0f, 0.0f, 0.0f},
                                 {0.75f, 1.0f, 0.0f, 0.0f},
                                 {1.0f, 0.0f, 0.0f, 0.0f}});
}

void RxPop::Animator_In() {
  if (busy) return;
  BaseRxAnimator::Animator_In();
}

void RxPop::OnDisable() {
  BaseRxAnimator::OnDisable();
  busy = false;
  state = RxAnimatorState::Reset;
  transform()->SetLocalScale(scaleFrom);
}

engine::Routine RxPop::ThisDoAnimate_In() {
  busy = true;
  state = RxAnimatorState::MovingIn;
  TriggerStartParticle();
  const float before = settings.DelayBeforeIn();
  co_await TimedRoutineUtilities::WaitForRealTime(before);
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  if (settings.deactiveAfterOut) Activate();
  do {
    _t = 0.0f;
    transform()->SetLocalScale(scaleFrom);
    // The first pop waits the start delay a second time, now on game time.
    if (before > 0.0f) co_await engine::WaitForSeconds{before};
    while (_t < duration) {
      _t += engine::Time::deltaTime();
      const float v = engine::Mathf::Clamp01(curve.Evaluate(_t / duration));
      transform()->SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * v);
      co_await engine::NextFrame{};
    }
    if (settings.delayAfterOut > 0.0f) co_await engine::WaitForSeconds{settings.delayAfterOut};
    if (settings.deactiveAfterOut) Deactivate();
    busy = false;
    state = RxAnimatorState::Reset;
    if (!loop.active) co_return;
    // A pause of 0 still lasts a frame, so pops of no length repeat once a frame.
    co_await engine::WaitForSeconds{engine::Random::Range(loop.delayLoopRandomFrom, loop.delayLoopRandomTo)};
  } while (loop.active);
}

}  // namespace tovan
