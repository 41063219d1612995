// Quaternion: the left-handed conventions against hand-computed cases, Euler decomposition, look and from-to
// rotations, composition order and interpolation.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "tests/platform/math/MathTestSupport.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// Holds the quaternion type to a left-handed convention in degrees, with Euler angles applied z,
// then x, then y. Most checks rotate a vector or compare whole rotations through SameRotation,
// because q and -q, or different Euler triples, can describe the same turn. Quaternion equality is
// tolerant as well, so EXPECT_EQ on quaternions accepts tiny differences. Many tests end in
// degenerate input such as zero vectors, opposite directions and zero angles, where the usual
// formulas would divide by zero.
static_assert(Quaternion() == Quaternion::identity());
static_assert(Quaternion::identity() * Vector3(1, 2, 3) == Vector3(1, 2, 3));
static_assert(Quaternion(0, 0, 0, -1) == Quaternion::identity());  // q and -q are one rotation

// Each case was worked out by hand: +Y turns +Z toward +X, +X turns +Z toward -Y, +Z turns +X toward +Y.
TEST(Quaternion, EulerRotatesByTheLeftHandedConvention) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // The single-axis rows fix the turning directions and the combined rows fix the order. With y
  // applied before z, the row {0, 90, 90} would leave up unchanged by y and then turn it left, not
  // forward.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, 90, 0}, Vector3::right(), Vector3::back()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{90, 0, 0}, Vector3::up(), Vector3::forward()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      // Order: z first, then x, then y.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},     // z: up -> left, then y: left -> forward
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z: right -> up, then x: up -> forward
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // x: forward -> down, then y keeps down
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-6f))
        << "Euler" << ::testing::PrintToString(c.euler);
  }
}

TEST(Quaternion, EulerMatchesTheHalfAngleComponents) {
  // A 90 degree turn stores the sine and cosine of 45 degrees, both sqrt(0.5).
  float h = std::sqrt(0.5f);
  // Components are compared directly, so unlike SameRotation this also fixes the sign: -q would
  // fail.
  EXPECT_TRUE(Near(Vector4(Quaternion::Euler(0, 90, 0).x, Quaternion::Euler(0, 90, 0).y, Quaternion::Euler(0, 90, 0).z,
                           Quaternion::Euler(0, 90, 0).w),
                   Vector4(0, h, 0, h), 1e-6f));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)));
  // Written as a product the order is Y * X * Z, since the rightmost factor acts first.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), Quaternion::AngleAxis(45, Vector3::up()) *
                                                              Quaternion::AngleAxis(30, Vector3::right()) *
                                                              Quaternion::AngleAxis(60, Vector3::forward())));
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
  Quaternion yaw = Quaternion::Euler(0, 90, 0);
  Quaternion pitch = Quaternion::Euler(90, 0, 0);
  // pitch first: forward -> down, then the yaw keeps down.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::forward(), Vector3::down(), 1e-6f));
  // yaw first: forward -> right, then the pitch keeps right.
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::forward(), Vector3::right(), 1e-6f));
  Vector3 v(1, 2, 3);
  // Rotating by the product must equal rotating in two steps, here for a vector off the axes.
  EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v), 1e-5f));
}

TEST(Quaternion, EulerAnglesRecoverTheAnglesInZeroTo360) {
  struct Case {
    Vector3 input, expected;
  };
  // Angles come back wrapped: -10 as 350, 380 as 20 and 720 as 0. In the gimbal lock rows, {90,
  // 30, 20} keeps 30 - 20 = 10 in y and {-90, 30, 20} keeps 30 + 20 = 50. An input x of 270 counts
  // as -90, so {270, 0, 45} gives y = 45.
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},
      {{0, 0, 0}, {0, 0, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{10, 380, 720}, {10, 20, 0}},
      {{45, 0, 0}, {45, 0, 0}},
      {{0, 180, 0}, {0, 180, 0}},
      {{89.9f, 30, 20}, {89.9f, 30, 20}},
      {{-89.9f, 30, 20}, {270.1f, 30, 20}},
      // Gimbal lock: with x at +90 only y - z is defined, at -90 only y + z; z is reported as 0.
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
      {{270, 0, 45}, {270, 45, 0}},
  };
  for (const Case& c : cases) {
    Vector3 angles = Quaternion::Euler(c.input).eulerAngles();
    // The comparison is per angle, so a zero that came back as 359.99 would fail although the
    // rotation is the same. Near a pitch of 90 the sine is almost flat: the largest float below 1
    // already lies about 0.02 degrees from the pole.
    EXPECT_TRUE(Near(angles, c.expected, 0.03f)) << "Euler" << ::testing::PrintToString(c.input);
  }
}

