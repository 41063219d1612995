// RxProgressScriptHandler: runs its progress displays from 0 to 1 along a curve when played in; it moves nothing
// itself.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ProgressScript.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

class RxProgressScriptHandler : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxProgressScriptHandler, BaseRxAnimator)

  ProgressList progresses;
  /// Scaled seconds of the run.
  float time = 1.0f;
  /// Maps elapsed / `time` to the value fed, unclamped.
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  bool HasIn() const override { return true; }
  bool HasOut() const override { return true; }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override;

 private:
  /// The run up to its last value; the displays keep it.
  engine::Routine Run();
};

}  // namespace tovan
