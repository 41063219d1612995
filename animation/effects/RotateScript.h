// RotateScript and its kin: self-running spinners for decoration (loading wheels, rays behind rewards). They start
// when enabled and turn their object every frame, on game time (after an optional delay) or on real time.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace tovan {

/// Turns on game time after `delayStartTime` seconds of game time from each enable.
class RotateScript : public engine::Behaviour {
 public:
  TOVAN_TYPE(RotateScript, engine::Behaviour)

  engine::Ref<engine::Transform> _transform;
  /// Not read.
  int abc = 0;
  /// Degrees per second, added to the local Euler angles.
  engine::Vector3 rotateVector{0.0f, 0.0f, 120.0f};
  float delayStartTime = 0.0f;
  /// Seconds of the delay still to wait.
  float _t = 0.0f;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
};

/// Turns on real time, so it keeps turning while the game is paused.
class RotateScriptUnscaledTime : public engine::Behaviour {
 public:
  TOVAN_TYPE(RotateScriptUnscaledTime, engine::Behaviour)

  engine::Ref<engine::Transform> _transform;
  /// Not read.
  int abc = 0;
  engine::Vector3 rotateVector{0.0f, 0.0f, 120.0f};

 protected:
  void Start() override { _transform = engine::Ref<engine::Transform>(transform()); }
  void OnEnable() override { _transform = engine::Ref<engine::Transform>(transform()); }
  void Update() override;
};

/// The same spinner under the name the smooth loading wheels use.
class RotateScriptSmooth : public RotateScriptUnscaledTime {
 public:
  TOVAN_TYPE(RotateScriptSmooth, RotateScriptUnscaledTime)
};

/// Adds `degrees` to the local Euler angles of `target`.
void AddLocalEuler(engine::Transform& target, engine::Vector3 degrees);

}  // namespace tovan
