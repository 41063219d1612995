// Vector2: the 2D helpers, with angles and perpendiculars turning counter-clockwise (right toward up).
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

using test::Near;

// Checks the 2D vector helpers on small whole-number inputs whose results can be worked out by
// hand. Vector equality has a small tolerance, so EXPECT_EQ on whole vectors allows for rounding,
// while checks on single components are exact.
static_assert(Vector2::Perpendicular(Vector2::right()) == Vector2::up());
static_assert(Vector2::left() + Vector2::right() == Vector2::zero());

TEST(Vector2, ArithmeticEqualityAndIndexing) {
  Vector2 v(3, 4);
  EXPECT_EQ(v + Vector2::one(), Vector2(4, 5));
  EXPECT_EQ(v * 2.0f - Vector2(1, 1), Vector2(5, 7));
  EXPECT_EQ(-v / 2.0f, Vector2(-1.5f, -2));
  EXPECT_EQ(Vector2::Scale(v, Vector2(2, -1)), Vector2(6, -4));
  // The cutoff lies between these two cases: a difference of 5e-6 counts as equal, 2e-5 does not.
  EXPECT_TRUE(v == Vector2(3, 4.000005f));
  EXPECT_FALSE(v == Vector2(3, 4.00002f));
  v[0] = 1;
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 4.0f);
  EXPECT_THROW(v[2], std::out_of_range);
}

TEST(Vector2, LengthsAndNormalizing) {
  EXPECT_FLOAT_EQ(Vector2(3, 4).magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector2(3, 4).sqrMagnitude(), 25.0f);
  EXPECT_TRUE(Near(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f), 1e-6f));
  // Vectors this short normalize to zero instead of (1, 0). Reading x makes the check exact;
  // comparing vectors would also accept an unchanged 5e-6.
  EXPECT_EQ(Vector2(5e-6f, 0).normalized().x, 0.0f);
  EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
  // A length of 50 is cut to 5 with the direction kept, so both components shrink tenfold.
  EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30, 40), 5.0f), Vector2(3, 4));
}

TEST(Vector2, AnglesTurnCounterClockwise) {
  struct Case {
    Vector2 from, to;
    float unsignedAngle, signedAngle;
  };
  // Swapping the operands flips the sign of the signed angle only. Opposite vectors report +180,
  // and a zero vector gives 0 where dividing by its length would give NaN.
  const Case cases[] = {
      {Vector2::right(), Vector2::up(), 90.0f, 90.0f},   {Vector2::up(), Vector2::right(), 90.0f, -90.0f},
      {Vector2::right(), Vector2(1, -1), 45.0f, -45.0f}, {Vector2::right(), Vector2::left(), 180.0f, 180.0f},
      {Vector2::zero(), Vector2::up(), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.unsignedAngle, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-3f);
  }
  EXPECT_EQ(Vector2::Perpendicular(Vector2(2, 3)), Vector2(-3, 2));
}

TEST(Vector2, InterpolationAndReflection) {
  EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(4, 8), 0.25f), Vector2(1, 2));
  EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(4, 8), 3.0f), Vector2(4, 8));
  EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero(), Vector2(4, 8), -1.0f), Vector2(-4, -8));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 3.0f), Vector2(0, 3));
  EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 30.0f), Vector2(0, 10));
  // v - 2 * dot(v, n) * n: the dot is -2, so 4 is added to y, giving (1, 2).
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -2), Vector2::up()), Vector2(1, 2));
  // Min and Max work per component, so the result can be a vector that is neither input.
  EXPECT_EQ(Vector2::Min(Vector2(1, 5), Vector2(2, 3)), Vector2(1, 3));
  EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(2, 3)), Vector2(2, 5));
}

}  // namespace
}  // namespace engine
