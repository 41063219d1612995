// RotateScript and its kin: the per-frame turns.
#include "animation/effects/RotateScript.h"

#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"

namespace tovan {

void AddLocalEuler(engine::Transform& target, engine::Vector3 degrees) {
  target.SetLocalEulerAngles(target.localEulerAngles() + degrees);
}

void RotateScript::Start() {
  _transform = engine::Ref<engine::Transform>(transform());
  // Start runs once, after the first OnEnable, so later enables carry on from the current angle.
  _transform->SetLocalRotation(engine::Quaternion::identity());
}

void RotateScript::OnEnable() {
  _transform = engine::Ref<engine::Transform>(transform());
  _t = delayStartTime;
}

void RotateScript::Update() {
  // The frame that uses up the delay does not turn: a delay of 0.1 s at 0.06 s a frame waits two
  // frames and turns on the third.
  if (_t > 0.0f) {
    _t -= engine::Time::deltaTime();
    return;
  }
  AddLocalEuler(*_transform, rotateVector * engine::Time::deltaTime());
}

void RotateScriptUnscaledTime::Update() {
  AddLocalEuler(*_transform, rotateVector * engine::Time::unscaledDeltaTime());
}

}  // namespace tovan
