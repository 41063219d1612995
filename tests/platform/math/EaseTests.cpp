// Ease: the stored numbering, values at fixed fractions, exact end points for every ease, and the Flash family.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/math/Ease.h"

namespace engine {
namespace {

constexpr int kEaseCount = 38;

Ease EaseNumber(int number) { return static_cast<Ease>(number); }

// Data files store these numbers.
static_assert(static_cast<int>(Ease::Unset) == 0 && static_cast<int>(Ease::Linear) == 1);
static_assert(static_cast<int>(Ease::InSine) == 2 && static_cast<int>(Ease::InOutQuad) == 7);
static_assert(static_cast<int>(Ease::InExpo) == 17 && static_cast<int>(Ease::InElastic) == 23);
static_assert(static_cast<int>(Ease::InBack) == 26 && static_cast<int>(Ease::InOutBounce) == 31);
static_assert(static_cast<int>(Ease::Flash) == 32 && static_cast<int>(Ease::InOutFlash) == 35);
static_assert(static_cast<int>(Ease::InternalZero) == 36 && static_cast<int>(Ease::InternalCustom) == 37);

TEST(Ease, ValuesAtFixedFractions) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InternalCustom, 0.3f, 0.3f},
      {Ease::Unset, 0.5f, 0.75f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.98453125f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::OutElastic, 0.5f, 0.9783663f},
      {Ease::InElastic, 0.5f, -0.0528837f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, ElasticTakesAmplitudeAndPeriod) {
  // With amplitude 1 the phase shift is a quarter period, which gives round numbers.
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.3f), 1.015625f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InElastic, 0.5f, 1.0f, 0.3f), -0.015625f, 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InOutElastic, 0.25f, 1.0f, 0.0f), 0.0119694f, 1e-6f);  // period 0 means 0.45 here
  EXPECT_EQ(Evaluate(Ease::OutElastic, 0.37f, 1.0f, 0.0f), Evaluate(Ease::OutElastic, 0.37f, 1.0f, 0.3f));
  EXPECT_EQ(Evaluate(Ease::InOutElastic, 0.37f, 1.0f, 0.0f), Evaluate(Ease::InOutElastic, 0.37f, 1.0f, 0.45f));
  EXPECT_EQ(Evaluate(Ease::OutElastic, 0.37f, 0.5f, 0.3f), Evaluate(Ease::OutElastic, 0.37f, 1.0f, 0.3f));
}

TEST(Ease, BackUsesTheOvershoot) {
  // Without overshoot Back is the cubic ease.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
  EXPECT_NEAR(Evaluate(Ease::InBack, 0.3f, 0.0f), Evaluate(Ease::InCubic, 0.3f), 1e-6f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, 3.0f), Evaluate(Ease::OutBack, 0.8f));
}

TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
  const float parameters[][2] = {{1.70158f, 0.0f}, {3.0f, 0.5f}, {0.5f, 0.1f}};
  for (int number = 0; number < kEaseCount; ++number) {
    Ease ease = EaseNumber(number);
    if (ease == Ease::InternalZero) continue;
    for (const auto& p : parameters) {
      EXPECT_EQ(Evaluate(ease, 0.0f, p[0], p[1]), 0.0f) << "ease " << number;
      EXPECT_EQ(Evaluate(ease, 1.0f, p[0], p[1]), 1.0f) << "ease " << number;
      EXPECT_EQ(Evaluate(ease, -0.5f, p[0], p[1]), 0.0f) << "ease " << number;  // t is clamped
      EXPECT_EQ(Evaluate(ease, 1.5f, p[0], p[1]), 1.0f) << "ease " << number;
    }
  }
}

TEST(Ease, InternalZeroIsAlwaysDone) {
  for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(Evaluate(Ease::InternalZero, t), 1.0f);
}

TEST(Ease, EveryEaseIsContinuous) {
  // A mismatched half of an InOut, or a wrong constant in a piece, shows up as a jump.
  for (int number = 0; number < kEaseCount; ++number) {
    Ease ease = EaseNumber(number);
    if (ease == Ease::InternalZero) continue;
    float previous = 0.0f;
    for (int step = 1; step <= 1000; ++step) {
      float value = Evaluate(ease, step / 1000.0f);
      ASSERT_LT(std::fabs(value - previous), 0.05f) << "ease " << number << " at " << step / 1000.0f;
      previous = value;
    }
  }
}

TEST(Ease, FlashSwingsBetweenTheEndsTheGivenNumberOfTimes) {
  // Three flashes: five legs, arriving at 1 after legs one, three and five.
  struct Case {
    float t, expected;
  };
  const Case legEnds[] = {{0.2f, 1}, {0.4f, 0}, {0.6f, 1}, {0.8f, 0}, {0.1f, 0.5f}, {0.3f, 0.5f}, {0.9f, 0.5f}};
  for (const Case& c : legEnds) EXPECT_NEAR(Evaluate(Ease::Flash, c.t, 3.0f), c.expected, 1e-5f) << c.t;

  // The default overshoot rounds to two flashes (three legs); the kinds differ in how each leg is shaped.
  const float legMiddle = 1.0f / 6.0f;  // halfway along the first (rising) leg
  const float returnMiddle = 0.5f;      // halfway along the falling leg
  EXPECT_NEAR(Evaluate(Ease::Flash, legMiddle), 0.5f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::InFlash, legMiddle), 0.25f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::OutFlash, legMiddle), 0.75f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::InOutFlash, legMiddle), 0.5f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::InOutFlash, legMiddle / 2.0f), 0.125f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::InFlash, returnMiddle), 0.75f, 1e-5f);   // speeds up into 0
  EXPECT_NEAR(Evaluate(Ease::OutFlash, returnMiddle), 0.25f, 1e-5f);  // slows down into 0
  EXPECT_NEAR(Evaluate(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
}

TEST(Ease, FlashCountIsAtLeastOne) {
  const float counts[] = {1.0f, 0.0f, -4.0f, std::numeric_limits<float>::quiet_NaN()};
  for (float count : counts) {
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.3f, count), 0.3f, 1e-6f) << count;  // one flash is a single rising leg
  }
  EXPECT_GE(Evaluate(Ease::Flash, 0.3f, 1e9f), 0.0f);  // a huge count is capped, not overflowed
}

}  // namespace
}  // namespace engine
