// Vector3: arithmetic, the engines' approximate equality, the left-handed conventions and the geometric helpers.
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/math/Vector3.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

using test::Near;

// Named values and arithmetic work in constant expressions.
static_assert(Vector3::up() + Vector3::down() == Vector3::zero());
// Traced by component: (1, 2, 3) doubled is (2, 4, 6), and taking one from each leaves (1, 3, 5).
// A failure here stops the build rather than a test run.
static_assert(Vector3(1, 2, 3) * 2.0f - Vector3::one() == Vector3(1, 3, 5));
static_assert(Vector3::Dot(Vector3::right(), Vector3::forward()) == 0.0f);

TEST(Vector3, TextHasTwoDecimals) {
  // The text is rounded, not cut: 0.126 becomes 0.13.
  EXPECT_EQ(Vector3(1, -2.5f, 0.126f).ToString(), "(1.00, -2.50, 0.13)");
  EXPECT_EQ(Vector3::zero().ToString(), "(0.00, 0.00, 0.00)");
}

TEST(Vector3, NamedDirectionsFollowTheLeftHandedYUpWorld) {
  EXPECT_EQ(Vector3::right(), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::up(), Vector3(0, 1, 0));
  EXPECT_EQ(Vector3::forward(), Vector3(0, 0, 1));
  EXPECT_EQ(-Vector3::right(), Vector3::left());
  EXPECT_EQ(-Vector3::up(), Vector3::down());
  EXPECT_EQ(-Vector3::forward(), Vector3::back());
  // One component of each infinity is sampled, compared as a plain float. Subtracting equal
  // infinities gives NaN, so a comparison by squared distance could not confirm them.
  EXPECT_EQ(Vector3::positiveInfinity().x, Mathf::Infinity);
  EXPECT_EQ(Vector3::negativeInfinity().z, Mathf::NegativeInfinity);
}

// The first three rows go round the cycle right, up, forward, where the cross of two neighbours is
// the third. Swapping the operands flips the sign, so up by right gives back, and parallel vectors
// give zero.
TEST(Vector3, CrossFollowsTheAxesCyclically) {
  struct Case {
    Vector3 a, b, expected;
  };
  const Case cases[] = {
      {Vector3::right(), Vector3::up(), Vector3::forward()}, {Vector3::up(), Vector3::forward(), Vector3::right()},
      {Vector3::forward(), Vector3::right(), Vector3::up()}, {Vector3::up(), Vector3::right(), Vector3::back()},
      {Vector3(2, 0, 0), Vector3(2, 0, 0), Vector3::zero()},
  };
  for (const Case& c : cases) EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected);
}

// The two distances bracket the tolerance: a squared distance of 2.5e-11 still counts as equal,
// 4e-10 does not. Every EXPECT_EQ on whole vectors in these tests inherits that slack, while one
// on a single component is exact.
TEST(Vector3, EqualityIsApproximateBySquaredDistance) {
  Vector3 v(1, 2, 3);
  EXPECT_TRUE(v == Vector3(1, 2, 3.000005f));  // squared distance 2.5e-11
  EXPECT_FALSE(v == Vector3(1, 2, 3.00002f));  // squared distance 4e-10
  EXPECT_TRUE(v != Vector3(1.001f, 2, 3));
}

TEST(Vector3, ArithmeticAndScale) {
  Vector3 v(1, 2, 3);
  EXPECT_EQ(v + Vector3(1, 1, 1), Vector3(2, 3, 4));
  EXPECT_EQ(v - Vector3(1, 1, 1), Vector3(0, 1, 2));
  EXPECT_EQ(-v, Vector3(-1, -2, -3));
  EXPECT_EQ(2.0f * v, Vector3(2, 4, 6));
  EXPECT_EQ(v / 2.0f, Vector3(0.5f, 1, 1.5f));
  // The static Scale returns the component-wise product and leaves v alone; the member Scale used
  // below changes v in place.
  EXPECT_EQ(Vector3::Scale(v, Vector3(2, 0, -1)), Vector3(2, 0, -3));
  // The in-place steps build on each other: (1, 2, 3) becomes (2, 3, 4), then (4, 6, 8), and
  // halving y gives (4, 3, 8).
  v += Vector3::one();
  v *= 2.0f;
  v.Scale(Vector3(1, 0.5f, 1));
  EXPECT_EQ(v, Vector3(4, 3, 8));
}

