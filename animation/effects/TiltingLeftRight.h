// TiltingLeftRight: a reaction for objects hit sideways: it tips about an edge to the left or the right, then back.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Routine.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class TiltingLeftRight : public BaseFrameworkView {
 public:
  TOVAN_TYPE(TiltingLeftRight, BaseFrameworkView)

  /// Distance from the object to either edge.
  float sizeDistance = 0.5f;
  /// Degrees.
  float rotateAngle = 20.0f;
  engine::Vector3 axisVector{0, 0, 1};
  /// Seconds of game time of each half.
  float time = 1.0f;
  /// Not read.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Not read.
  int testHit = 0;

  /// Restarts the reaction: false tips over the left edge, true over the right one.
  void Hit(bool leftOrRight);
  /// Test poses from the origin: the left and the right tip.
  void LogCustom() override;
  void LogCustomInt(int value) override;

 protected:
  engine::Routine OnHit(bool leftOrRight);

 private:
  rx::Disposable _disposable;
};

}  // namespace tovan
