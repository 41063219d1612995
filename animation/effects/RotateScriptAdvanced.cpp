// RotateScriptAdvanced: the per-frame turn and scale.
#include "animation/effects/RotateScriptAdvanced.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace tovan {

void RotateScriptAdvanced::Start() {
  _spacePivot = worldPivote ? engine::Space::World : engine::Space::Self;
  _startTime = engine::Time::time();
}

float RotateScriptAdvanced::CurvePhase() const {
  // A period of 0 would divide by zero; it passes whole each frame, so the curves stay at their start.
  if (!(timeCurve > 0.0f)) return 0.0f;
  return std::fmod(engine::Time::time() - _startTime, timeCurve) / timeCurve;
}

void RotateScriptAdvanced::Update() {
  float a = speedMultiplier * engine::Time::deltaTime() * 60.0f;
  if (useCurve) {
    const float p = CurvePhase();
    a *= curve.Evaluate(p);
    if (scale) {
      const float s = scaleCurve.Evaluate(p);
      transform()->SetLocalScale({s, s, s});
    }
  }
  transform()->Rotate({a * xForceDirection, a * yForceDirection, a * zForceDirection}, _spacePivot);
}

}  // namespace tovan
