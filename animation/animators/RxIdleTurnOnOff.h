// RxIdleTurnOnOff: blinks its toggles on for `timeOn` and off for `timeOff` seconds of game time, for as long as
// its phase runs.
#pragma once

#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/Ref.h"

namespace tovan {

class ToggleScript;

class RxIdleTurnOnOff : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxIdleTurnOnOff, BaseRxAnimator)

  float timeOn = 1.0f;
  float timeOff = 1.0f;
  std::vector<engine::Ref<ToggleScript>> toggles;

  bool HasOut() const override { return true; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return ThisDoAnimate_In(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return ThisDoAnimate_In(); }
};

}  // namespace tovan