TEST(Quaternion, EulerAnglesStayBelow360AndRebuildTheSameRotation) {
  // Floats near 360 are about 0.00003 apart, so adding 360 to -0.00001 rounds to exactly 360 and
  // has to become 0. The remaining rows sit close to gimbal lock or have a pitch beyond 90.
  const Vector3 inputs[] = {
      {-0.00001f, 0, 0}, {0, -0.00001f, 0}, {0, 0, -0.00001f}, {359.99999f, 359.99999f, 359.99999f},
      {120, -200, 330},  {-45, 135, -225},  {89.99f, 10, 80},  {90.01f, -10, 80},
      {-89.99f, 5, 5},   {180, 0, 0},       {0, 0, 180},       {-170, 170, -170},
  };
  for (Vector3 input : inputs) {
    Quaternion q = Quaternion::Euler(input);
    Vector3 angles = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(angles[i], 0.0f) << ::testing::PrintToString(input);
      EXPECT_LT(angles[i], 360.0f) << ::testing::PrintToString(input);
    }
    // Angles are not compared with the input, because a pitch such as 120 comes back as a
    // different triple for the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 0.05f)) << ::testing::PrintToString(input);
  }
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // Looking backwards must be a yaw of 180, which keeps up pointing up, and not a half turn about
  // X.
  EXPECT_NEAR(Quaternion::LookRotation(Vector3::back()).eulerAngles().y, 180.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity()));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(1, 0, 1)), Quaternion::Euler(0, 45, 0)));
  // Positive pitch looks down, so a direction with y = -1 and z = 1 gives +45.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0)));
  // The up hint rolls the rotation: up lands on the hint.
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 0, -90)));
}

TEST(Quaternion, LookRotationKeepsUpInThePlaneOfTheHint) {
  struct Case {
    Vector3 forward, up;
  };
  // None of the forward vectors has unit length, and the hints need not be perpendicular to them.
  const Case cases[] = {
      {{1, 2, 3}, Vector3::up()},
      {{-4, 0.5f, -1}, Vector3::up()},
      {{0, 0, 5}, {1, 1, 0}},
      {{2, -1, 0}, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.normalized(), 1e-5f));
    Vector3 up = q * Vector3::up();
    // Cross(forward, up) is the normal of the plane holding both. A zero dot product puts the
    // rotated up in that plane; the next check then rules out the upside-down solution, which lies
    // in it too.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(c.forward, c.up).normalized()), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
  }
}

TEST(Quaternion, LookRotationHandlesDegenerateInput) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Straight up with the default up hint: the shortest turn from forward, a pitch of -90 degrees.
  Quaternion up = Quaternion::LookRotation(Vector3::up());
  // Forward is parallel to the hint, so their cross product is zero and gives no right axis. The
  // rotation has to be found without the hint.
  EXPECT_TRUE(Near(up * Vector3::forward(), Vector3::up(), 1e-6f));
  EXPECT_NEAR(up.eulerAngles().x, 270.0f, 1e-3f);
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3(0, -3, 0)) * Vector3::forward(), Vector3::down(), 1e-6f));
}

