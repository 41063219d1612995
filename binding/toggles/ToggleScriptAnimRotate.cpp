// The routine toggles and the placement toggle.
#include "binding/toggles/ToggleScriptAnimRotate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace tovan {

void ToggleScriptAnimation::Trigger(bool val) {
  // Stopped before the active check, so an inactive object ends its old routine and starts none,
  // and two routines started here never drive the object together.
  _disposable.Stop();
  if (isActiveAndEnabled()) _disposable = StartCoroutine(val ? ThisDoAnimate_In() : ThisDoAnimate_Out());
}

engine::Routine ToggleScriptAnimRotate::Turn(engine::Vector3 start, engine::Vector3 end) {
  // Set ahead of the delay, so the object waits at the start angles.
  transform()->SetLocalEulerAngles(start);
  if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
  // A time of 0 skips the loop, and with it the division by `time`.
  for (float t = 0.0f; t < time; t += engine::Time::deltaTime()) {
    const float k = t / time;
    const float e = engine::Mathf::Clamp01(useCurve ? curve.Evaluate(k) : k);
    transform()->SetLocalEulerAngles(start + (end - start) * e);
    co_await engine::NextFrame{};
  }
  // The loop leaves before k reaches 1. With time 0.5 and frames of 0.2 s, a turn from 0 to 360
  // without a curve shows 0, 144 and 288, and this line brings the 360.
  transform()->SetLocalEulerAngles(end);
}

void ToggleScriptTransformConfigData::Trigger(bool val) {
  (val ? onData : offData).Apply(*transform(), pos, scale, rotate);
}

}  // namespace tovan
