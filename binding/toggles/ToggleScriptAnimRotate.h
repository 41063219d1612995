// ToggleScriptAnimation and ToggleScriptAnimRotate: toggle members that answer each value with an in or an out
// routine, and the one that turns its object between two sets of angles; ToggleScriptTransformConfigData puts the
// object at an on or an off placement.
#pragma once

#include "animation/bindable/ToggleScript.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "widgets/TransformConfigData.h"

namespace tovan {

class ToggleScriptAnimation : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptAnimation, ToggleScript)
  int abc123 = 0;

  /// Stops the running routine and starts the in routine for on, the out routine for off.
  void Trigger(bool val) override;
  virtual void CopyFrom() = 0;
  virtual void CopyTo() = 0;

 protected:
  virtual engine::Routine ThisDoAnimate_In() = 0;
  virtual engine::Routine ThisDoAnimate_Out() = 0;

 private:
  engine::Coroutine _disposable;
};

class ToggleScriptAnimRotate : public ToggleScriptAnimation {
 public:
  TOVAN_TYPE(ToggleScriptAnimRotate, ToggleScriptAnimation)
  /// Scaled seconds before the turn.
  float delay = 0.0f;
  float time = 0.5f;
  engine::Vector3 from{0.0f, 0.0f, 0.0f};
  engine::Vector3 to{0.0f, 360.0f, 0.0f};
  bool useCurve = false;
  engine::AnimationCurve curve;

  void CopyFrom() override {}
  void CopyTo() override {}
  void LoadComponent() override {}

 protected:
  engine::Routine ThisDoAnimate_In() override { return Turn(from, to); }
  engine::Routine ThisDoAnimate_Out() override { return Turn(to, from); }

 private:
  engine::Routine Turn(engine::Vector3 start, engine::Vector3 end);
};

class ToggleScriptTransformConfigData : public ToggleScript {
 public:
  TOVAN_TYPE(ToggleScriptTransformConfigData, ToggleScript)
  bool pos = true;
  bool scale = true;
  bool rotate = true;
  TransformConfigData onData;
  TransformConfigData offData;
  void Trigger(bool val) override;
  void LoadComponent() override {}
};

}  // namespace tovan
