// Ease: the classic Penner equations over a unit duration, plus the Flash family.
#include "platform/math/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Most families are written once as their "In" curve; Out and InOut are its mirror images. The parameter is the
// Back overshoot; the other curves ignore it.
using InCurve = float (*)(float t, float overshoot);

float Out(InCurve in, float t, float overshoot) { return 1.0f - in(1.0f - t, overshoot); }
float InOut(InCurve in, float t, float overshoot) {
  return t < 0.5f ? in(2.0f * t, overshoot) * 0.5f : 1.0f - in(2.0f - 2.0f * t, overshoot) * 0.5f;
}

float InSine(float t, float) { return 1.0f - std::cos(t * kHalfPi); }
float InQuad(float t, float) { return t * t; }
float InCubic(float t, float) { return t * t * t; }
float InQuart(float t, float) { return t * t * t * t; }
float InQuint(float t, float) { return t * t * t * t * t; }
float InExpo(float t, float) { return std::exp2(10.0f * (t - 1.0f)); }
float InCirc(float t, float) { return 1.0f - std::sqrt(1.0f - t * t); }
float InBack(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  if (t < 1.0f / 2.75f) return kScale * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return kScale * t * t + 0.984375f;
}
float InBounce(float t, float) { return 1.0f - OutBounce(1.0f - t); }

// Elastic keeps Penner's own three forms: with an amplitude above 1 its Out is not the mirror of its In.
struct Elastic {
  float amplitude;
  float period;
  float shift;

  Elastic(float amplitudeIn, float periodIn, float defaultPeriod)
      : amplitude(amplitudeIn), period(periodIn == 0.0f ? defaultPeriod : periodIn) {
    if (amplitude < 1.0f) {
      amplitude = 1.0f;
      shift = period / 4.0f;
    } else {
      shift = period / kTwoPi * std::asin(1.0f / amplitude);
    }
  }
  // The decaying wave at t (measured from the end the curve settles at).
  float Wave(float t, float decay) const {
    return amplitude * std::exp2(decay * t) * std::sin((t - shift) * kTwoPi / period);
  }
};

float InElastic(float t, float amplitude, float period) {
  return -Elastic(amplitude, period, 0.3f).Wave(t - 1.0f, 10.0f);
}
float OutElastic(float t, float amplitude, float period) {
  return Elastic(amplitude, period, 0.3f).Wave(t, -10.0f) + 1.0f;
}
float InOutElastic(float t, float amplitude, float period) {
  Elastic elastic(amplitude, period, 0.45f);
  t = 2.0f * t - 1.0f;
  return t < 0.0f ? -0.5f * elastic.Wave(t, 10.0f) : 0.5f * elastic.Wave(t, -10.0f) + 1.0f;
}

// 2n - 1 equal legs alternating 0 -> 1 and 1 -> 0, each shaped by `leg`, so the value ends at 1.
float Flash(float t, float count, InCurve leg) {
  int flashes = Mathf::Clamp(Mathf::RoundToInt(count), 1, 1000);
  int legs = 2 * flashes - 1;
  float position = t * static_cast<float>(legs);
  int index = Mathf::Min(Mathf::FloorToInt(position), legs - 1);
  float along = leg(position - static_cast<float>(index), 0.0f);
  return index % 2 == 0 ? along : 1.0f - along;
}

float Straight(float t, float) { return t; }
float OutQuadLeg(float t, float) { return Out(InQuad, t, 0.0f); }
float InOutQuadLeg(float t, float) { return InOut(InQuad, t, 0.0f); }

}  // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  if (ease == Ease::InternalZero) return 1.0f;
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
    case Ease::InternalCustom:
      return t;
    case Ease::InSine:
      return InSine(t, s);
    case Ease::OutSine:
      return Out(InSine, t, s);
    case Ease::InOutSine:
      return InOut(InSine, t, s);
    case Ease::InQuad:
      return InQuad(t, s);
    case Ease::OutQuad:
      return Out(InQuad, t, s);
    case Ease::InOutQuad:
      return InOut(InQuad, t, s);
    case Ease::InCubic:
      return InCubic(t, s);
    case Ease::OutCubic:
      return Out(InCubic, t, s);
    case Ease::InOutCubic:
      return InOut(InCubic, t, s);
    case Ease::InQuart:
      return InQuart(t, s);
    case Ease::OutQuart:
      return Out(InQuart, t, s);
    case Ease::InOutQuart:
      return InOut(InQuart, t, s);
    case Ease::InQuint:
      return InQuint(t, s);
    case Ease::OutQuint:
      return Out(InQuint, t, s);
    case Ease::InOutQuint:
      return InOut(InQuint, t, s);
    case Ease::InExpo:
      return InExpo(t, s);
    case Ease::OutExpo:
      return Out(InExpo, t, s);
    case Ease::InOutExpo:
      return InOut(InExpo, t, s);
    case Ease::InCirc:
      return InCirc(t, s);
    case Ease::OutCirc:
      return Out(InCirc, t, s);
    case Ease::InOutCirc:
      return InOut(InCirc, t, s);
    case Ease::InElastic:
      return InElastic(t, s, period);
    case Ease::OutElastic:
      return OutElastic(t, s, period);
    case Ease::InOutElastic:
      return InOutElastic(t, s, period);
    case Ease::InBack:
      return InBack(t, s);
    case Ease::OutBack:
      return Out(InBack, t, s);
    // The classic InOutBack overshoots by 1.525 times the given amount.
    case Ease::InOutBack:
      return InOut(InBack, t, s * 1.525f);
    case Ease::InBounce:
      return InBounce(t, s);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t, s);
    case Ease::Flash:
      return Flash(t, s, Straight);
    case Ease::InFlash:
      return Flash(t, s, InQuad);
    case Ease::OutFlash:
      return Flash(t, s, OutQuadLeg);
    case Ease::InOutFlash:
      return Flash(t, s, InOutQuadLeg);
    case Ease::Unset:
    case Ease::InternalZero:
      break;
  }
  // Unset, and any number outside the enumeration, is the default ease of a tween.
  return Out(InQuad, t, s);
}

}  // namespace engine
