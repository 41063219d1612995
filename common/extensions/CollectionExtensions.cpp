// CollectionExtensions: repeating level lists.
#include "common/extensions/CollectionExtensions.h"

#include <cstdint>

#include "common/math/ClampToInt.h"

namespace tovan::TovanExtensions {

int GetRepeatValue(std::span<const int> arr) {
  if (arr.empty()) return 0;
  if (arr.size() == 1) return arr[0];
  // Widened to 64 bits so the subtraction can't overflow; {10, 20, 35} gives 15.
  return ClampToInt(static_cast<std::int64_t>(arr.back()) - arr[arr.size() - 2]);
}

bool IsListContains(std::span<const int> listValue, int compareValue, bool loopLastValue) {
  for (int value : listValue) {
    if (value == compareValue) return true;
  }
  if (!loopLastValue || listValue.empty()) return false;
  const int last = listValue.back();
  if (compareValue <= last) return false;
  const std::int64_t step = GetRepeatValue(listValue);
  // A repeated last level, as in {5, 5}, has step 0, which would make the remainder below a
  // division by zero.
  if (step == 0) return false;
  // With {10, 20, 35}, 65 is 30 past the end and matches step 15; 60 is 25 past and doesn't.
  return (static_cast<std::int64_t>(compareValue) - last) % step == 0;
}

}  // namespace tovan::TovanExtensions
