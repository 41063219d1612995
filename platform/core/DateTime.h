// DateTime: a civil date and time in ticks of 100 ns since 0001-01-01 00:00, with a local/UTC kind, as in .NET.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumTable.h"
#include "platform/core/TimeSpan.h"

namespace engine {

/// Days of the week, Sunday 0 to Saturday 6, as DateTime::DayOfWeek gives them.
TOVAN_ENUM(DayOfWeek, int, Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6)

/// Whether a DateTime is local time, UTC, or neither said (a date read from data, say).
TOVAN_ENUM(DateTimeKind, std::uint8_t, Unspecified = 0, Utc = 1, Local = 2)

class DateTime {
 public:
  /// Ticks of 9999-12-31 23:59:59.9999999, the last representable instant.
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
  /// Ticks of 1970-01-01 00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static const DateTime MinValue;
  static const DateTime MaxValue;
  /// 1970-01-01 00:00 UTC.
  static const DateTime UnixEpoch;

  constexpr DateTime() = default;
  /// Ticks outside [0, MaxTicks] are clamped to that range.
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : _ticks(ClampTicks(ticks)), _kind(kind) {}
  /// A field outside its range (month 13, 30 February, hour 24) is clamped into it, with an error log.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
  /// Days in the month (1..12) of the year; 0 for a month outside 1..12.
  static constexpr int DaysInMonth(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
  }
  /// The same ticks with another kind (no conversion).
  static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

  constexpr std::int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }

  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
  constexpr int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
  constexpr int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
  constexpr int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
  /// Sunday is 0, Saturday 6.
  constexpr engine::DayOfWeek DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
  }
  /// 1 for 1 January, up to 366.
  int DayOfYear() const;
  /// Midnight of the same day, same kind.
  constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

  // The Add functions clamp at MinValue/MaxValue instead of failing. Fractional amounts are kept to the tick
  // (truncated toward zero).
  constexpr DateTime AddTicks(std::int64_t ticks) const {
    if (ticks > MaxTicks - _ticks) return DateTime(MaxTicks, _kind);
    if (ticks < -_ticks) return DateTime(0, _kind);
    return DateTime(_ticks + ticks, _kind);
  }
  constexpr DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  constexpr DateTime Subtract(TimeSpan span) const {
    return span.Ticks() < -MaxTicks ? DateTime(MaxTicks, _kind) : AddTicks(-span.Ticks());
  }
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  /// Moves by whole months; a day beyond the new month's length becomes its last day (31 March + 1 month = 30 April).
  DateTime AddMonths(int months) const;
  /// 29 February plus a year is 28 February.
  DateTime AddYears(int years) const;

  /// This instant in local time (an unspecified kind is taken as UTC), through Clock's time zone.
  DateTime ToLocalTime() const;
  /// This instant in UTC (an unspecified kind is taken as local), through Clock's time zone.
  DateTime ToUniversalTime() const;

  /// Formats with the .NET date and time format strings of the invariant culture ("o", "yyyy-MM-dd HH:mm:ss", ...);
  /// the default is "G" ("MM/dd/yyyy HH:mm:ss").
  std::string ToString(std::string_view format = {}) const;

  // Comparison and difference look at the ticks only, not at the kind.
  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
  constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr DateTime operator+(TimeSpan span) const { return Add(span); }
  constexpr DateTime operator-(TimeSpan span) const { return Subtract(span); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

  /// Days since 1970-01-01 of a civil date (negative before it); months 1..12.
  static constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // Howard Hinnant's days_from_civil: years start in March, so the leap day is the last day of a year.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;                                                  // [0, 399]
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;   // [0, 146096]
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468;
  }

  struct CivilDate {
    int year;
    int month;
    int day;
  };
  /// The civil date of a day counted from 1970-01-01 (the inverse of DaysFromCivil).
  static constexpr CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = static_cast<int>(days - era * 146097);                                       // [0, 146096]
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // [0, 365]
    const int monthIndex = (5 * dayOfYear + 2) / 153;                                                 // March is 0
    const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2 ? 1 : 0);
    return {year, month, day};
  }

  /// Days from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t DaysToUnixEpoch = 719'162;

 private:
  static constexpr std::int64_t ClampTicks(std::int64_t ticks) {
    return ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
  }
  CivilDate Civil() const { return CivilFromDays(_ticks / TimeSpan::TicksPerDay - DaysToUnixEpoch); }

  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};

/// Days since 1970-01-01 of the civil date shown by `time` (its kind is not consulted), so a daylight-saving change
/// never moves a day boundary: local 23:59 and the following 00:00 are always one day apart.
constexpr int EpochDay(DateTime time) {
  return static_cast<int>(time.Ticks() / TimeSpan::TicksPerDay - DateTime::DaysToUnixEpoch);
}

/// The week of the year, 1..54, by the invariant culture's rule (CalendarWeekRule.FirstDay, weeks starting on
/// Sunday): week 1 is the week that contains 1 January, and each Sunday starts a new week.
int WeekOfYear(DateTime time);

}  // namespace engine
