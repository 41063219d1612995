// Mathf: rounding half to even, saturating conversions, the engines' Approximately, angles, damping and powers of two.
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

// Pins the scalar helpers to exact results, mostly through tables of inputs and expected values
// run by one loop per test. Each loop streams its input into the failure message, which is what
// identifies the failing row. The rows concentrate on edges: halves, the ends of the int range,
// signed zero, empty lists and a zero time step. SmoothDamp is the stateful case, since its
// velocity is handed back in on the next call. The NaN constant serves the conversion and
// Approximately tables.
constexpr float kMathfNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundToIntRoundsHalvesToEven) {
  struct Case {
    float input;
    int expected;
  };
  // The neighbours of 0.5 rule out rounding by adding 0.5 and flooring: 0.49999997f + 0.5f already
  // rounds to 1.0f and would give 1. Likewise 8388609 + 0.5 is a tie that goes to the even
  // 8388610.
  const Case cases[] = {
      {0.5f, 0},        {1.5f, 2},        {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},  {-1.5f, -2},           {-2.5f, -2},
      {0.49999997f, 0}, {0.50000006f, 1}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {8388609.0f, 8388609},  // above 2^23 every
                                                                                                     // float is already
                                                                                                     // whole
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
    // For -0.5 it does not matter which zero comes back, because -0.0f equals 0.0f.
    EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
  }
}

// Casting NaN or an out-of-range float to int is undefined behaviour in C++, so the helpers must
// settle these inputs before they cast.
TEST(Mathf, FloatToIntConversionsSaturateAndMapNaNToZero) {
  struct Case {
    float input;
    int round, floor, ceil;
  };
  // INT_MAX has no exact float: the nearest is 2^31, and the next float below that is 2147483520.
  // A range check done in float therefore has to treat 2^31 itself as too large. The last two rows
  // separate the three roundings: -1.25 floors to -2 but rounds and ceils to -1.
  const Case cases[] = {
      {kMathfNaN, 0, 0, 0},
      {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
      {Mathf::NegativeInfinity, INT_MIN, INT_MIN, INT_MIN},
      {3e9f, INT_MAX, INT_MAX, INT_MAX},
      {-3e9f, INT_MIN, INT_MIN, INT_MIN},
      {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},   // 2^31: the first float past INT_MAX
      {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},  // -2^31 itself fits
      {-1.25f, -1, -2, -1},
      {1.75f, 2, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.input), c.round) << c.input;
    EXPECT_EQ(Mathf::FloorToInt(c.input), c.floor) << c.input;
    EXPECT_EQ(Mathf::CeilToInt(c.input), c.ceil) << c.input;
  }
}

TEST(Mathf, ApproximatelyIsRelativeWithAFloorForZero) {
  struct Case {
    float a, b;
    bool expected;
  };
  // A purely relative tolerance would shrink to nothing around zero, so a fixed floor takes over
  // there. 1e-44f is stored as 7 steps of Epsilon, under the floor of 8, while 1e-30f is far above
  // both limits. NaN fails because comparisons with it are false.
  const Case cases[] = {
      {1.0f, 1.0f + 5e-7f, true},  // within 1e-6 relative
      {1.0f, 1.0f + 3e-6f, false},
      {1000000.0f, 1000000.5f, true},  // relative: 0.5 < 1e-6 * 1e6
      {1000000.0f, 1000002.0f, false},
      {0.0f, 0.0f, true},
      {0.0f, 1e-44f, true},  // below 8 * Epsilon
      {0.0f, 1e-30f, false},
      {-1.0f, 1.0f, false},
      {kMathfNaN, kMathfNaN, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  // Also requires Approximately to stay usable in constant expressions.
  static_assert(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

TEST(Mathf, ConstantsAreSinglePrecision) {
  // Epsilon is the smallest denormal, not numeric_limits<float>::epsilon(), which is the gap
  // between 1 and the next float.
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  EXPECT_FLOAT_EQ(Mathf::PI, 3.14159265f);
  EXPECT_FLOAT_EQ(90.0f * Mathf::Deg2Rad, Mathf::PI / 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
  EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

TEST(Mathf, SignOfZeroIsOne) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so a sign taken from the sign bit would give -1 here.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Sign(2.0f), 1.0f);
}

TEST(Mathf, AbsOfIntMinSaturates) {
  // INT_MIN has no positive counterpart in int, and negating it overflows, so the result is held
  // at INT_MAX.
  EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
  EXPECT_EQ(Mathf::Abs(-5), 5);
  EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
  // EXPECT_EQ could not see a leftover minus sign, because -0.0f == 0.0f.
  EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
}

TEST(Mathf, MinAndMaxOverListsGiveZeroWhenEmpty) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 2.0f}), 3.0f);
  EXPECT_EQ(Mathf::Min({4, 9, -7}), -7);
  std::vector<int> values{4, 9, -7};
  EXPECT_EQ(Mathf::Max(values), 9);
  // An empty list has no first element to start from, so zero of the element type is returned.
  EXPECT_EQ(Mathf::Max(std::span<const float>()), 0.0f);
  EXPECT_EQ(Mathf::Min(std::span<const int>()), 0);
}

