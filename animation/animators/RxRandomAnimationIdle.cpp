// RxRandomAnimationIdle: the trigger routine and the choice of the next entry.
#include "animation/animators/RxRandomAnimationIdle.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "common/extensions/SceneObjectExtensions.h"
#include "platform/core/Random.h"

namespace tovan {

// Fires animator triggers in an endless chain that ends only when the list is empty or the choice
// of an entry throws. Each pass picks an entry through Next, waits a random time from that entry's
// range and then sets its trigger. The picked index is carried into the next pass, where the
// sequence and flag modes start from it.
engine::Routine RxRandomAnimationIdle::ThisDoAnimate_In() {
  TovanExtensions::ResetAllAnimatorTriggers(animator.Get());
  // Next runs before the first trigger, so entry 0 counts as already played: a sequence of three
  // fires 1, 2, 0.
  for (int current = 0; !triggers.empty();) {
    current = Next(current);
    const StringIntFloatFloat& entry = triggers[static_cast<std::size_t>(current)];
    // A wait of 0 still lasts a frame, so triggers with no waits do not hold the frame.
    co_await engine::WaitForSeconds{engine::Random::Range(entry.value1, entry.value2)};
    if (animator) animator->SetTrigger(triggers[static_cast<std::size_t>(current)].valueStr);
  }
}

int RxRandomAnimationIdle::Next(int current) const {
  const int count = static_cast<int>(triggers.size());
  switch (randomType) {
    case RandomType::RandomIndex:
      return engine::Random::Range(0, count);
    case RandomType::Sequence:
      return (current + 1) % count;
    case RandomType::RandomByFlag: {
      const unsigned flags = static_cast<unsigned>(triggers[static_cast<std::size_t>(current)].valueInt);
      // Shifting a 32-bit value by 32 or more is undefined, hence the count test; with 32 or more
      // entries every bit names an existing one.
      if (flags == 0 || (count < 32 && (flags >> count) != 0)) {
        throw std::out_of_range("RxRandomAnimationIdle: entry " + std::to_string(current) + " names next entries " +
                                std::to_string(flags) + " outside the " + std::to_string(count) + " triggers");
      }
      // Picks the pick-th set bit, counted from 0. With flags 13 (bits 0, 2 and 3) and pick 1, bit
      // 0 lowers pick to 0, bit 1 is skipped and 2 is returned.
      int pick = engine::Random::Range(0, std::popcount(flags));
      for (int k = 0;; ++k) {
        if ((flags >> k & 1u) != 0 && pick-- == 0) return k;
      }
    }
  }
  throw std::out_of_range("RxRandomAnimationIdle.randomType " + std::to_string(static_cast<int>(randomType)));
}

}  // namespace tovan
