// RxShinny: sweeps the light band of a shine effect across a graphic again and again, pausing before each sweep,
// on game time; In, Out and In-then-Out all run the same endless sweep.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/math/AnimationCurve.h"

namespace engine::ui {
class ShineEffect;
}

namespace tovan {

class RxShinny : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxShinny, BaseRxAnimator)

  /// Seconds of one sweep; 0 or less puts the band at the curve's end once per pause.
  float time = 1.0f;
  /// The band's place (clamped to 0..1) over the sweep's fraction.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  /// Seconds of game time before the first sweep and between sweeps.
  float delay = 0.0f;
  engine::Ref<engine::ui::ShineEffect> shinyEffect;

  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_In() override { return Sweep(); }
  engine::Routine ThisDoAnimate_Out() override { return Sweep(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return Sweep(); }

  /// The editor's first set-up: an empty shinyEffect takes the shine effect of this object.
  void Reset();

 private:
  engine::Routine Sweep();
};

}  // namespace tovan
