// Clock: the fixed clock and its advance, the system clock, time zones and day boundaries across daylight saving.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <time.h>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/engine/Statics.h"

namespace engine {
namespace {

// Moves the process-wide Clock by hand and compares the times it reports, printed down to the
// 100-nanosecond tick so that failures are readable. Clock's time and zone and the TZ variable are
// shared by the whole process, so the fixture puts the clock back after each test and
// ScopedTimeZone puts TZ back. Tests with a real zone install it before they set a local time,
// because that time is converted with the zone in force. They are skipped where the zone data is
// missing.
std::string Text(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }

// Sets TZ for the test's lifetime and restores the previous value (or its absence) afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // getenv returns a pointer into the environment that setenv may invalidate, so the text is
    // copied before TZ is changed.
    const char* previous = std::getenv("TZ");
    // Remembers whether TZ was set at all, because an empty TZ and a missing one mean different
    // things.
    _hadPrevious = previous != nullptr;
    if (previous) _previous = previous;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; changing the variable alone may leave the old zone in
    // use.
    tzset();
  }
  ~ScopedTimeZone() {
    if (_hadPrevious) {
      setenv("TZ", _previous.c_str(), 1);
    } else {
      // Setting TZ to an empty text would select UTC, while removing it brings back the system's
      // default zone.
      unsetenv("TZ");
    }
    tzset();
  }
  // A copy would restore TZ a second time, possibly while another zone is meant to be in force.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool _hadPrevious = false;
  std::string _previous;
};

// The C library usually treats an unknown zone name as UTC without reporting an error, so a
// missing zone would otherwise show up as wrong times instead of a skipped test.
bool HasZone(const char* zone) { return std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone); }

class ClockTest : public ::testing::Test {
 protected:
  // Runs after the test body even if the test failed or was skipped. By then any ScopedTimeZone in
  // the body has been destroyed, so the clock returns to the system zone with TZ already restored.
  void TearDown() override {
    Clock::UseSystemClock();
    Clock::UseSystemTimeZone();
  }
};

TEST_F(ClockTest, AFixedClockStandsStillUntilAdvanced) {
  // The tutorial: fix local time (and here the zone), then move it as the frame loop would.
  Clock::SetUtcOffset(TimeSpan(2, 0, 0));
  // With the offset of two hours already in place, local noon is 10:00 UTC.
  Clock::SetNow(DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local));
  EXPECT_TRUE(Clock::IsFixed());
  EXPECT_EQ(Text(Clock::Now()), "2024-06-01 12:00:00.0000000");
  EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(Text(Clock::UtcNow()), "2024-06-01 10:00:00.0000000");
  EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan(2, 0, 0));
  Clock::Advance(1.5);
  EXPECT_EQ(Text(Clock::Now()), "2024-06-01 12:00:01.5000000");
  // A negative step moves a fixed clock back; the NaN step below must leave it where it is.
  Clock::Advance(-3600);
  EXPECT_EQ(Text(Clock::Now()), "2024-06-01 11:00:01.5000000");
  Clock::Advance(std::nan(""));
  EXPECT_EQ(Text(Clock::Now()), "2024-06-01 11:00:01.5000000");
}

TEST_F(ClockTest, AdvanceCarriesFractionsOfATick) {
  Clock::SetUtcNow(DateTime(2024, 1, 1));
  for (int i = 0; i < 4; ++i) Clock::Advance(0.25);
  EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 1, 1, 0, 0, 1));
  // 1/60 s is 166666.67 ticks: dropping the fraction each frame would lose 40 ticks a second.
  for (int i = 0; i < 60; ++i) Clock::Advance(1.0 / 60.0);
  // Four quarter seconds and sixty frames make two seconds; one tick is allowed for rounding.
  const std::int64_t ticks = (Clock::UtcNow() - DateTime(2024, 1, 1, 0, 0, 2)).Ticks();
  EXPECT_LE(std::abs(ticks), 1);
  // Leaving the app for a day.
  Clock::Advance(86400);
  // The clock stands at about two seconds past midnight, so only the date is compared.
  EXPECT_EQ(Clock::UtcNow().Date(), DateTime(2024, 1, 2));
}

