// RxSkeletonPlay2 and RxIndexByRetrieverSkeletonPlay: skeletal-animation players. No skeletal runtime exists here,
// so they are inert: every phase completes after one frame, and sequences that wait for them are not held up. The
// step records are carried as scene data.
#pragma once

#include <string>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "platform/engine/Ref.h"

namespace tovan {

/// One skeletal-animation step.
struct SkeletonSequence {
  int track = 0;
  std::string animationName;
  bool loop = false;
  bool wait = false;
  float delayAfter = 0.0f;
};

struct SkeletonSequenceList {
  std::vector<SkeletonSequence> skeletonSequences;
};

class RxSkeletonPlay2 : public BaseRxAnimator {
 public:
  TOVAN_TYPE(RxSkeletonPlay2, BaseRxAnimator)

  std::vector<SkeletonSequence> sequences;

  bool HasIn() const override { return false; }
  bool HasOut() const override { return false; }
  engine::Routine ThisDoAnimate_In() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_Out() override { return OneFrameRoutine(); }
  engine::Routine ThisDoAnimate_InThenOut() override { return OneFrameRoutine(); }
};

/// Carries an integer source and alternative sequence lists; it reads neither.
class RxIndexByRetrieverSkeletonPlay : public RxSkeletonPlay2 {
 public:
  TOVAN_TYPE(RxIndexByRetrieverSkeletonPlay, RxSkeletonPlay2)

  engine::Ref<BaseIndexPropertySourceRetriever> retriever;
  std::vector<SkeletonSequenceList> others;
};

}  // namespace tovan
