// BaseRxPingPong and its three kinds: swing the local position, rotation angles or scale of their object back and
// forth between two values along a curve, computed each frame; a swing may start part-way through a half-cycle,
// runs for ever or for a number of half-cycles, and ends at the pose it started from.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace tovan {

class BaseRxPingPong : public BaseRxAnimator {
 public:
  TOVAN_TYPE(BaseRxPingPong, BaseRxAnimator)

  /// Half-cycles to play; a negative value plays for ever.
  int times = -1;
  /// Seconds of one half-cycle; 0 or less only writes the start pose.
  float duration = 0.2f;
  /// Where in a half-cycle the swing starts and ends, as a fraction of `duration`.
  float startT = 0.0f;
  engine::Vector3 fromValue;
  engine::Vector3 toValue;
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  bool HasIn() const override { return true; }
  bool HasOut() const override { return true; }
  /// The base's reset, then the start pose.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }

  /// The pose at blend `v`, from `fromValue` toward `toValue` (or back when not `forward`).
  engine::Vector3 Pose(bool forward, float v) const;

 protected:
  /// Writes the swung property.
  virtual void Write(engine::Vector3 value) = 0;

 private:
  void WriteAt(bool forward, float t);
};

class RxPingPongMove : public BaseRxPingPong {
 public:
  TOVAN_TYPE(RxPingPongMove, BaseRxPingPong)

 protected:
  void Write(engine::Vector3 value) override;
};

class RxPingPongRotate : public BaseRxPingPong {
 public:
  TOVAN_TYPE(RxPingPongRotate, BaseRxPingPong)

 protected:
  void Write(engine::Vector3 value) override;
};

class RxPingPongScale : public BaseRxPingPong {
 public:
  TOVAN_TYPE(RxPingPongScale, BaseRxPingPong)

 protected:
  void Write(engine::Vector3 value) override;
};

}  // namespace tovan