TEST_F(ClockTest, SetNowTakesTheKindIntoAccount) {
  Clock::SetUtcOffset(-TimeSpan(5, 0, 0));
  // A UTC value is taken as it is, and local time follows from the offset: 12:00 - 5 h = 07:00.
  Clock::SetNow(DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(Text(Clock::UtcNow()), "2024-06-01 12:00:00.0000000");
  EXPECT_EQ(Text(Clock::Now()), "2024-06-01 07:00:00.0000000");
  // Without a kind the value counts as local, so UTC is 12:00 + 5 h = 17:00.
  Clock::SetNow(DateTime(2024, 6, 1, 12, 0, 0));
  EXPECT_EQ(Text(Clock::UtcNow()), "2024-06-01 17:00:00.0000000");
}

TEST_F(ClockTest, ConversionsWithAFixedZone) {
  // The four arguments are days, hours, minutes and seconds. An offset of 5:30 would expose code
  // that handles whole hours only, and it carries 20:00 UTC past midnight.
  Clock::SetUtcOffset(TimeSpan(0, 5, 30, 0));
  const DateTime utc(2024, 6, 1, 20, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(Text(Clock::ToLocal(utc)), "2024-06-02 01:30:00.0000000");
  EXPECT_EQ(Clock::ToLocal(utc).Kind(), DateTimeKind::Local);
  // The way back works because ToLocal marks its result as local; ToUtc would return a value
  // marked UTC unchanged.
  EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(utc)), utc);
  EXPECT_EQ(Text(utc.ToLocalTime()), "2024-06-02 01:30:00.0000000");
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
  // A local value converts to local unchanged, a UTC value to UTC unchanged.
  EXPECT_EQ(Clock::ToLocal(Clock::ToLocal(utc)), Clock::ToLocal(utc));
  EXPECT_EQ(Clock::ToUtc(utc), utc);
  // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
  const DateTime unspecified(2024, 6, 1, 20, 0, 0);
  // The same 20:00 is moved by +5:30 here and by -5:30 in the next check, so the kind has to be
  // set before converting if the direction matters.
  EXPECT_EQ(Text(unspecified.ToLocalTime()), "2024-06-02 01:30:00.0000000");
  EXPECT_EQ(Text(unspecified.ToUniversalTime()), "2024-06-01 14:30:00.0000000");
}

TEST_F(ClockTest, TheSystemClockReadsTheWallClock) {
  Clock::UseSystemClock();
  EXPECT_FALSE(Clock::IsFixed());
  const auto system = std::chrono::system_clock::now().time_since_epoch();
  const double systemSeconds = std::chrono::duration<double>(system).count();
  const double clockSeconds = (Clock::UtcNow() - DateTime::UnixEpoch).TotalSeconds();
  // The two clocks are read one after the other, so a few seconds are allowed.
  EXPECT_NEAR(clockSeconds, systemSeconds, 5.0);
  // Advancing the system clock does nothing.
  Clock::Advance(86400);
  EXPECT_NEAR((Clock::UtcNow() - DateTime::UnixEpoch).TotalSeconds(), systemSeconds, 5.0);
  // The clock is read twice, at slightly different moments, so the difference is not exactly zero.
  // Duration drops its sign before the comparison.
  const TimeSpan gap = Clock::Now() - Clock::UtcNow() - Clock::UtcOffset();
  EXPECT_LT(gap.Duration(), TimeSpan::FromSeconds(1));
}

TEST_F(ClockTest, StaticsResetGoesBackToTheSystemClockAndZone) {
  Clock::SetUtcOffset(TimeSpan(14, 0, 0));
  Clock::SetNow(DateTime(2001, 1, 1));
  Statics::ResetAll();
  EXPECT_FALSE(Clock::IsFixed());
  // The clock was fixed in 2001, so any time after 2020 shows that the fixed value is gone.
  EXPECT_GT(Clock::UtcNow(), DateTime(2020, 1, 1));
  // Relies on the machine's own zone not being at UTC+14.
  EXPECT_NE(Clock::UtcOffset(), TimeSpan(14, 0, 0));
}

TEST_F(ClockTest, EpochDayAcrossSpringForwardInBerlin) {
  if (!HasZone("Europe/Berlin")) GTEST_SKIP() << "tzdata is not installed (no /usr/share/zoneinfo/Europe/Berlin)";
  // Has to come before SetNow, which converts the local time with this zone.
  ScopedTimeZone berlin("Europe/Berlin");
  // 2024-03-31: clocks jump from 02:00 to 03:00, so that day has 23 hours.
  Clock::SetNow(DateTime(2024, 3, 30, 23, 59, 0));
  const int saturday = EpochDay(Clock::Now());
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan(1, 0, 0));
  Clock::Advance(60);
  EXPECT_EQ(Text(Clock::Now()), "2024-03-31 00:00:00.0000000");
  EXPECT_EQ(EpochDay(Clock::Now()), saturday + 1);
  // From 00:00 to 23:59 only 22 h 59 min pass, because the hour after 02:00 does not exist.
  // EpochDay must follow the local calendar here, not blocks of 24 hours.
  Clock::Advance(TimeSpan(22, 59, 0).TotalSeconds());
  EXPECT_EQ(Text(Clock::Now()), "2024-03-31 23:59:00.0000000");
  EXPECT_EQ(EpochDay(Clock::Now()), saturday + 1);
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan(2, 0, 0));
  Clock::Advance(60);
  EXPECT_EQ(Text(Clock::Now()), "2024-04-01 00:00:00.0000000");
  EXPECT_EQ(EpochDay(Clock::Now()), saturday + 2);
}

