// IndexBindingLevelStateConditionCorrespond: the condition search.
#include "binding/states/IndexBindingLevelStateConditionCorrespond.h"

#include <stdexcept>
#include <string>

#include "common/extensions/TimingExtensions.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// HasKey needs just one shared bit, not the whole mask: with active 6 and except 8, the value 2
// matches (2 & 6 is 2), while 10 passes the first test and is then refused by its bit 8. Under
// HasKey an active of 0 matches nothing.
bool LevelStatePair::Matches(int v) const {
  bool test = false;
  switch (compareType) {
    case StateCompareType::Exact:
      test = v == active;
      break;
    case StateCompareType::HasKey:
      test = (v & active) != 0;
      break;
    default:
      throw std::out_of_range("compareType " + std::to_string(static_cast<int>(compareType)));
  }
  return test && (v & except) == 0;
}

void IndexBindingLevelStateConditionCorrespond::OnValueChanged(int computedValue) {
  state = computedValue;
  IndexBindingScript::OnValueChanged(computedValue);
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const bool match = conditions[i].Matches(computedValue);
    // Set inside the loop, before the return, so a failed condition 0 switches the object off even
    // when a later condition matches. An empty list leaves the active flag alone.
    if (i == 0 && activeIfCondition0) gameObject()->SetActive(match);
    if (match) {
      Correspond(static_cast<int>(i), static_cast<int>(i));
      return;
    }
  }
  // A match sends one position to both groups, whereas the two defaults can differ.
  Correspond(defaultNotFound, defaultNotFoundIndex2);
}

// Neither `state` nor the active flag is touched, and a search without a match pushes no defaults.
void IndexBindingLevelStateConditionCorrespond::TestState() {
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    // A copy, so that forcing HasKey does not alter the configured condition.
    LevelStatePair test = conditions[i];
    test.compareType = StateCompareType::HasKey;
    if (test.Matches(testState)) {
      engine::Debug::Log("index" + std::to_string(i), this);
      Correspond(static_cast<int>(i), static_cast<int>(i));
      return;
    }
  }
  engine::Debug::Log("not found", this);
}

void IndexBindingLevelStateConditionCorrespond::Correspond(int index, int index2) {
  TovanExtensions::OnChanged(correspondBindings, index);
  for (const auto& binding : correspondSetIndex2) {
    if (binding) binding->SetIndex2(index2);
  }
}

}  // namespace tovan
