// Truncate: float-to-int conversion toward zero that never overflows, as the engine's rounding conversions do.
#pragma once

#include <cmath>
#include <limits>

namespace tovan {

/// Drops the fraction; NaN gives 0 and values beyond the int range saturate to INT_MIN or INT_MAX.
inline int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // Both bounds are powers of two, exact as floats.
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace tovan
