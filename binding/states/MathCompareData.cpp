// MathCompareData: operations and comparisons of the state bindings.
#include "binding/states/MathCompareData.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "animation/base/IGameValues.h"
#include "binding/sources/IntValueRetriever.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/core/Log.h"

namespace tovan {

namespace {

// Reads the list from the current game values at each call, so the result follows a change of
// setting. A missing controller, a missing list and an index outside the list all throw rather
// than give a level that could unlock something.
int UnlockLevel(int feature) {
  IGameValues* controller = IGameValues::Current();
  const std::vector<int>* levelUnlocks = controller ? controller->LevelUnlocks() : nullptr;
  if (!levelUnlocks)
    throw std::out_of_range("MathCompareData: no current game setting for unlock " + std::to_string(feature));
  const std::vector<int>& unlocks = *levelUnlocks;
  if (feature < 0 || static_cast<std::size_t>(feature) >= unlocks.size())
    throw std::out_of_range("MathCompareData: unlock " + std::to_string(feature) + " of " +
                            std::to_string(unlocks.size()));
  return unlocks[static_cast<std::size_t>(feature)];
}

}  // namespace

int Operate(MathOperator op, int v, int value) {
  switch (op) {
    case MathOperator::None:
      return v;
    // 64-bit, then back to 32 bits as the int wraps: no overflow, INT_MIN / -1 included.
    case MathOperator::Add:
      // For example 2147483647 + 1 comes back as -2147483648.
      return static_cast<int>(std::int64_t{v} + value);
    case MathOperator::Multiple:
      return static_cast<int>(std::int64_t{v} * value);
    case MathOperator::Divide:
      // Truncates towards zero, unlike Floor: -7 by 2 gives -3 here, while Floor gives -4 and Ceil
      // -3. For 7 by 2 the three give 3, 3 and 4.
      return value == 0 ? 0 : static_cast<int>(std::int64_t{v} / value);
    case MathOperator::Mode:
      // The remainder keeps the sign of v: -7 by 3 gives -1, not 2.
      return value == 0 ? v : static_cast<int>(std::int64_t{v} % value);
    case MathOperator::Ceil:
      return value == 0 ? 0 : static_cast<int>(std::ceil(static_cast<float>(v) / static_cast<float>(value)));
    case MathOperator::Floor:
      return value == 0 ? 0 : static_cast<int>(std::floor(static_cast<float>(v) / static_cast<float>(value)));
  }
  // Outside the switch, so it is reached only by a number that is none of the listed operators.
  throw std::out_of_range("mathOperator " + std::to_string(static_cast<int>(op)));
}

int MathCompareData::GetCompareValue() const {
  // A retriever wins over the unlock lookup, and `value` then serves as its index.
  if (retriever) return (*retriever)[value];
  // Both parts are needed: with compareByEnumValue left at true, `value` itself is compared, even
  // for an unlock condition.
  if (builtInEnumType == BuiltInEnumType::UnlockConditionEnum && !compareByEnumValue) return UnlockLevel(value);
  return value;
}

bool MathCompareData::GetResult(int x) const {
  // Fetched before the kind of comparison is looked at, so a failed unlock lookup throws for each
  // of them.
  const int c = GetCompareValue();
  switch (mathEquality) {
    case MathEquality::Equal:
      return x == c;
    case MathEquality::Diff:
      return x != c;
    case MathEquality::Smaller:
      return x < c;
    case MathEquality::SmallerOrEqual:
      return x <= c;
    case MathEquality::Greater:
      return x > c;
    case MathEquality::GreaterOrEqual:
      return x >= c;
    case MathEquality::Percent:
      // Tested before the division below; the outcome is false whatever percent100 is.
      if (c == 0) {
        engine::Debug::LogError("MathCompareData: a percent of a compare value of 0");
        return false;
      }
      // Single precision, as the thresholds in the data were tuned with it: 29 of 100 reaches 29 %.
      return static_cast<int>(static_cast<float>(x) / static_cast<float>(c) * 100.0f) >= percent100;
  }
  throw std::out_of_range("mathEquality " + std::to_string(static_cast<int>(mathEquality)));
}

void MathCompareData::LogCompareValue() const {
  engine::Debug::Log("compare value " + std::to_string(GetCompareValue()));
}

}  // namespace tovan
