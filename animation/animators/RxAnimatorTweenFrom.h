// RxAnimatorTweenFrom: brings its object in from another object's position and scale to its own, along a curve,
// on game time.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"

namespace tovan {

class RxAnimatorTweenFrom : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorTweenFrom, BaseRxAnimator)

  /// The start position (world); without it the object starts where it is.
  engine::Ref<engine::Transform> tweenFromPos;
  /// The start scale (local); without it the object keeps its scale.
  engine::Ref<engine::Transform> tweenFromScale;
  /// Seconds of game time.
  float time = 1.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// Its own place and scale are read at the start of each phase.
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

}  // namespace tovan
