// RxShinny: the sweep.
#include "animation/animators/RxShinny.h"

#include "animation/animators/IdleClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/ShineEffect.h"
#include "platform/math/Mathf.h"

namespace tovan {

void RxShinny::Reset() {
  if (!shinyEffect) shinyEffect = gameObject()->GetComponent<engine::ui::ShineEffect>();
}

engine::Routine RxShinny::Sweep() {
  co_await engine::WaitForSeconds{delay};
  float t = 0.0f;
  while (true) {
    t += engine::Time::deltaTime();
    co_await engine::NextFrame{};
    // A sweep of no length wraps every frame instead of dividing by zero; the pause still lasts at least a frame.
    if (IdleClock::Wrap(t, time)) co_await engine::WaitForSeconds{delay};
    if (!shinyEffect) continue;
    shinyEffect->location = engine::Mathf::Clamp01(curve.Evaluate(IdleClock::Phase(t, time)));
    shinyEffect->SetVerticesDirty();
  }
}

}  // namespace tovan
