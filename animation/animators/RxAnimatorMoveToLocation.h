// RxAnimatorMoveToLocation: flies its object to the screen anchor of a LocationEnum (the gold, gem or star counter
// of the topmost popup or the screen) along a curve, on game time.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/math/AnimationCurve.h"
#include "widgets/screen/LocationEnum.h"

namespace tovan {

class RxAnimatorMoveToLocation : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorMoveToLocation, BaseRxAnimator)

  LocationEnum locationEnum = LocationEnum::Gold;
  /// Seconds of game time between finding the anchor and the flight.
  float delay = 1.0f;
  /// Seconds of the flight.
  float timeTween = 1.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  /// Without an anchor nothing moves. The anchor's place is read once, when the flight starts.
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

}  // namespace tovan
