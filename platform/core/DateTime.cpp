// DateTime: civil fields, calendar arithmetic and the week rule.
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Builds tick counts from civil fields and does the date arithmetic that needs the calendar or
// fractional amounts. Day and smaller steps pass through AddUnits into AddTicks, while AddYears
// becomes AddMonths, which takes the date apart and rebuilds it with the time of day untouched.
// Results out of range stop at tick 0 or MaxTicks and keep the kind. Conversions between local
// time and UTC are handed to Clock, so they follow whatever zone it has in use.
constexpr int MaxYear = 9999;

// Sets `clamped` but never clears it, so one flag can gather the outcome of several calls.
int ClampField(int value, int low, int high, bool& clamped) {
  if (value >= low && value <= high) return value;
  clamped = true;
  return std::clamp(value, low, high);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
  bool clamped = false;
  const int y = ClampField(year, 1, MaxYear, clamped);
  const int mo = ClampField(month, 1, 12, clamped);
  // Uses the clamped year and month, so the upper limit is a real month length: 2023-02-30 becomes
  // 28 February, 2024-02-30 the 29th.
  const int d = ClampField(day, 1, DaysInMonth(y, mo), clamped);
  const int h = ClampField(hour, 0, 23, clamped);
  const int mi = ClampField(minute, 0, 59, clamped);
  const int s = ClampField(second, 0, 59, clamped);
  const int ms = ClampField(millisecond, 0, 999, clamped);
  _ticks = (DaysFromCivil(y, mo, d) + DaysToUnixEpoch) * TimeSpan::TicksPerDay + h * TimeSpan::TicksPerHour +
           mi * TimeSpan::TicksPerMinute + s * TimeSpan::TicksPerSecond + ms * TimeSpan::TicksPerMillisecond;
  if (clamped) {
    Debug::LogError(
        Format("DATETIME: {0}-{1}-{2} {3}:{4}:{5}.{6} is no valid date and time; clamped to "
               "{7:yyyy-MM-dd HH:mm:ss.fff}",
               year, month, day, hour, minute, second, millisecond, *this));
  }
}

int DateTime::Year() const { return Civil().year; }
int DateTime::Month() const { return Civil().month; }
int DateTime::Day() const { return Civil().day; }

int DateTime::DayOfYear() const {
  const std::int64_t days = _ticks / TimeSpan::TicksPerDay - DaysToUnixEpoch;
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

namespace {

// Whole units and the fraction separately, so large amounts keep their fraction to the tick.
DateTime AddUnits(DateTime time, double value, std::int64_t ticksPerUnit) {
  if (std::isnan(value)) return time;
  // From this many units on, the result is past the end from any start; for days it is 3652058 +
  // 1. The two returns below also catch infinities and keep the casts and the product inside 64
  // bits.
  const double limit = static_cast<double>(DateTime::MaxTicks / ticksPerUnit) + 1.0;
  if (value >= limit) return DateTime(DateTime::MaxTicks, time.Kind());
  if (value <= -limit) return DateTime(0, time.Kind());
  const double whole = std::trunc(value);
  const auto ticks = static_cast<std::int64_t>(whole) * ticksPerUnit +
                     static_cast<std::int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
  return time.AddTicks(ticks);
}

}  // namespace

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  return AddUnits(*this, milliseconds, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double seconds) const { return AddUnits(*this, seconds, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double minutes) const { return AddUnits(*this, minutes, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double hours) const { return AddUnits(*this, hours, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double days) const { return AddUnits(*this, days, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int months) const {
  const CivilDate date = Civil();
  // Months counted from year 0, so January of year 1 is 12 and anything lower is before the
  // calendar starts. 2024-01-31 plus one month gives 24289, which splits into year 2024 and month
  // 2, and the day drops from 31 to 29.
  const std::int64_t monthIndex = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
  if (monthIndex < 12) return DateTime(0, _kind);
  if (monthIndex >= static_cast<std::int64_t>(MaxYear + 1) * 12) return DateTime(MaxTicks, _kind);
  const int year = static_cast<int>(monthIndex / 12);
  const int month = static_cast<int>(monthIndex % 12) + 1;
  const int day = std::min(date.day, DaysInMonth(year, month));
  return DateTime(
      (DaysFromCivil(year, month, day) + DaysToUnixEpoch) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay,
      _kind);
}

DateTime DateTime::AddYears(int years) const {
  // Beyond ±10000 years every result is clamped anyway; cap first so the month count cannot overflow.
  return AddMonths(std::clamp(years, -MaxYear - 1, MaxYear + 1) * 12);
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return Clock::ToLocal(*this);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  return Clock::ToUtc(*this);
}

std::string DateTime::ToString(std::string_view format) const { return engine::ToString(*this, format); }

int WeekOfYear(DateTime time) {
  const int dayOfYear = time.DayOfYear() - 1;  // 0 for 1 January
  // The weekday of 1 January (may come out negative; the +14 below makes it positive again).
  const int weekdayOfFirst = static_cast<int>(time.DayOfWeek()) - dayOfYear % 7;
  // Days from the Sunday on or before 1 January to 1 January. For Sunday 2024-01-07, dayOfYear is
  // 6 and weekdayOfFirst 0 - 6 = -6, so the offset is 8 % 7 = 1 and the week (6 + 1) / 7 + 1 = 2.
  const int offset = (weekdayOfFirst - static_cast<int>(DayOfWeek::Sunday) + 14) % 7;
  return (dayOfYear + offset) / 7 + 1;
}

}  // namespace engine