TEST_F(ClockTest, EpochDayAcrossFallBackInBerlin) {
  if (!HasZone("Europe/Berlin")) GTEST_SKIP() << "tzdata is not installed (no /usr/share/zoneinfo/Europe/Berlin)";
  ScopedTimeZone berlin("Europe/Berlin");
  // 2024-10-27: clocks go back from 03:00 to 02:00, so that day has 25 hours.
  Clock::SetNow(DateTime(2024, 10, 26, 23, 59, 0));
  const int saturday = EpochDay(Clock::Now());
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan(2, 0, 0));
  Clock::Advance(60);
  EXPECT_EQ(Text(Clock::Now()), "2024-10-27 00:00:00.0000000");
  EXPECT_EQ(EpochDay(Clock::Now()), saturday + 1);
  // The repeated hour makes it 24 h 59 min from 00:00 to 23:59. More than 24 hours after midnight
  // the day number must still be the same.
  Clock::Advance(TimeSpan(24, 59, 0).TotalSeconds());
  EXPECT_EQ(Text(Clock::Now()), "2024-10-27 23:59:00.0000000");
  EXPECT_EQ(EpochDay(Clock::Now()), saturday + 1);
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan(1, 0, 0));
  Clock::Advance(60);
  EXPECT_EQ(Text(Clock::Now()), "2024-10-28 00:00:00.0000000");
  EXPECT_EQ(EpochDay(Clock::Now()), saturday + 2);
}

TEST_F(ClockTest, SkippedAndRepeatedLocalTimes) {
  struct Case {
    const char* zone;
    DateTime local;
    DateTime utc;
  };
  // Both odd cases use the standard-time offset. In Berlin the skipped 02:30 becomes 02:30 - 1 h =
  // 01:30 UTC, the same instant as 03:30 summer time. The repeated 02:30 also becomes 01:30 UTC,
  // which is its second occurrence; the first was at 00:30 UTC. In New York 01:30 + 5 h gives
  // 06:30 UTC.
  const Case cases[] = {
      // Berlin: 02:30 is skipped on 31 March and happens twice on 27 October.
      {"Europe/Berlin", DateTime(2024, 3, 31, 1, 30, 0), DateTime(2024, 3, 31, 0, 30, 0)},
      {"Europe/Berlin", DateTime(2024, 3, 31, 2, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
      {"Europe/Berlin", DateTime(2024, 3, 31, 3, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
      {"Europe/Berlin", DateTime(2024, 10, 27, 1, 30, 0), DateTime(2024, 10, 26, 23, 30, 0)},
      {"Europe/Berlin", DateTime(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0)},
      {"Europe/Berlin", DateTime(2024, 10, 27, 3, 30, 0), DateTime(2024, 10, 27, 2, 30, 0)},
      // New York (behind UTC): the same rules, skipped times an hour later, repeated times the later instant.
      {"America/New_York", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 7, 30, 0)},
      {"America/New_York", DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 6, 30, 0)},
      {"America/New_York", DateTime(2024, 7, 4, 12, 0, 0), DateTime(2024, 7, 4, 16, 0, 0)},
  };
  for (const Case& c : cases) {
    // Skipping returns from the whole test, so the remaining cases and the checks after the loop
    // do not run either.
    if (!HasZone(c.zone)) GTEST_SKIP() << "tzdata is not installed (no /usr/share/zoneinfo/" << c.zone << ")";
    // Lives for one pass of the loop, so TZ is restored before the next case sets its own zone.
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(Text(Clock::ToUtc(c.local)), Text(c.utc)) << c.zone << " " << Text(c.local);
  }
  ScopedTimeZone berlin("Europe/Berlin");
  // 00:30 UTC + 2 h and 01:30 UTC + 1 h both read 02:30 local. As ToUtc picks the later instant,
  // the earlier one does not survive a round trip.
  EXPECT_EQ(Text(Clock::ToLocal(DateTime(2024, 10, 27, 0, 30, 0, 0, DateTimeKind::Utc))),
            "2024-10-27 02:30:00.0000000");
  EXPECT_EQ(Text(Clock::ToLocal(DateTime(2024, 10, 27, 1, 30, 0, 0, DateTimeKind::Utc))),
            "2024-10-27 02:30:00.0000000");
}

TEST_F(ClockTest, SystemClockHonoursTheTimeZone) {
  if (!HasZone("Europe/Berlin")) GTEST_SKIP() << "tzdata is not installed (no /usr/share/zoneinfo/Europe/Berlin)";
  {
    ScopedTimeZone berlin("Europe/Berlin");
    const TimeSpan offset = Clock::UtcOffset();
    // The offset depends on the season in which the test runs, so both winter and summer time are
    // accepted.
    EXPECT_TRUE(offset == TimeSpan(1, 0, 0) || offset == TimeSpan(2, 0, 0)) << offset.ToString();
  }
  // The clock has to follow TZ when it changes during the run; an offset remembered from Berlin
  // would fail here.
  ScopedTimeZone utc("UTC");
  EXPECT_EQ(Clock::UtcOffset(), TimeSpan::Zero);
}

}  // namespace
}  // namespace engine
