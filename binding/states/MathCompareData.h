// MathCompareData and MathOperator: how a state binding turns a value into a number to compare and compares it with
// a fixed, retrieved or unlock-level value.
#pragma once

#include "model/BuiltInEnumType.h"
#include "platform/engine/Ref.h"

namespace tovan {

class IntValueRetriever;

enum class MathEquality {
  Equal = 0,
  Diff = 1,
  Smaller = 2,
  SmallerOrEqual = 3,
  Greater = 4,
  GreaterOrEqual = 5,
  Percent = 6
};

enum class MathOperator { None = 0, Add = 1, Multiple = 2, Divide = 3, Mode = 4, Ceil = 5, Floor = 6 };

/// v operated with `value`; a zero divisor gives 0 (Divide, Ceil, Floor) or v (Mode), and Multiple wraps as 32-bit
/// ints do. An operator outside the list is an out-of-range error.
int Operate(MathOperator op, int v, int value);

struct MathCompareData {
  MathEquality mathEquality = MathEquality::Equal;
  /// Only UnlockConditionEnum has a meaning: `value` names a feature whose unlock level is compared with.
  BuiltInEnumType builtInEnumType = BuiltInEnumType::NONE;
  int value = 0;
  bool compareByEnumValue = true;
  /// When set, its value at index `value` is compared with.
  engine::Ref<IntValueRetriever> retriever;
  /// The percentage threshold of Percent.
  int percent100 = 0;

  /// The retriever's value, the feature's unlock level, or `value`.
  int GetCompareValue() const;
  /// x compared with the compare value; Percent holds when x / c reaches percent100 percent (false, logged, at c 0).
  bool GetResult(int x) const;
  /// Developer aid.
  void LogCompareValue() const;
};

}  // namespace tovan
