// TimeSpan: conversions from floating-point amounts and text.
#include "platform/core/TimeSpan.h"

#include <cmath>

#include "platform/core/Format.h"

namespace engine {
namespace {

// Saturating conversion of a tick count held in a double (NaN gives zero).
std::int64_t TicksFromDouble(double ticks) {
  if (std::isnan(ticks)) return 0;
  // 2^63 is exactly representable; everything at or above it saturates.
  constexpr double limit = 9223372036854775808.0;
  if (ticks >= limit) return std::numeric_limits<std::int64_t>::max();
  if (ticks <= -limit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(ticks);
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
  return TimeSpan(TicksFromDouble(value * static_cast<double>(ticksPerUnit)));
}

TimeSpan TimeSpan::operator*(double factor) const {
  return TimeSpan(TicksFromDouble(std::nearbyint(static_cast<double>(_ticks) * factor)));
}

TimeSpan TimeSpan::operator/(double divisor) const {
  return TimeSpan(TicksFromDouble(std::nearbyint(static_cast<double>(_ticks) / divisor)));
}

std::string TimeSpan::ToString(std::string_view format) const { return engine::ToString(*this, format); }

}  // namespace engine
