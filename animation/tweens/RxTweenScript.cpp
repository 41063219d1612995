// RxTweenScript: the blend and the sweep.
#include "animation/tweens/RxTweenScript.h"

#include <stdexcept>
#include <string>

#include "animation/animators/IdleClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Mathf.h"

namespace tovan {

void RxTweenScript::Tween() {
  BaseTweenScript::Tween();
  // Sets the starting pose at once, so the object already holds it during the delay. In reverse
  // the fraction is mirrored: `fromT` 0.25 gives 0.75.
  ApplyT(reverse ? 1.0f - fromT : fromT);
  StartCoroutine(Sweep());
}

void RxTweenScript::ApplyT(float t) {
  lastT = t;
  // Only the blend is clamped; `lastT` keeps the raw fraction. A curve value of 1.2 therefore
  // stops at `to2`.
  const engine::Vector3 value = to1 + (to2 - to1) * engine::Mathf::Clamp01(t);
  switch (type) {
    case Type::LocalPosition:
      transform()->SetLocalPosition(value);
      return;
    case Type::LocalEuler:
      transform()->SetLocalEulerAngles(value);
      return;
    case Type::LocalScale:
      transform()->SetLocalScale(value);
      return;
    case Type::AnchoredPosition:
      if (rectTransform) rectTransform->SetAnchoredPosition({value.x, value.y});
      return;
  }
  // Reached only when `type` holds a number outside the four cases, since each of them returns.
  throw std::out_of_range("RxTweenScript.type " + std::to_string(static_cast<int>(type)));
}

engine::Routine RxTweenScript::Sweep() {
  // Turns the fraction into seconds: `fromT` 0.25 with `time` 2 starts at 0.5.
  float tau = fromT * time;
  bool forward = !reverse;
  co_await engine::WaitForSeconds{delay};
  while (true) {
    // A wrap flips the direction, so the value runs back along the same curve instead of jumping
    // to the start. The loop has no end of its own.
    if (IdleClock::Wrap(tau, time)) forward = !forward;
    const float p = IdleClock::Phase(tau, time);
    ApplyT(moveCurve.Evaluate(forward ? p : 1.0f - p));
    co_await engine::NextFrame{};
    tau += engine::Time::deltaTime();
  }
}

}  // namespace tovan
