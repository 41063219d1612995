// CountingAnimator: an animator with an In and no Out that counts how often it is played in and animates nothing,
// for tests of what starts animations.
#pragma once

#include "animation/base/BaseRxAnimator.h"

namespace testkit {

class CountingAnimator : public tovan::BaseRxAnimator {
 public:
  TOVAN_TYPE(CountingAnimator, tovan::BaseRxAnimator)
  int ins = 0;
  void Animator_In() override { ++ins; }
  bool HasOut() const override { return false; }
  bool HasIn() const override { return true; }

 protected:
  engine::Routine ThisDoAnimate_In() override { co_return; }
  engine::Routine ThisDoAnimate_Out() override { co_return; }
  engine::Routine ThisDoAnimate_InThenOut() override { co_return; }
};

}  // namespace testkit
