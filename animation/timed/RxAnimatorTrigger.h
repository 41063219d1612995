// RxAnimatorTrigger: fires named triggers of an animation state machine and waits for them, on game time. It has
// an In exactly when `keyIn` is empty and an Out exactly when `keyOut` is empty (kept as scenes expect: with the
// default keys the object is not hidden at registration), and it fires the triggers either way.
#pragma once

#include <string>

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Animator.h"

namespace tovan {

class RxAnimatorTrigger : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorTrigger, BaseRxAnimator)

  engine::Ref<engine::Animator> animator;
  std::string keyIn = "moveIn";
  std::string keyOut = "moveOut";
  /// Scaled seconds waited after each trigger, and before it.
  float timeOut = 0.5f;
  float timeIn = 0.5f;
  float delayIn = 0.0f;
  float delayOut = 0.0f;

  bool HasIn() const override { return keyIn.empty(); }
  bool HasOut() const override { return keyOut.empty(); }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;

 private:
  engine::Routine Fire(float delay, const std::string& key, float after);
};

}  // namespace tovan
