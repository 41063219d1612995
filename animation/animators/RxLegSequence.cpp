// RxLegSequence: the leg walk.
#include "animation/animators/RxLegSequence.h"

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tovan {

namespace {

/// Entry `i` of a per-leg list; a list too short for its elements is an out-of-range error that ends the walk.
float LegValue(const std::vector<float>& values, int i, const char* name) {
  if (i >= static_cast<int>(values.size())) {
    throw std::out_of_range(std::string("leg ") + std::to_string(i) + " has no " + name + " (" +
                            std::to_string(values.size()) + " given)");
  }
  return values[static_cast<std::size_t>(i)];
}

}  // namespace

void RxLegSequence::StopAnim() {
  _stop = true;
  tween::Kill(transform());
  BaseRxAnimatorInOnly::StopAnim();
}

engine::Routine RxLegSequence::ThisDoAnimate_In() {
  const int n = ElementCount();
  if (n == 0) throw std::out_of_range(name() + " has no elements to walk through");
  _stop = false;
  SetElement(0);
  const float before = settings.DelayBeforeIn();
  if (before > 0.0f || AlwaysWaitsStartDelay()) co_await engine::WaitForSeconds{before};
  for (int c = 0; gameObject()->activeInHierarchy() && !_stop;) {
    for (const auto& action : actionEach) {
      if (action) action->StartAction();
    }
    const float seconds = LegValue(timeEach, c, "timeEach");
    // A leg of 0 s completes a tween step later and a pause of 0 lasts a frame: a lap of zero times takes frames.
    tween::Tween leg = TweenTo((c + 1) % n, seconds);
    co_await (useCurve ? leg.SetEase(curve) : leg.SetEase(ease)).WaitForCompletion();
    co_await engine::WaitForSeconds{LegValue(delayEach, c, "delayEach")};
    c = (c + 1) % n;
    if (c == 0 && !Loops()) break;
  }
}

}  // namespace tovan
