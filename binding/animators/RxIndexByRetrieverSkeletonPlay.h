// RxIndexByRetrieverSkeletonPlay: an inert skeletal player (see RxSkeletonPlay2) that carries an integer source and
// alternative step lists as scene data; it reads neither.
#pragma once

#include <vector>

#include "animation/animators/RxSkeletonPlay.h"
#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "platform/engine/Ref.h"

namespace tovan {

struct SkeletonSequenceList {
  std::vector<SkeletonSequence> skeletonSequences;
};

class RxIndexByRetrieverSkeletonPlay : public RxSkeletonPlay2 {
 public:
  TOVAN_TYPE(RxIndexByRetrieverSkeletonPlay, RxSkeletonPlay2)

  engine::Ref<BaseIndexPropertySourceRetriever> retriever;
  std::vector<SkeletonSequenceList> others;
};

}  // namespace tovan
