// ClampToInt: sums of saved counters are taken in 64 bits and brought back into the int range, since a C++ int
// overflow is undefined where the engines' ints wrap.
#pragma once

#include <cstdint>
#include <limits>

namespace tovan {

/// `value` limited to [INT_MIN, INT_MAX].
constexpr int ClampToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

/// a + b, clamped to the int range.
constexpr int ClampedAdd(int a, int b) { return ClampToInt(static_cast<std::int64_t>(a) + b); }

}  // namespace tovan
