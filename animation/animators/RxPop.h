// RxPop: bounces its local scale along a curve (by default a double bump that ends where it starts), optionally
// again and again after random pauses. It refuses a new In while a pop runs, and a disable puts it back at rest.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RxPop : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxPop, BaseRxAnimator)

  struct Loop {
    bool active = false;
    /// Seconds of game time between pops, drawn uniformly from this range before each repeat.
    float delayLoopRandomFrom = 1.0f;
    float delayLoopRandomTo = 1.0f;
  };

  /// The local scale at curve values 0 and 1.
  engine::Vector3 scaleFrom{1.0f, 1.0f, 1.0f};
  engine::Vector3 scaleTo{1.1f, 1.1f, 1.1f};
  /// Seconds of game time of one pop.
  float duration = 1.0f;
  Loop loop;
  engine::AnimationCurve curve = DefaultCurve();
  /// Seconds into the current pop.
  float _t = 0.0f;

  /// Up at 0.25 and 0.75, down at 0, 0.5 and 1, with flat tangents.
  static engine::AnimationCurve DefaultCurve();

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// Ignored while a pop runs.
  void Animator_In() override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

 protected:
  void OnDisable() override;
};

}  // namespace tovan
