// TimeSpan: factories, components that truncate toward zero, totals and saturating arithmetic.
#include <climits>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/core/TimeSpan.h"

namespace engine {
namespace {

// Pins how TimeSpan converts to and from its 64-bit tick count and what it does at the limits of
// that count. Factories and components truncate toward zero, products round to the nearest tick,
// and results out of range stop at MinValue or MaxValue instead of wrapping. The first test
// compares raw ticks; later ones mostly compare spans built by the factories and so rely on those
// conversions.
TEST(TimeSpan, FactoriesKeepWholeTicksTowardZero) {
  struct Case {
    TimeSpan actual;
    std::int64_t ticks;
  };
  // One second is 10,000,000 ticks. Three arguments are hours, minutes and seconds, so (1, 2, 3)
  // is 3723 s; with four or more, days come first. Parts may exceed their usual range, as 25 hours
  // do. 1.5e-7 s is 1.5 ticks and keeps 1, and NaN gives 0.
  const Case cases[] = {
      {TimeSpan::FromSeconds(1.5), 15'000'000}, {TimeSpan::FromSeconds(75), 750'000'000},
      {TimeSpan::FromMilliseconds(0.5), 5'000}, {TimeSpan::FromMinutes(-1.5), -900'000'000},
      {TimeSpan::FromHours(1), 36'000'000'000}, {TimeSpan::FromDays(0.5), 432'000'000'000},
      {TimeSpan::FromSeconds(1.5e-7), 1},       {TimeSpan::FromSeconds(-1.5e-7), -1},
      {TimeSpan::FromSeconds(std::nan("")), 0}, {TimeSpan::FromDays(1e300), INT64_MAX},
      {TimeSpan::FromDays(-1e300), INT64_MIN},  {TimeSpan::FromTicks(42), 42},
      {TimeSpan(1, 2, 3), 37'230'000'000},      {TimeSpan(1, 2, 3, 4, 5), 937'840'050'000},
      {TimeSpan(0, 25, 0, 0), 900'000'000'000}, {TimeSpan(0, 0, -90), -900'000'000},
      {TimeSpan(INT_MAX, 0, 0, 0), INT64_MAX},  {TimeSpan(INT_MIN, 0, 0, 0), INT64_MIN},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual.Ticks(), cases[i].ticks) << "case " << i;
}

TEST(TimeSpan, ComponentsTruncateTowardZero) {
  const TimeSpan full(1, 2, 3, 4, 5);
  EXPECT_EQ(full.Days(), 1);
  EXPECT_EQ(full.Hours(), 2);
  EXPECT_EQ(full.Minutes(), 3);
  EXPECT_EQ(full.Seconds(), 4);
  EXPECT_EQ(full.Milliseconds(), 5);
  // Minus 1 day, 12 hours, 1 minute, 1 second and 1 millisecond: each component carries the sign
  // of the span.
  const TimeSpan back = TimeSpan::FromDays(-1.5) - TimeSpan::FromMilliseconds(61'001);
  EXPECT_EQ(back.Days(), -1);
  EXPECT_EQ(back.Hours(), -12);
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -1);
  EXPECT_EQ(back.Milliseconds(), -1);
}

TEST(TimeSpan, Totals) {
  const TimeSpan span = TimeSpan::FromMinutes(90);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90.0);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 5400.0);
  EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 5'400'000.0);
  EXPECT_DOUBLE_EQ(span.TotalDays(), 0.0625);
  // The constructor with one argument takes ticks, and a tick is 0.0001 ms.
  EXPECT_DOUBLE_EQ(TimeSpan(1).TotalMilliseconds(), 0.0001);
}

TEST(TimeSpan, ArithmeticSaturates) {
  const TimeSpan second = TimeSpan::FromSeconds(1);
  EXPECT_EQ(second + second, TimeSpan::FromSeconds(2));
  EXPECT_EQ(second - TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(-2));
  EXPECT_EQ(-second, TimeSpan::FromSeconds(-1));
  EXPECT_EQ(second * 2.5, TimeSpan::FromSeconds(2.5));
  EXPECT_EQ(0.5 * second, TimeSpan::FromMilliseconds(500));
  EXPECT_EQ(second / 4.0, TimeSpan::FromMilliseconds(250));
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1) / second, 60.0);
  // Products round to the nearest tick, half to even.
  EXPECT_EQ((TimeSpan(3) * 0.5).Ticks(), 2);
  // 2.5 goes down to 2 while 1.5 above goes up to 2, which rules out both truncation and rounding
  // halves up.
  EXPECT_EQ((TimeSpan(5) * 0.5).Ticks(), 2);

  EXPECT_EQ(TimeSpan::MaxValue + TimeSpan(1), TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MinValue - TimeSpan(1), TimeSpan::MinValue);
  EXPECT_EQ(TimeSpan::Zero - TimeSpan::MinValue, TimeSpan::MaxValue);
  // The exact result is 2^63 - 5, which fits. Negating MinValue first would clamp it and come out
  // one tick short.
  EXPECT_EQ(TimeSpan(-5) - TimeSpan::MinValue, TimeSpan(INT64_MAX - 4));
  EXPECT_EQ(-TimeSpan::MinValue, TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::MaxValue * 2.0, TimeSpan::MaxValue);
  // The quotient is infinite and clamps, whereas 0 / 0 below is NaN and gives zero, as NaN does in
  // the factories.
  EXPECT_EQ(second / 0.0, TimeSpan::MaxValue);
  EXPECT_EQ(TimeSpan::Zero / 0.0, TimeSpan::Zero);
  TimeSpan total;
  total += TimeSpan::FromSeconds(5);
  total -= TimeSpan::FromSeconds(2);
  EXPECT_EQ(total, TimeSpan::FromSeconds(3));
}

TEST(TimeSpan, ComparisonAndDuration) {
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero);
  EXPECT_GT(TimeSpan::FromDays(1), TimeSpan::FromHours(23));
  EXPECT_EQ(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(60));
  EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan::FromSeconds(3));
  EXPECT_EQ(TimeSpan::FromSeconds(3).Negate(), TimeSpan::FromSeconds(-3));
  // The magnitude of MinValue is one tick more than MaxValue can hold, so it clamps.
  EXPECT_EQ(TimeSpan::MinValue.Duration(), TimeSpan::MaxValue);
  static_assert(TimeSpan(0, 1, 0) == TimeSpan(60 * TimeSpan::TicksPerSecond));
}

}  // namespace
}  // namespace engine
