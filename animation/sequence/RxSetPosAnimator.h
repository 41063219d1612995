// RxSetPosAnimator: an animator that is placed at a given position (plus its adjustment) and then played in; its
// In only shows it.
#pragma once

#include "animation/base/BaseRxAnimator.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RxSetPosAnimator : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxSetPosAnimator, BaseRxAnimator)

  /// Added to every position given.
  engine::Vector3 adjustment;

  /// The world position; returns this animator for a play call.
  BaseRxAnimator* SetPos(float x, float y, float z);
  /// The local position, likewise.
  BaseRxAnimator* SetPosLocal(float x, float y, float z);

  bool HasIn() const override { return true; }
  bool HasOut() const override { return false; }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return OneFrameRoutine(); }
};

}  // namespace tovan
