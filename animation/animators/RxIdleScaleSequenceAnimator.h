// RxIdleScaleSequenceAnimator: while shown, tweens its scale through a list of scales in a cycle (1, 2, ..., last,
// 0, 1, ...) starting from the first, each leg with its own time and curve.
#pragma once

#include <vector>

#include "animation/animators/RxIdleAnimator.h"
#include "animation/base/BaseRxAnimator.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace tovan {

struct ScaleSequenceData {
  /// A local scale.
  engine::Vector3 value{1.0f, 1.0f, 1.0f};
  /// Seconds of the leg to it.
  float time = 1.0f;
  engine::AnimationCurve curve = LinearUnitCurve();
};

class RxIdleScaleSequenceAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxIdleScaleSequenceAnimator, BaseRxAnimator)

  /// Seconds of game time the Out waits before it stops the cycle.
  float waitToOut = 0.0f;
  std::vector<ScaleSequenceData> sequences;

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// Stops the cycle; with two or more elements, back to the first scale.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
  /// The detached cycle an In starts.
  engine::Routine DoAnimate_Loop();

 private:
  bool _stop = false;
};

}  // namespace tovan
