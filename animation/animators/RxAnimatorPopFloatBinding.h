// RxAnimatorPopFloatBinding: drives a float from 0 up to 1, holds, and back down to 0, showing it on progress
// displays (a bar that flashes full and empties). A pop in progress ignores StartAction.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/BindingReactiveProperty.h"
#include "animation/bindable/ProgressScript.h"

namespace tovan {

class RxAnimatorPopFloatBinding : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxAnimatorPopFloatBinding, BaseRxAnimator)

  /// The value; its own progress displays follow it once registered.
  FloatBindingReactiveProperty property;
  ProgressList progressScripts;
  /// Units per second of game time, up and down.
  float speed = 1.0f;
  /// Seconds of game time held at the top.
  float delayAfter = 1.0f;

  using BaseActionScript::StartAction;
  /// Pops unless a pop runs.
  void StartAction() override;
  bool HasOut() const override { return true; }
  bool HasIn() const override { return true; }
  /// Stops a running pop and puts the value back to 0.
  void ResetAnimation(bool setActive) override;
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
  /// The value to every display of progressScripts.
  void OnChanged();

 protected:
  void Register() override;

 private:
  bool _isTweening = false;
  bool _reverse = false;
};

}  // namespace tovan
