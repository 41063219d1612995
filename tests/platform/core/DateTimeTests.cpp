// DateTime: civil-date arithmetic over the whole range, month arithmetic, weekdays, week numbers and clamping.
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "tests/platform/core/LogCapture.h"

namespace engine {
namespace {

using coretest::LogCapture;

// Compares DateTime with dates and tick counts that can be checked against a calendar. One test
// walks the whole range day by day, and the others use tables of edge cases such as leap days,
// month ends and the two ends of the range. Results beyond those ends are expected to stop at
// MinValue or MaxValue, not to wrap or throw. The helper prints a time down to the tick, so a
// failure shows the full value. LogCapture is used only where invalid fields must also log an
// error.
std::string DateText(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }

TEST(DateTime, FieldsOfAConstructedTime) {
  const DateTime time(2024, 2, 29, 13, 45, 30, 123);
  EXPECT_EQ(time.Year(), 2024);
  EXPECT_EQ(time.Month(), 2);
  EXPECT_EQ(time.Day(), 29);
  EXPECT_EQ(time.Hour(), 13);
  EXPECT_EQ(time.Minute(), 45);
  EXPECT_EQ(time.Second(), 30);
  EXPECT_EQ(time.Millisecond(), 123);
  EXPECT_EQ(time.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(time.Date(), DateTime(2024, 2, 29));
  // The arguments are days, hours, minutes, seconds and milliseconds.
  EXPECT_EQ(time.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
  // The same ticks as .NET's new DateTime(2024, 1, 1).
  EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // The constructor goes no finer than a millisecond, which is 10,000 ticks, so 9999 more ticks
  // reach the last value of the range.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);
  EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, CivilDatesRoundTripOverTheWholeRange) {
  // Walk every day from 0001-01-01 to 9999-12-31 with a calendar counter that knows the leap-year rule.
  int year = 1;
  int month = 1;
  int day = 1;
  const std::int64_t first = DateTime::DaysFromCivil(1, 1, 1);
  const std::int64_t last = DateTime::DaysFromCivil(9999, 12, 31);
  // Day numbers count from 1970-01-01, so the first day of year 1 is negative.
  ASSERT_EQ(first, -DateTime::DaysToUnixEpoch);
  for (std::int64_t days = first; days <= last; ++days) {
    const DateTime::CivilDate date = DateTime::CivilFromDays(days);
    // Stops at the first wrong day; otherwise one mistake could be reported for millions of days.
    ASSERT_TRUE(date.year == year && date.month == month && date.day == day)
        << days << ": " << date.year << "-" << date.month << "-" << date.day;
    ASSERT_EQ(DateTime::DaysFromCivil(year, month, day), days);
    // Moves the counter on by one day, carrying into month and year. It takes month lengths from
    // DaysInMonth, which the next test checks on its own.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // The step after 9999-12-31 carries into year 10000, which shows that the walk reached the end
  // of the range.
  EXPECT_EQ(year, 10000);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
  };
  // A century year is a leap year only if 400 divides it: 2000 and 2400 are, 1900 and 2100 are
  // not.
  const Case cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false},
                        {2400, true},  {1, false},   {4, true},     {9996, true}, {9999, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
  // A month that does not exist has 0 days.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTime, DayOfWeekAndDayOfYear) {
  struct Case {
    DateTime date;
    DayOfWeek weekday;
    int dayOfYear;
  };
  // 1 March is day 31 + 29 + 1 = 61 in a leap year and day 60 otherwise.
  const Case cases[] = {
      {DateTime(1, 1, 1), DayOfWeek::Monday, 1},        {DateTime(1970, 1, 1), DayOfWeek::Thursday, 1},
      {DateTime(2000, 1, 1), DayOfWeek::Saturday, 1},   {DateTime(2024, 2, 29), DayOfWeek::Thursday, 60},
      {DateTime(2024, 3, 1), DayOfWeek::Friday, 61},    {DateTime(2023, 3, 1), DayOfWeek::Wednesday, 60},
      {DateTime(2024, 3, 31), DayOfWeek::Sunday, 91},   {DateTime(2024, 12, 31), DayOfWeek::Tuesday, 366},
      {DateTime(2023, 12, 31), DayOfWeek::Sunday, 365}, {DateTime(9999, 12, 31), DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << DateText(c.date);
    EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << DateText(c.date);
  }
}

TEST(DateTime, AddMonthsClampsToTheMonthEnd) {
  struct Case {
    DateTime start;
    int months;
    DateTime expected;
  };
  // A day that the target month lacks becomes its last day: 31 January + 1 month is 29 February in
  // 2024 and 28 February in 2023. Thirteen months either way cross a year boundary, and the time
  // of day is kept. The last two rows leave the range and stop at its ends.
  const Case cases[] = {
      {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 10, 31), 1, DateTime(2024, 11, 30)},
      {DateTime(2024, 1, 15, 8, 30, 0), 13, DateTime(2025, 2, 15, 8, 30, 0)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 5, 31), 0, DateTime(2024, 5, 31)},
      {DateTime(9999, 12, 1), 1, DateTime::MaxValue},
      {DateTime(1, 1, 31), -1, DateTime::MinValue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateText(c.start.AddMonths(c.months)), DateText(c.expected)) << DateText(c.start) << " + " << c.months;
  }
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  // A shift far outside the range must clamp as well, without first computing a date from an
  // impossible year.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-100000), DateTime::MinValue);
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(100000), DateTime::MaxValue);
  // Month arithmetic keeps the kind.
  EXPECT_EQ(DateTime(2024, 6, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, AddUnitsKeepTicksAndClampAtTheEnds) {
  const DateTime start(2024, 1, 1);
  EXPECT_EQ(start.AddHours(1.5), DateTime(2024, 1, 1, 1, 30, 0));
  EXPECT_EQ(start.AddDays(-1), DateTime(2023, 12, 31));
  EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  // 1e-7 seconds is exactly one tick, the smallest step there is.
  EXPECT_EQ(start.AddSeconds(1e-7).Ticks(), start.Ticks() + 1);
  EXPECT_EQ(start.AddMilliseconds(1.5).Ticks(), start.Ticks() + 15'000);
  // The sum is just over 10^16 ticks, beyond 2^53, where a double no longer holds every whole
  // number. The quarter second, 2,500,000 ticks, must still arrive exactly.
  EXPECT_EQ(start.AddSeconds(1e9 + 0.25).Ticks(), start.Ticks() + 10'000'000'002'500'000);
  // NaN leaves the time unchanged.
  EXPECT_EQ(start.AddSeconds(std::nan("")), start);
  EXPECT_EQ(start + TimeSpan::FromDays(2), DateTime(2024, 1, 3));
  EXPECT_EQ(start - TimeSpan::FromDays(2), DateTime(2023, 12, 30));

  EXPECT_EQ(DateTime::MaxValue.AddDays(1), DateTime::MaxValue);
  // A plain 64-bit addition would overflow here, so the limit has to be checked before adding.
  EXPECT_EQ(DateTime::MaxValue.AddTicks(INT64_MAX), DateTime::MaxValue);
  EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
  // -1e300 days is far too large for a 64-bit tick count and must be clamped before it is
  // converted to an integer.
  EXPECT_EQ(DateTime::MinValue.AddDays(-1e300), DateTime::MinValue);
  EXPECT_EQ(start.AddDays(1e300), DateTime::MaxValue);
  // Subtracting the most negative span moves forward and ends at MaxValue; adding it ends at
  // MinValue.
  EXPECT_EQ(start.Subtract(TimeSpan::MinValue), DateTime::MaxValue);
  EXPECT_EQ(start.Add(TimeSpan::MinValue), DateTime::MinValue);
  // Tick counts outside the range are clamped by the constructor too.
  EXPECT_EQ(DateTime(-5).Ticks(), 0);
  EXPECT_EQ(DateTime(INT64_MAX), DateTime::MaxValue);
}

TEST(DateTime, DifferenceAndComparisonIgnoreTheKind) {
  // 2024 has a 29 February between the two dates and 2023 has not, so the gaps are two days and
  // one.
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
  EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 28), TimeSpan::FromDays(1));
  const DateTime utc(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
  // Equality looks at the ticks alone, so times of different kinds must be converted before a
  // comparison says anything about the instant.
  EXPECT_EQ(utc, local);
  EXPECT_LT(DateTime(2024, 6, 1), utc.AddTicks(1));
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
  // SpecifyKind only changes the label; it does not shift the time by the zone offset.
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Ticks(), utc.Ticks());
}

TEST(DateTime, InvalidFieldsAreClampedWithAnError) {
  // Declared before the first invalid date, so that its error is caught.
  LogCapture log;
  EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
  // Stops the test if there is no message, because the next check reads the first one.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0].message,
            "DATETIME: 2023-2-30 0:0:0.0 is no valid date and time; clamped to 2023-02-28 00:00:00.000");
  // Each field is clamped on its own: month 13 to 12, hour 25 to 23, minute 61 to 59, second -1 to
  // 0 and millisecond 1000 to 999.
  EXPECT_EQ(DateText(DateTime(2024, 13, 1, 25, 61, -1, 1000)), "2024-12-01 23:59:00.9990000");
  EXPECT_EQ(DateTime(0, 1, 1), DateTime::MinValue);
  // Three invalid dates give three errors, so the one with five bad fields logged only once.
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(DateTime, EpochDay) {
  EXPECT_EQ(EpochDay(DateTime(1970, 1, 1)), 0);
  // One second before the epoch already belongs to day -1. Division that truncates toward zero
  // would give 0 and merge two days.
  EXPECT_EQ(EpochDay(DateTime(1969, 12, 31, 23, 59, 59)), -1);
  EXPECT_EQ(EpochDay(DateTime(2024, 1, 1)), 19723);
  EXPECT_EQ(EpochDay(DateTime(2024, 1, 1, 23, 59, 59, 999)), 19723);
  EXPECT_EQ(EpochDay(DateTime(2024, 1, 2)), 19724);
  EXPECT_EQ(EpochDay(DateTime::MinValue), -719162);
}

TEST(DateTime, WeekOfYearCountsSundayWeeksFromTheFirstOfJanuary) {
  struct Case {
    DateTime date;
    int week;
  };
  // Week 1 starts on 1 January whatever the weekday, and each Sunday starts a new week. In 2000
  // week 1 is only Saturday 1 January, 52 full weeks follow, and Sunday 31 December opens week 54.
  const Case cases[] = {
      {DateTime(2024, 1, 1), 1},  // a Monday: week 1 runs to Saturday 6 January
      {DateTime(2024, 1, 6), 1},    {DateTime(2024, 1, 7), 2},
      {DateTime(2024, 12, 31), 53}, {DateTime(2023, 1, 1), 1},  // a Sunday
      {DateTime(2023, 1, 7), 1},    {DateTime(2023, 1, 8), 2},
      {DateTime(2023, 12, 31), 53}, {DateTime(2022, 1, 1), 1},  // a Saturday: week 1 is one day long
      {DateTime(2022, 1, 2), 2},    {DateTime(2022, 12, 31), 53},
      {DateTime(2000, 12, 31), 54},  // a leap year that starts on a Saturday has 54 weeks
  };
  for (const Case& c : cases) EXPECT_EQ(WeekOfYear(c.date), c.week) << DateText(c.date);
}

}  // namespace
}  // namespace engine