TEST(Quaternion, FromToRotationTakesTheShortestTurn) {
  struct Case {
    Vector3 from, to;
  };
  // Equal and opposite directions both have a zero cross product. For opposite ones any
  // perpendicular axis gives a valid half turn, so the test checks where the vector lands and how
  // large the turn is, not which axis was chosen.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right()}, {Vector3::up(), Vector3(1, 1, 0)},
      {Vector3(0, 0, 2), Vector3(0, 0, 5)},   {Vector3::forward(), Vector3::back()},
      {Vector3::right(), Vector3::left()},    {Vector3(1, 2, 3), Vector3(-3, 1, 2)},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f)) << ::testing::PrintToString(c.to);
    // The shortest turn is exactly as large as the angle between the directions.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), Vector3::Angle(c.from, c.to), 0.01f);
  }
  // A zero vector has no direction to turn from, so the result is no rotation.
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, AngleAxisRoundTripsThroughToAngleAxis) {
  float angle = 0.0f;
  Vector3 axis;
  // The axis need not have unit length: (0, 2, 0) comes back as (0, 1, 0).
  Quaternion::AngleAxis(30, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 30.0f, 1e-4f);
  EXPECT_TRUE(Near(axis, Vector3::up(), 1e-6f));
  // For a half angle of 0.005 degrees the cosine rounds to exactly 1 in float, so w alone would
  // report 0. The angle has to come from x, y and z, which still hold about 0.00009 of sine.
  Quaternion::AngleAxis(0.01f, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 0.01f, 1e-5f);
  EXPECT_TRUE(Near(axis, Vector3(1, 2, 3).normalized(), 1e-3f));
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // Without a rotation the axis is undefined; callers get the X axis, which still has unit length.
  EXPECT_EQ(axis, Vector3::right());
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, InverseUndoesTheRotation) {
  Quaternion q = Quaternion::Euler(20, 130, -70);
  Vector3 v(1, -2, 3);
  // The inverse goes on the left because the rightmost rotation is applied first.
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3f));
  EXPECT_TRUE(SameRotation(Quaternion::Inverse(Quaternion::Euler(0, 90, 0)), Quaternion::Euler(0, -90, 0)));
}

TEST(Quaternion, AngleAndApproximateEquality) {
  Quaternion q = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 90.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
  // The short way from 10 to 350 is 20 degrees, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
  // |dot| > 1 - 1e-6 allows about 0.16 degrees of difference.
  EXPECT_TRUE(Quaternion::Euler(0, 0.1f, 0) == Quaternion::identity());
  // Half of 0.5 degrees has a cosine about 9.5e-6 below 1, outside the 1e-6 limit. For the 0.1
  // degrees above it is about 3.8e-7, inside it.
  EXPECT_FALSE(Quaternion::Euler(0, 0.5f, 0) == Quaternion::identity());
}

TEST(Quaternion, SlerpFollowsTheShorterArcAtConstantSpeed) {
  Quaternion start = Quaternion::identity();
  Quaternion end = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Constant speed means a quarter of t covers a quarter of the arc: 22.5 of 90 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 2.0f), end));
  // Unclamped, t = 2 carries on along the same arc to twice the angle.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(start, end, 2.0f), Quaternion::Euler(0, 180, 0)));
  // 270 degrees one way is 90 the other.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, Quaternion::Euler(0, 270, 0), 0.5f), Quaternion::Euler(0, -45, 0)));
  // Halfway, Lerp and Slerp agree by symmetry, so this holds at 0.5 but would not hold exactly at
  // 0.25.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, end, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, Quaternion::Euler(0, 0.001f, 0), 0.5f),
                           Quaternion::Euler(0, 0.0005f, 0), 1e-3f));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
  Quaternion target = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30.0f), Quaternion::Euler(0, 30, 0)));
  // A step larger than the remaining 90 degrees stops at the target and does not turn past it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 200.0f), target));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(target, target, 5.0f), target));
}

TEST(Quaternion, NormalizedGivesUnitLengthOrIdentity) {
  // The length is sqrt(8), so the components become about 0.707 each, which is a yaw of 90
  // degrees.
  Quaternion q = Quaternion(0, 2, 0, 2).normalized();
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
  EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));
  // A zero quaternion cannot be scaled to unit length and falls back to identity.
  EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
  Quaternion r(0, 0, 3, 0);
  // Normalize changes the object in place, whereas normalized() returns the result.
  r.Normalize();
  EXPECT_NEAR(r.z, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
