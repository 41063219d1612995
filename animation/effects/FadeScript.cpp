// FadeScript: the pulse routine, stopped by a disable.
#include "animation/effects/FadeScript.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tovan {

void FadeScript::OnEnable() {
  if (!img) return;
  img->SetAlpha(0.0f);
  StartCoroutine(Pulse());
}

// The colour is read once at the start, so a tint set on the image later is overwritten by the
// next pulse frame.
engine::Routine FadeScript::Pulse() {
  engine::Color color = img->color();
  co_await engine::WaitForSecondsRealtime{delay};
  if (!(time > 0.0f)) co_return;
  float t = 0.0f;
  bool forward = true;
  while (img) {
    t += engine::Time::deltaTime();
    if (t >= time) {
      // The overshoot carries into the next pass: with `time` 1, t = 1.04 becomes 0.04, and the
      // backward pass begins at k = 0.96.
      t -= time;
      const float pause = forward ? delayEach.x : delayEach.y;
      forward = !forward;
      co_await engine::WaitForSecondsRealtime{pause};
    }
    const float k = engine::Mathf::Clamp01(forward ? t / time : 1.0f - t / time);
    color.a = fromTo.x + (fromTo.y - fromTo.x) * k;
    img->SetColor(color);
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
