// RxDelay and RxPlaySound: timed slots of an animator sequence. They move nothing; they wait their in and out times,
// play the shared in and out sounds (also while their object is inactive) and publish the after-in callback.
// RxPlaySound also plays a sound a number of times at the end of its in time.
#pragma once

#include "animation/base/BaseRxAnimator.h"

namespace tovan {

class RxDelay : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxDelay, BaseRxAnimator)

  /// Scaled seconds of the In and of the Out.
  float inTime = 0.0f;
  float outTime = 0.0f;

  bool HasIn() const override { return inTime > 0.0f; }
  bool HasOut() const override { return outTime > 0.0f; }
  engine::Routine ThisDoAnimate_In() override;
  engine::Routine ThisDoAnimate_Out() override;
  engine::Routine ThisDoAnimate_InThenOut() override;
};

/// The same slot with a sound of its own.
class RxPlaySound : public RxDelay {
 public:
  TOVAN_TYPE(RxPlaySound, RxDelay)

  /// The sound key played at the end of the in time.
  int sound = 0;
  /// How many times it plays (once for 1 or less), `interval` scaled seconds apart.
  int repeat = 1;
  float interval = 0.25f;

  engine::Routine ThisDoAnimate_In() override;

 private:
  engine::Routine PlayRepeated() const;
};

/// The timed slot both share. `inTime` and `outTime` in scaled seconds; `middle` runs at the end of the in time.
namespace TimedSlot {

/// The in and out sounds straight through the audio manager: also while the object is inactive.
void PlayInSound(const BaseRxAnimator& animator);
void PlayOutSound(const BaseRxAnimator& animator);
engine::Routine In(BaseRxAnimator& animator, float inTime, engine::Routine middle);
engine::Routine Out(BaseRxAnimator& animator, float outTime);

}  // namespace TimedSlot

}  // namespace tovan
