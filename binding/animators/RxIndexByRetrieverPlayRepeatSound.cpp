// RxIndexByRetrieverPlayRepeatSound: the count is read once, after the start delay.
#include "binding/animators/RxIndexByRetrieverPlayRepeatSound.h"

#include <algorithm>
#include <cstdint>

#include "common/extensions/TimedRoutineUtilities.h"

namespace tovan {

int RxIndexByRetrieverPlayRepeatSound::Count(int value) const {
  // Summed wide: a bound value at the edge of int plus `add` must not overflow.
  const std::int64_t wanted = std::int64_t{value} + add;
  return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, static_cast<std::int64_t>(sound.size())));
}

engine::Routine RxIndexByRetrieverPlayRepeatSound::ThisDoAnimate_In() {
  if (startDelay > 0.0f) co_await TimedRoutineUtilities::WaitForRealTime(startDelay);
  rx::IntReactiveProperty* bound = retriever ? retriever->GetProperty() : nullptr;
  const int count = Count(bound ? bound->Value() : 0);
  for (int j = 0; j < count; ++j) {
    const IntFloat entry = sound[static_cast<size_t>(j)];
    entry.PlaySound();
    co_await TimedRoutineUtilities::WaitForRealTime(entry.value2);
  }
}

}  // namespace tovan
