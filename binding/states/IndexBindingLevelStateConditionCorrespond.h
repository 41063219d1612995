// IndexBindingLevelStateConditionCorrespond: the int binding member that finds the first of its conditions a state
// meets and routes that condition's position on, as a level button picks its locked, current or done look.
#pragma once

#include <vector>

#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

enum class StateCompareType { HasKey = 0, Exact = 1 };

struct LevelStatePair {
  StateCompareType compareType = StateCompareType::HasKey;
  /// A flag mask for HasKey, a value for Exact.
  int active = 0;
  /// A value holding any of these bits never matches.
  int except = 0;

  /// An out-of-range error for a compare type outside the list.
  bool Matches(int v) const;
};

class IndexBindingLevelStateConditionCorrespond : public IndexBindingScript {
 public:
  TOVAN_TYPE(IndexBindingLevelStateConditionCorrespond, IndexBindingScript)

  /// Receive the position of the first matching condition.
  IndexBindingList correspondBindings;
  /// Receive it as their index 2.
  IndexBindingList correspondSetIndex2;
  int defaultNotFound = 0;
  int defaultNotFoundIndex2 = 0;
  std::vector<LevelStatePair> conditions;
  /// This object is active exactly when condition 0 matches.
  bool activeIfCondition0 = false;
  /// The last value received.
  int state = 0;
  /// Developer aids.
  int testState = 0;
  bool testInvokeState = false;

  void OnValueChanged(int computedValue) override;
  /// Developer aid: the search on testState with the HasKey test, logged and pushed like a match.
  void TestState();

 private:
  void Correspond(int index, int index2);
};

}  // namespace tovan
