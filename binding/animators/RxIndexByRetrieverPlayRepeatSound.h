// RxIndexByRetrieverPlayRepeatSound: plays one sound per unit of a bound integer (plus `add`), each entry of `sound`
// in turn, never more than there are entries.
#pragma once

#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "binding/sources/BaseIndexPropertySourceRetriever.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"

namespace tovan {

class RxIndexByRetrieverPlayRepeatSound : public BaseRxAnimatorInOnly {
 public:
  TOVAN_TYPE(RxIndexByRetrieverPlayRepeatSound, BaseRxAnimatorInOnly)

  engine::Ref<BaseIndexPropertySourceRetriever> retriever;
  /// Real seconds before the value is read.
  float startDelay = 0.0f;
  /// Per entry: the sound key and the seconds that belong to it.
  std::vector<IntFloat> sound;
  int add = 0;

  engine::Routine ThisDoAnimate_In() override;

  /// How many entries a run plays for the bound `value`.
  int Count(int value) const;
};

}  // namespace tovan
