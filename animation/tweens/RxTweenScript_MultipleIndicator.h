// RxTweenScript_MultipleIndicator: a sweep used as a reward-multiplier pointer: ranges of its compare value (the
// last blend) map to multiples.
#pragma once

#include <vector>

#include "animation/tweens/RxTweenScript.h"

namespace tovan {

/// The multiple shown while the compare value lies in [from, to].
struct MultipleArrow {
  int multiple = 0;
  float from = 0.0f;
  float to = 0.0f;
};

class RxTweenScript_MultipleIndicator : public RxTweenScript {
 public:
  TOVAN_TYPE(RxTweenScript_MultipleIndicator, RxTweenScript)

  std::vector<MultipleArrow> data;

  virtual float CompareValue() const { return lastT; }
  /// The multiple of the first range holding CompareValue, and its position; 0 and 0 when none does.
  virtual int GetMultiple(int& index) const {
    const float value = CompareValue();
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (data[i].from <= value && value <= data[i].to) {
        index = static_cast<int>(i);
        return data[i].multiple;
      }
    }
    index = 0;
    return 0;
  }
  virtual int GetMultiple() const {
    int index = 0;
    return GetMultiple(index);
  }
};

}  // namespace tovan