TEST(Mathf, ClampLerpAndInverseLerp) {
  EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // Equal ends would divide by zero; the answer is 0 wherever the value lies.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
  EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
  EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
  EXPECT_EQ(Mathf::MoveTowards(1.0f, -5.0f, 2.0f), -1.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625.
  EXPECT_NEAR(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f, 1e-6f);
}

TEST(Mathf, RepeatAndPingPongWrapIntoTheRange) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // PingPong has a period of twice the length: 2.5 is 0.5 past the turn at 2 and comes back to
  // 1.5. Negative input wraps upward, so -0.5 repeats to 1.5 and not to -0.5, and a whole multiple
  // such as 4 lands on 0.
  const Case cases[] = {
      {0.5f, 2.0f, 0.5f, 0.5f},  {2.5f, 2.0f, 0.5f, 1.5f}, {3.0f, 2.0f, 1.0f, 1.0f},
      {-0.5f, 2.0f, 1.5f, 0.5f}, {5.0f, 2.0f, 1.0f, 1.0f}, {4.0f, 2.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
  }
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
  // 630 wraps to 270, which is shorter as -90. An exact half turn, as in the line above, is
  // reported as +180.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f + 90.0f), -90.0f);
  // The result is start plus part of the delta and is not wrapped: 350 + 0.5 * 20 = 360.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // Only 20 degrees remain, less than the step, so the target comes back as it was passed in: 10,
  // not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  float velocity = 0.0f;
  float value = 0.0f;
  float previous = value;
  for (int frame = 0; frame < 120; ++frame) {  // two seconds at 60 frames per second
    // velocity is read and updated in place; resetting it between frames would lose the damping
    // state.
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    ASSERT_GE(value, previous) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
  float velocity = 0.0f;
  float value = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    float before = value;
    value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
    // At speed 5 a step of 0.1 seconds may cover 0.5. The small extra term absorbs float rounding.
    ASSERT_LE(value - before, 5.0f * 0.1f + 1e-4f) << "frame " << frame;
  }
  EXPECT_GT(value, 10.0f);  // still on its way
}

// With a zero time step, a velocity worked out as distance over time would be 0 / 0. Value and
// velocity must both come through unchanged, whether the value rests on its target or is still
// moving.
TEST(Mathf, SmoothDampOnAPausedFrameKeepsAFiniteVelocity) {
  float velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(4.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
  EXPECT_EQ(velocity, 0.0f);
  velocity = 2.0f;
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 4.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next, closest;
  };
  // Ties go up: 6 is 2 away from both 4 and 8 and gives 8, while 5 is nearer to 4. Above 2^30 the
  // next power, 2^31, does not fit in an int, so next is 0 and closest stays at 2^30, even for
  // INT_MAX. Zero and negative values give 0.
  const Case cases[] = {
      {-4, false, 0, 0},
      {0, false, 0, 0},
      {1, true, 1, 1},
      {2, true, 2, 2},
      {3, false, 4, 4},
      {5, false, 8, 4},
      {6, false, 8, 8},
      {7, false, 8, 8},
      {1000, false, 1024, 1024},
      {1 << 30, true, 1 << 30, 1 << 30},
      {(1 << 30) + 1, false, 0, 1 << 30},
      {INT_MAX, false, 0, 1 << 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
}

TEST(Mathf, LogarithmsAndTrigonometryInFloat) {
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log(Mathf::Exp(2.0f)), 2.0f);
  // The arguments are y, then x: x = -1 with y = 1 lies in the second quadrant, hence 135 and not
  // -45.
  EXPECT_FLOAT_EQ(Mathf::Atan2(1.0f, -1.0f) * Mathf::Rad2Deg, 135.0f);
  EXPECT_FLOAT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
}

}  // namespace
}  // namespace engine
