// BaseRxPingPong: the swing counts half-cycles on scaled frame time; the start delay is real time.
#include "animation/pingpong/BaseRxPingPong.h"

#include <cmath>

#include "common/extensions/TimedRoutineUtilities.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {

engine::Vector3 BaseRxPingPong::Pose(bool forward, float v) const {
  const engine::Vector3 from = forward ? fromValue : toValue;
  const engine::Vector3 to = forward ? toValue : fromValue;
  return from + (to - from) * v;
}

void BaseRxPingPong::WriteAt(bool forward, float t) { Write(Pose(forward, engine::Mathf::Clamp01(curve.Evaluate(t)))); }

void BaseRxPingPong::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  WriteAt(true, startT);
}

engine::Routine BaseRxPingPong::ThisDoAnimate_In() {
  CheckRegister();
  TriggerStartParticle();
  state = RxAnimatorState::MovingIn;
  const float before = settings.DelayBeforeIn();
  if (before > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(before);
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartAnim) StartInSound();
  if (settings.deactiveAfterOut) Activate();
  ResetAnimation(false);
  // Without a length there is no half-cycle to count: the start pose stands.
  if (duration > 0.0f) {
    int count = 0;
    float t = duration * startT;
    // A long frame may pass several half-cycles at once; the count must not step over its end.
    while (times < 0 || count < times) {
      while (t < duration) {
        WriteAt(count % 2 == 0, t / duration);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
      }
      count += static_cast<int>(t / duration);
      t = std::fmod(t, duration);
    }
    while (t < duration * startT) {
      WriteAt(count % 2 == 0, t / duration);
      t += engine::Time::deltaTime();
      co_await engine::NextFrame{};
    }
    WriteAt(true, startT);
  }
  TriggerAfterInParticle(before - settings.particleTimeAdjust);
  PublishAfterInCallBack();
  state = RxAnimatorState::Idle;
}

void RxPingPongMove::Write(engine::Vector3 value) { transform()->SetLocalPosition(value); }

void RxPingPongRotate::Write(engine::Vector3 value) { transform()->SetLocalEulerAngles(value); }

void RxPingPongScale::Write(engine::Vector3 value) { transform()->SetLocalScale(value); }

}  // namespace tovan
