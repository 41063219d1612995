// RxTweenEnumeratorData: the segment eases, on the engine's numbered eases where one matches.
#include "animation/tweens/RxTweenEnumeratorData.h"

#include <cmath>
#include <numbers>

#include "platform/math/Ease.h"
#include "platform/math/Mathf.h"

namespace tovan {
namespace {

// Matches the two enums by name, so the numbers stored in scene data need not agree with the
// engine's own. A new EaseEnum value needs a case here, or it plays as Linear.
engine::Ease EngineEase(EaseEnum ease) {
  switch (ease) {
    case EaseEnum::EaseInQuad:
      return engine::Ease::InQuad;
    case EaseEnum::EaseOutQuad:
      return engine::Ease::OutQuad;
    case EaseEnum::EaseInOutQuad:
      return engine::Ease::InOutQuad;
    case EaseEnum::EaseInCubic:
      return engine::Ease::InCubic;
    case EaseEnum::EaseOutCubic:
      return engine::Ease::OutCubic;
    case EaseEnum::EaseInOutCubic:
      return engine::Ease::InOutCubic;
    case EaseEnum::EaseInQuart:
      return engine::Ease::InQuart;
    case EaseEnum::EaseOutQuart:
      return engine::Ease::OutQuart;
    case EaseEnum::EaseInOutQuart:
      return engine::Ease::InOutQuart;
    case EaseEnum::EaseInQuint:
      return engine::Ease::InQuint;
    case EaseEnum::EaseOutQuint:
      return engine::Ease::OutQuint;
    case EaseEnum::EaseInOutQuint:
      return engine::Ease::InOutQuint;
    case EaseEnum::EaseInSine:
      return engine::Ease::InSine;
    case EaseEnum::EaseOutSine:
      return engine::Ease::OutSine;
    case EaseEnum::EaseInOutSine:
      return engine::Ease::InOutSine;
    case EaseEnum::EaseInExpo:
      return engine::Ease::InExpo;
    case EaseEnum::EaseOutExpo:
      return engine::Ease::OutExpo;
    case EaseEnum::EaseInOutExpo:
      return engine::Ease::InOutExpo;
    case EaseEnum::EaseInCirc:
      return engine::Ease::InCirc;
    case EaseEnum::EaseOutCirc:
      return engine::Ease::OutCirc;
    case EaseEnum::EaseInOutCirc:
      return engine::Ease::InOutCirc;
    case EaseEnum::EaseInBounce:
      return engine::Ease::InBounce;
    case EaseEnum::EaseOutBounce:
      return engine::Ease::OutBounce;
    case EaseEnum::EaseInOutBounce:
      return engine::Ease::InOutBounce;
    case EaseEnum::EaseInBack:
      return engine::Ease::InBack;
    case EaseEnum::EaseOutBack:
      return engine::Ease::OutBack;
    case EaseEnum::EaseInOutBack:
      return engine::Ease::InOutBack;
    case EaseEnum::EaseInElastic:
      return engine::Ease::InElastic;
    case EaseEnum::EaseOutElastic:
      return engine::Ease::OutElastic;
    case EaseEnum::EaseInOutElastic:
      return engine::Ease::InOutElastic;
    // Both leave the switch for the Linear return below, as does a stored number that matches no
    // enumerator. Spring has no engine ease here and is handled by Evaluate before this is called.
    case EaseEnum::Linear:
    case EaseEnum::Spring:
      break;
  }
  return engine::Ease::Linear;
}

/// A damped oscillation about 1: it starts at 0, overshoots early and settles exactly at 1.
float SpringFraction(float t) {
  // Falls from 1 at the start to 0 at the end, which is what makes the result land on 1 whatever
  // the cosine is.
  float damping = (1.0f - t) * (1.0f - t);
  // The cosine makes one and a half turns. At t = 0 the result is 1 - 1 * 1 = 0; at t = 1/3 it is
  // 1 + 4/9, about 1.44; at t = 2/3 it is 1 - 1/9, about 0.89; at t = 1 the damping is 0 and it is
  // 1.
  return 1.0f - damping * std::cos(3.0f * std::numbers::pi_v<float> * t);
}

}  // namespace

float Evaluate(EaseEnum ease, float t) {
  // Needed before the spring above all: its damping grows again past 1, so an unclamped t of 2
  // would give 1 - 1 * 1 = 0 and throw the object back to its start.
  t = engine::Mathf::Clamp01(t);
  // Has to come before the engine lookup, which would turn Spring into Linear.
  if (ease == EaseEnum::Spring) return SpringFraction(t);
  return engine::Evaluate(EngineEase(ease), t);
}

}  // namespace tovan
