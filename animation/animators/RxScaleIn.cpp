// RxScaleIn: the per-axis scale.
#include "animation/animators/RxScaleIn.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Ease.h"
#include "platform/math/Mathf.h"

namespace tovan {

// Scales an object frame by frame between scaleIn.value and the local scale stored at
// registration. The In routine turns elapsed time into a weight, and Blend applies that weight to
// each axis through its own curve or ease. Registration must come before the first scale change,
// or a changed scale would be stored as the designed one.
void RxScaleIn::Register() {
  BaseRxAnimatorInOnly::Register();
  _startScale = transform()->localScale();
}

void RxScaleIn::ResetAnimation(bool setActive) {
  CheckRegister();
  BaseRxAnimatorInOnly::ResetAnimation(setActive);
  state = RxAnimatorState::Reset;
  TurnOffStartParticle();
}

engine::Vector3 RxScaleIn::Blend(engine::Vector3 from, engine::Vector3 to, float w) const {
  auto axis = [&](float a, float b, const engine::AnimationCurve& curve, engine::Ease ease) {
    // The curve's result is not clamped, so a curve that rises above 1 carries the axis past its
    // end scale.
    const float eased = scaleIn.useCurve ? curve.Evaluate(w) : engine::Evaluate(ease, w);
    return a + (b - a) * eased;
  };
  return {axis(from.x, to.x, scaleIn.curveX, scaleIn.easeX), axis(from.y, to.y, scaleIn.curveY, scaleIn.easeY),
          axis(from.z, to.z, scaleIn.curveZ, scaleIn.easeZ)};
}

engine::Routine RxScaleIn::ThisDoAnimate_In() {
  CheckRegister();
  TriggerStartParticle();
  co_await engine::WaitForSeconds{settings.DelayBeforeIn()};
  if (settings.deactiveAfterOut) Activate();
  if (settings.whenSoundStartIn == WhenSoundStart::OnStartScale) StartInSound();
  transform()->SetLocalScale(scaleIn.value);
  for (float t = 0.0f; t < scaleIn.time;) {
    // The wait comes before the time is added, so the frame in which the delay ended is not
    // counted.
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    const float p = t / scaleIn.time;
    if (yoyo) {
      // Out and back: w climbs to 1 at the middle of the time and falls back to 0 at its end.
      const float r = engine::Mathf::Clamp(std::fmod(2.0f * p, 2.0f), 0.0f, 2.0f);
      // At a quarter of the time r is 0.5 and the weight 0.5; at half, r is 1 and the weight 1; at
      // three quarters, r is 1.5 and the weight 0.5 again.
      transform()->SetLocalScale(Blend(_startScale, scaleIn.value, 1.0f - std::abs(r - 1.0f)));
    } else {
      transform()->SetLocalScale(Blend(scaleIn.value, _startScale, p));
    }
  }
  // The setting holds one moment, so the sound starts here or at the start of the scaling, not at
  // both.
  if (settings.whenSoundStartIn == WhenSoundStart::OnFinishScale) StartInSound();
}

}  // namespace tovan
