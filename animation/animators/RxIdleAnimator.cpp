// RxIdleAnimator: the rest state, the detached loop, the In-then-Out run and the Out.
#include "animation/animators/RxIdleAnimator.h"

#include <cmath>
#include <stdexcept>

#include "animation/animators/DetachedLoop.h"
#include "animation/animators/IdleClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {

namespace {

/// The channel's value 0..1: the curve at the clock's phase, run backwards on the flipped passes of a ping-pong.
float Blend(float phase, bool flip, AnimatorLoopType type, const engine::AnimationCurve& curve) {
  // A phase of 0.25 on a flipped ping-pong pass reads the curve at 0.75. OneDirection ignores the
  // flip, although the clocks toggle it on every wrap.
  if (flip && type == AnimatorLoopType::PingPong) phase = 1.0f - phase;
  // The clamp keeps Lerp between its two ends, so a curve that overshoots 1 is cut off there.
  return engine::Mathf::Clamp01(curve.Evaluate(phase));
}

template <class T>
T Lerp(T from, T to, float v) {
  return from + (to - from) * v;
}

}  // namespace

// Reads the rest pose that ResetAnimation writes back. Without a fade target the rest alpha keeps
// its default of 1.
void RxIdleAnimator::Register() {
  BaseRxAnimator::Register();
  _originSize = transform()->localScale();
  _startRotation = transform()->localEulerAngles();
  _fadeTarget.Find(*gameObject());
  if (_fadeTarget.Present()) _startAlpha = _fadeTarget.Alpha();
}

void RxIdleAnimator::ResetAnimation(bool setActive) {
  BaseRxAnimator::ResetAnimation(setActive);
  _stop = true;
  if (settings.deactiveAfterOut) Deactivate();
  // Has to come before the writes below, which use values that Register fills in.
  CheckRegister();
  transform()->SetLocalScale(_originSize);
  _fadeTarget.SetAlpha(_startAlpha);
  transform()->SetLocalEulerAngles(_startRotation);
}

void RxIdleAnimator::Animator_In() {
  _dispose.Dispose();
  _dispose = IO_AnimatorIn().Subscribe([](const rx::Unit&) {});
}

void RxIdleAnimator::Animator_Out() {
  BaseRxAnimator::Animator_Out();
  _dispose.Dispose();
  ResetAnimation(false);
}

// The In itself lasts one frame while the detached loop runs on. The reset comes first because it
// sets `_stop`, which the loop clears only after its start delay.
engine::Routine RxIdleAnimator::ThisDoAnimate_In() {
  ResetAnimation(false);
  StartDetachedLoop(*this, &RxIdleAnimator::DoAnimate_Loop);
  co_await engine::NextFrame{};
}

engine::Routine RxIdleAnimator::ThisDoAnimate_InThenOut() { return Animate(true); }

engine::Routine RxIdleAnimator::ThisDoAnimate_Out() {
  co_await engine::WaitForSeconds{waitToOut};
  _stop = true;
  ResetAnimation(false);
  busy = false;
  state = RxAnimatorState::Idle;
}

// Both runs share this body and the `_stop` flag, but each has its own LoopState. The In-then-Out
// shows the item before the start delay, the loop only after it.
engine::Routine RxIdleAnimator::Animate(bool inThenOut) {
  const bool real = unscaledTime && !inThenOut;
  if (inThenOut) {
    ResetAnimation(false);
    _stop = false;
  }
  CheckRegister();
  busy = true;
  state = RxAnimatorState::MovingIn;
  if (inThenOut && settings.deactiveAfterOut) Activate();
  LoopState loop;
  if (!inThenOut) {
    // With startFrom 0.25 and a period of 3 s the timer starts at 0.75 s.
    loop.clocks[Scale].timer = startFrom * scaleTime;
    loop.clocks[Fade].timer = startFrom * fadeTime;
    loop.clocks[Rotate].timer = startFrom * rotateTime;
    loop.clocks[Move].timer = startFrom * moveTime;
    // Moves the item to its start point now, so that it does not sit at its old position during
    // the delay; a reset leaves the position alone.
    if (move) ApplyMove(loop.clocks[Move]);
  }
  co_await IdleClock::Wait(settings.DelayBeforeIn(), real);
  if (!inThenOut) {
    if (settings.deactiveAfterOut) Activate();
    _stop = false;
  }
  while (!_stop) {
    const float dt = real ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (idleTime < 0.0f) {
      if (!ContinuousStep(loop, dt, !inThenOut)) break;
      // With `rotate` also on, ContinuousStep sets absolute angles each frame, so the spin adds
      // one frame's turn to them instead of building up.
      if (!inThenOut) Spin();
    } else {
      // A wrap shows the `to` scale and alpha for the length of delayAfterOut, then ApplyPulse
      // draws the start of the next pass.
      if (PulseWrap(loop, dt, idleTime) && settings.delayAfterOut > 0.0f) {
        transform()->SetLocalScale(scaleTo);
        _fadeTarget.SetAlpha(fadeTo);
        co_await IdleClock::Wait(settings.delayAfterOut, real);
      }
      ApplyPulse(loop);
    }
    if (inThenOut) {
      co_await engine::WaitForEndOfFrame{};
    } else {
      co_await engine::NextFrame{};
    }
  }
  // Reached by `_stop` or by the loop count; either way the item goes back to its rest scale,
  // alpha and angles.
  ResetAnimation(false);
  busy = false;
  state = RxAnimatorState::Idle;
}

