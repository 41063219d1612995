// RxIndexByRetrieverPlayRepeatSound: the count is read once, after the start delay.
#include "animation/timed/RxIndexByRetrieverPlayRepeatSound.h"

#include <algorithm>

#include "common/extensions/TimedRoutineUtilities.h"

namespace tovan {

// Keeps the count within the list, so the loop below can index it unchecked. With three sounds and
// `add` 1, a value of 4 gives 5, cut to 3; a negative sum gives 0 and plays nothing.
int RxIndexByRetrieverPlayRepeatSound::Count(int value) const {
  return std::clamp(value + add, 0, static_cast<int>(sound.size()));
}

engine::Routine RxIndexByRetrieverPlayRepeatSound::ThisDoAnimate_In() {
  if (startDelay > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(startDelay);
  // No retriever, or one without a property, counts as value 0, so `add` alone decides how many
  // sounds play.
  rx::IntReactiveProperty* bound = retriever ? retriever->GetProperty() : nullptr;
  const int count = Count(bound ? bound->Value() : 0);
  for (int j = 0; j < count; ++j) {
    const IntFloat entry = sound[static_cast<size_t>(j)];
    entry.PlaySound();
    // Waited after the last sound too, so the In ends only once that entry's `value2` has passed.
    co_await TimedRoutineUtilities::WaitForRealTime(entry.value2);
  }
}

}  // namespace tovan
