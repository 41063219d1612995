// RxSkeletonPlay, RxSkeletonPlay2, RxSkeletonRandomIdleMix: animators that carry the settings of a skeletal-animation
// runtime this build does not have. They play nothing: each phase waits one frame and ends.
#pragma once

#include <string>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/effects/BindSortingOrder.h"

namespace tovan {

/// One step for a skeletal-animation runtime; data only.
struct SkeletonSequence {
  int track = 0;
  std::string animationName;
  bool loop = false;
  bool wait = false;
  /// Seconds.
  float delayAfter = 0.0f;
};

/// No In and no Out; every phase lasts a frame.
class RxSkeletonPlay2 : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxSkeletonPlay2, BaseRxAnimator)

  std::vector<SkeletonSequence> skeletonSequences;

  bool HasIn() const override { return false; }
  bool HasOut() const override { return false; }
  engine::Routine ThisDoAnimate_In() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return OneFrameRoutine(); }

 protected:
  /// Reports once, at registration, that the scene asks this object for a skeletal animation it cannot play.
  void LogNothingPlayed();
};

/// Meant to play its sequences; without the runtime it behaves as RxSkeletonPlay2 and says so once.
class RxSkeletonPlay : public RxSkeletonPlay2 {
 public:
  TOVAN_TYPE(RxSkeletonPlay, RxSkeletonPlay2)

 protected:
  void Register() override;
};

/// Meant to mix random idles; without the runtime it behaves as RxSkeletonPlay2 and says so once.
class RxSkeletonRandomIdleMix : public RxSkeletonPlay2 {
 public:
  TOVAN_TYPE(RxSkeletonRandomIdleMix, RxSkeletonPlay2)

  /// Keys and animation names.
  std::vector<IntString> randoms;

 protected:
  void Register() override;
};

}  // namespace tovan