bool RxIdleAnimator::Wrap(LoopState& loop, ChannelClock& clock, float period) const {
  if (!IdleClock::Wrap(clock.timer, period)) return false;
  clock.flip = !clock.flip;
  // Wraps are counted only with a loopCount above 0. With scale (1 s) and rotate (3 s) on from
  // phase 0, a loopCount of 4 is reached after about 3 s: three scale wraps and one rotate wrap.
  return loopCount > 0 && ++loop.wraps >= loopCount;
}

bool RxIdleAnimator::ContinuousStep(LoopState& loop, float dt, bool withMove) {
  // All four clocks advance, but a channel that is off neither wraps, counts nor writes.
  for (ChannelClock& clock : loop.clocks) clock.timer += dt;
  auto value = [](const ChannelClock& c, float period, AnimatorLoopType type, const engine::AnimationCurve& curve) {
    return Blend(IdleClock::Phase(c.timer, period), c.flip, type, curve);
  };
  if (scale) {
    ChannelClock& c = loop.clocks[Scale];
    // Wrapping comes before the value is read, so phase and flip belong to the same pass. The wrap
    // that reaches the count returns without drawing this channel or the later ones.
    if (Wrap(loop, c, scaleTime)) return false;
    transform()->SetLocalScale(Lerp(scaleFrom, scaleTo, value(c, scaleTime, scaleLoopType, scaleCurve)));
  }
  if (fade) {
    ChannelClock& c = loop.clocks[Fade];
    if (Wrap(loop, c, fadeTime)) return false;
    _fadeTarget.SetAlpha(Lerp(fadeFrom, fadeTo, value(c, fadeTime, fadeLoopType, fadeCurve)));
  }
  if (rotate) {
    ChannelClock& c = loop.clocks[Rotate];
    if (Wrap(loop, c, rotateTime)) return false;
    // Angles blend per component, so 0 to 360 is a full turn: with the defaults, 1.5 s of 3 s
    // gives 180 degrees.
    transform()->SetLocalEulerAngles(Lerp(rotateFrom, rotateTo, value(c, rotateTime, rotateLoopType, rotateCurve)));
  }
  if (withMove && move) {
    ChannelClock& c = loop.clocks[Move];
    if (Wrap(loop, c, moveTime)) return false;
    ApplyMove(c);
  }
  return true;
}

void RxIdleAnimator::ApplyMove(const ChannelClock& clock) {
  const float v = Blend(IdleClock::Phase(clock.timer, moveTime), clock.flip, moveLoopType, moveCurve);
  transform()->SetLocalPosition(Lerp(moveFrom, moveTo, v));
}

// Scale and fade flip together on one clock, though each keeps its own loop type. These wraps do
// not count towards loopCount.
bool RxIdleAnimator::PulseWrap(LoopState& loop, float dt, float period) {
  loop.pulse += dt;
  if (!IdleClock::Wrap(loop.pulse, period)) return false;
  loop.clocks[Scale].flip = !loop.clocks[Scale].flip;
  loop.clocks[Fade].flip = !loop.clocks[Fade].flip;
  return true;
}

void RxIdleAnimator::ApplyPulse(const LoopState& loop) {
  // Pulse mode drives scale and alpha whatever the channel switches say.
  const float p = IdleClock::Phase(loop.pulse, idleTime);
  transform()->SetLocalScale(Lerp(scaleFrom, scaleTo, Blend(p, loop.clocks[Scale].flip, scaleLoopType, scaleCurve)));
  _fadeTarget.SetAlpha(Lerp(fadeFrom, fadeTo, Blend(p, loop.clocks[Fade].flip, fadeLoopType, fadeCurve)));
}

void RxIdleAnimator::Spin() {
  if (!rotateAdd) return;
  engine::Vector3 axis;
  switch (rotateCoordinate) {
    case RotateCoordinate::X:
      axis = {1.0f, 0.0f, 0.0f};
      break;
    case RotateCoordinate::Y:
      axis = {0.0f, 1.0f, 0.0f};
      break;
    case RotateCoordinate::Z:
      axis = {0.0f, 0.0f, 1.0f};
      break;
    default:
      // Only a value outside the enum gets here, and the exception leaves the loop.
      throw std::out_of_range("RxIdleAnimator.rotateCoordinate " + std::to_string(static_cast<int>(rotateCoordinate)));
  }
  // The spin always follows game time.
  transform()->Rotate(axis * (rotateSpeed * engine::Time::deltaTime()), engine::Space::Self);
}

void RxIdleAnimator::SetLocalIn() { moveFrom = transform()->localPosition(); }

void RxIdleAnimator::SetLocalOut() { moveTo = transform()->localPosition(); }

}  // namespace tovan