TEST(Vector3, IndexingReachesEachComponentAndChecksBounds) {
  Vector3 v(4, 5, 6);
  v[1] = 7;
  EXPECT_EQ(v[0], 4.0f);
  EXPECT_EQ(v[1], 7.0f);
  EXPECT_EQ(v[2], 6.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  // A negative index must be refused as well, so a check against the upper bound alone would not
  // be enough.
  EXPECT_THROW(v[-1], std::out_of_range);
}

TEST(Vector3, NormalizedKeepsTinyVectorsAtZero) {
  EXPECT_TRUE(Near(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f), 1e-6f));
  // The component is compared, not the vector: (0, 5e-6, 0) is within the tolerance of zero, so a
  // whole-vector check would pass even if the input came back unchanged.
  EXPECT_EQ(Vector3(0, 5e-6f, 0).normalized().y, 0.0f);  // magnitude under 1e-5
  // Twice the cutoff is already enough to be scaled to full length, so small vectors above it keep
  // their direction.
  EXPECT_TRUE(Near(Vector3(0, 2e-5f, 0).normalized(), Vector3::up(), 1e-6f));
  Vector3 v(0, 0, -9);
  v.Normalize();
  EXPECT_EQ(v, Vector3::back());
  // The numbers are chosen for a whole root: 4 + 9 + 36 = 49, whose root is 7. The two points for
  // Distance differ by the same (2, 3, 6).
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedExtrapolates) {
  Vector3 a(0, 0, 0);
  Vector3 b(10, -10, 2);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 1));
  // Lerp holds the factor to 0..1, so 1.5 lands on b and -1 on a. LerpUnclamped uses 1.5 as given
  // and goes half the span past b, to (15, -15, 3).
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, -15, 3));
}

TEST(Vector3, MoveTowardsStopsAtTheTarget) {
  Vector3 target(0, 0, 10);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 4.0f), Vector3(0, 0, 4));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 40.0f), target);
  // Start and target coincide here, so there is no direction to step along; dividing by the zero
  // distance would give NaN instead of the target.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 1.0f), target);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, -2.0f), Vector3(0, 0, -2));  // negative moves away
}

TEST(Vector3, AnglesInDegrees) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  // Lengths must not affect the angle, as the row with (2, 0, 0) and (5, 0, 0) shows. A zero
  // vector has no direction, and its angle to anything is expected to be 0 rather than NaN.
  const Case cases[] = {
      {Vector3::right(), Vector3::up(), 90.0f},   {Vector3::forward(), Vector3::back(), 180.0f},
      {Vector3(2, 0, 0), Vector3(5, 0, 0), 0.0f}, {Vector3(1, 1, 0), Vector3::right(), 45.0f},
      {Vector3::zero(), Vector3::up(), 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
}

TEST(Vector3, SignedAngleIsPositiveForAPositiveTurnAboutTheAxis) {
  // About up, a positive turn takes forward toward right.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
  // The sign tells whether the cross product of from and to points along the axis or against it.
  // Forward by left points down, against up, hence -90; keeping right but turning the axis to down
  // flips the sign the same way.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::up(), Vector3(0, 1, 1), Vector3::right()), 45.0f, 1e-4f);
}

TEST(Vector3, ClampMinMaxProjectAndReflect) {
  // A vector over the limit is shortened along its own direction; one under it comes back as it
  // was, not stretched to the limit.
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0));
  // Min and Max choose per component, so the result may be neither input: (1, 2, -2) takes x and z
  // from the first and y from the second.
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 2, -1)), Vector3(1, 2, -2));
  EXPECT_EQ(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 2, -1)), Vector3(3, 5, -1));
  // The length of the target vector cancels out: the dot product 4 over the squared length 4 gives
  // a factor of 1, so the result is (0, 2, 0). A zero target would divide by zero, and the next
  // line expects zero for it.
  EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0));
  EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up()), Vector3(1, 0, 3));
  // Reflection takes away twice the part along the normal: the dot product is -1, so 2 is added to
  // y and -1 becomes 1.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3, ConvertsToAndFromVector2) {
  // Initialising with = compiles only if the conversion is implicit, so this line also pins that
  // down, as does the one back to Vector2 below.
  Vector3 fromTwo = Vector2(1, 2);
  EXPECT_EQ(fromTwo.z, 0.0f);
  EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
  Vector2 dropped = Vector3(4, 5, 6);
  EXPECT_EQ(dropped, Vector2(4, 5));
}

}  // namespace
}  // namespace engine
