// RotateScriptAdvanced: a spinner with a force per axis, about its own or the world's axes, whose speed (and
// optionally scale) follows a curve that repeats every `timeCurve` seconds.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

class RotateScriptAdvanced : public engine::Behaviour {
 public:
  TOVAN_TYPE(RotateScriptAdvanced, engine::Behaviour)

  /// Degrees per 1/60 s about each axis.
  float xForceDirection = 0.0f;
  float yForceDirection = 0.0f;
  float zForceDirection = 0.0f;
  float speedMultiplier = 1.0f;
  /// Turn about the world's axes instead of the object's own.
  bool worldPivote = false;
  engine::Space _spacePivot = engine::Space::Self;
  bool useCurve = false;
  /// Seconds of one pass of the curves; 0 or less makes every frame a whole pass.
  float timeCurve = 0.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  bool scale = false;
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

 protected:
  void Start() override;
  void Update() override;

 private:
  /// Where in the curves' pass the game time since start stands, 0..1.
  float CurvePhase() const;

  float _startTime = 0.0f;
};

}  // namespace tovan
