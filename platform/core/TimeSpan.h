// TimeSpan: a signed duration in ticks of 100 ns, with the components and totals of the .NET type.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 600'000'000;
  static constexpr std::int64_t TicksPerHour = 36'000'000'000;
  static constexpr std::int64_t TicksPerDay = 864'000'000'000;

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}
  /// Fields may be negative or beyond their usual range; they are added up (and saturate at MinValue/MaxValue).
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : _ticks(MillisecondsToTicks(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60'000 +
                                   static_cast<std::int64_t>(seconds) * 1000 + milliseconds)) {}

  // The From functions truncate to whole ticks toward zero, give Zero for NaN and saturate beyond the range.
  static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
  static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
  static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
  static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

  constexpr std::int64_t Ticks() const { return _ticks; }

  // Components truncate toward zero: a span of -1.5 days has Days -1 and Hours -12.
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

  /// The absolute length (MinValue gives MaxValue).
  constexpr TimeSpan Duration() const { return _ticks < 0 ? -*this : *this; }
  constexpr TimeSpan Negate() const { return -*this; }

  // Arithmetic saturates at MinValue/MaxValue instead of overflowing.
  constexpr TimeSpan operator-() const {
    return TimeSpan(_ticks == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                       : -_ticks);
  }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(AddTicks(_ticks, other._ticks)); }
  constexpr TimeSpan operator-(TimeSpan other) const {
    return other._ticks == std::numeric_limits<std::int64_t>::min()
               ? TimeSpan(AddTicks(AddTicks(_ticks, std::numeric_limits<std::int64_t>::max()), 1))
               : TimeSpan(AddTicks(_ticks, -other._ticks));
  }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  /// Rounds to the nearest tick (half to even), as .NET does.
  TimeSpan operator*(double factor) const;
  TimeSpan operator/(double divisor) const;
  constexpr double operator/(TimeSpan other) const {
    return static_cast<double>(_ticks) / static_cast<double>(other._ticks);
  }

  constexpr auto operator<=>(const TimeSpan&) const = default;

  /// Formats with the TimeSpan format strings: "c" (the default), "g", "G" or a custom one like "mm\\:ss".
  std::string ToString(std::string_view format = {}) const;

 private:
  static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);

  // Whole milliseconds (never overflowing from int fields) to ticks, saturating.
  static constexpr std::int64_t MillisecondsToTicks(std::int64_t milliseconds) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    if (milliseconds > limit) return std::numeric_limits<std::int64_t>::max();
    if (milliseconds < -limit) return std::numeric_limits<std::int64_t>::min();
    return milliseconds * TicksPerMillisecond;
  }

  static constexpr std::int64_t AddTicks(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > max - b) return max;
    if (b < 0 && a < min - b) return min;
    return a + b;
  }

  std::int64_t _ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{std::numeric_limits<std::int64_t>::max()};
inline constexpr TimeSpan TimeSpan::MinValue{std::numeric_limits<std::int64_t>::min()};

inline TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }

}  // namespace engine
