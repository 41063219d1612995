// RxRandomAnimationIdle: keeps a character's state machine lively by firing its triggers one after another, each
// after a random wait of game time, chosen at random, in order, or among the entries the current one names.
#pragma once

#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "model/ValueRecords.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Animator.h"

namespace tovan {

class RxRandomAnimationIdle : public BaseRxAnimationIdle {
 public:
  TOVAN_TYPE(RxRandomAnimationIdle, BaseRxAnimationIdle)

  /// RandomIndex: any entry; Sequence: the next one; RandomByFlag: one of the entries whose bits the current
  /// entry's valueInt sets (bit k names entry k).
  enum class RandomType : int { RandomIndex = 0, Sequence = 1, RandomByFlag = 2 };

  engine::Ref<engine::Animator> animator;
  /// valueStr: the trigger; valueInt: the candidate next entries (RandomByFlag); value1..value2: the wait before it.
  std::vector<StringIntFloatFloat> triggers;
  RandomType randomType = RandomType::RandomIndex;

  engine::Routine ThisDoAnimate_In() override;

 private:
  /// The entry after `current`; an unknown type, or a flag set naming no entry or one past the list, is an
  /// out-of-range error that ends the phase.
  int Next(int current) const;
};

}  // namespace tovan
