/*
 * Checks projectile spreads, curves, planar movement, path lengths, facings and nearest-position
 * searches against values worked out by hand or, for the Hermite curve, against the engine's own.
 * Many of these helpers measure in x-y only, so several inputs carry a large z that must not
 * affect the distance. The nearest search over transforms needs live engine objects and therefore
 * runs on an engine fixture, while the others work on plain values.
 */
#include <vector>

#include <gtest/gtest.h>

#include "common/math/MathematicsExtensions.h"
#include "common/math/MyVectorExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/platform/math/MathTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::test::Near;
using engine::test::SameRotation;
namespace ME = tovan::MathematicsExtensions;
namespace VE = tovan::MyVectorExtensions;

TEST(MathematicsExtensions, ProjectileAngles) {
  struct Case {
    int i;
    float angle;
    int nShots;
    float expected;
  };
  // An angle near 0 means a full circle: 360 / 4 = 90 per shot. Otherwise the shots share the
  // angle evenly around 0: shot 3 of 4 over 60 degrees is at -30 + 3 * 20 = 30. A single shot gets
  // 0, where dividing by nShots - 1 would fail.
  const Case cases[] = {{1, 0.0f, 4, 90.0f}, {3, 0.05f, 4, 270.0f}, {0, 30.0f, 3, -15.0f}, {2, 30.0f, 3, 15.0f},
                        {1, 30.0f, 3, 0.0f}, {0, 30.0f, 1, 0.0f},   {3, 60.0f, 4, 30.0f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ME::GetProjectileAngle(c.i, c.angle, c.nShots), c.expected) << c.i << " " << c.angle;
  }
}

TEST(MathematicsExtensions, CurvesAndPingPong) {
  EXPECT_FLOAT_EQ(ME::GetPingPong(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(ME::GetPingPong(0.75f), 0.5f);
  // Past 1 the value is held at the end; a repeating wave would give 0.4 here.
  EXPECT_FLOAT_EQ(ME::GetPingPong(1.2f), 0.0f);

  const Vector3 p1(0, 0, 0), c1(0, 3, 0), c2(3, 3, 0), p2(3, 0, 3);
  // Parameters outside 0 to 1 are clamped to the end points. At 0.5 the weights are 1/8, 3/8, 3/8,
  // 1/8, so y is 2 * 3 * 3/8 = 2.25.
  EXPECT_TRUE(Near(ME::GetBezierPosition(-1.0f, p1, c1, c2, p2), p1));
  EXPECT_TRUE(Near(ME::GetBezierPosition(2.0f, p1, c1, c2, p2), p2));
  EXPECT_TRUE(Near(ME::GetBezierPosition(0.5f, p1, c1, c2, p2), Vector3(1.5f, 2.25f, 0.375f)));

  // The two-key Hermite agrees with the engine's curve over the same keys.
  const engine::Keyframe k0(1.0f, 2.0f, 0.0f, 3.0f);
  const engine::Keyframe k1(3.0f, -1.0f, 0.5f, 0.0f);
  const engine::AnimationCurve curve{k0, k1};
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
    // Evaluate takes a fraction of the span between the keys, the curve an absolute time: 0.25
    // becomes 1.5.
    EXPECT_NEAR(ME::Evaluate(t, k0, k1), curve.Evaluate(1.0f + 2.0f * t), 1e-5f) << t;
  }
}

TEST(MathematicsExtensions, PlanarMoves) {
  // Within 0.001 in x-y the target is reached, whatever the delta.
  EXPECT_EQ(ME::MoveTowards({1.0f, 1.0f, 0.0f}, {1.0005f, 1.0f, 9.0f}, 0.0f), Vector3(1.0005f, 1.0f, 9.0f));
  // The step is measured in the plane, but z moves along.
  EXPECT_TRUE(Near(ME::MoveTowards({0, 0, 0}, {4, 0, 8}, 1.0f), Vector3(1.0f, 0.0f, 2.0f)));
  EXPECT_EQ(ME::MoveTowards({0, 0, 0}, {3, 4, 0}, 5.0f), Vector3(3, 4, 0));

  EXPECT_TRUE(Near(ME::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f, 2.0f), Vector3(3, 0, 0)));
  // The last argument is a distance to stop at. From 7 only 1 of the step of 3 is used, which ends
  // at 8, and from 9, already inside that distance, there is no move back.
  EXPECT_TRUE(Near(ME::MoveTowards({7, 0, 0}, {10, 0, 0}, 3.0f, 2.0f), Vector3(8, 0, 0)));
  EXPECT_TRUE(Near(ME::MoveTowards({9, 0, 0}, {10, 0, 0}, 3.0f, 2.0f), Vector3(9, 0, 0)));
  EXPECT_TRUE(Near(ME::MoveTowards({9, 0, 0}, {10, 0, 0}, 3.0f, 0.0f), Vector3(10, 0, 0)));

  EXPECT_FLOAT_EQ(ME::Magnitude2(Vector3(3, 4, 12)), 5.0f);
  EXPECT_FLOAT_EQ(ME::Magnitude2(Vector2(3, 4)), 5.0f);
  EXPECT_FLOAT_EQ(ME::Magnitude2(Vector3(1, 1, 0), Vector3(4, 5, -7)), 5.0f);
  const std::vector<Vector3> path{{0, 0, 0}, {3, 4, 1}, {3, 0, 9}};
  // The legs count 5 and 4, as their changes in z are left out.
  EXPECT_FLOAT_EQ(ME::Magnitude2(path), 9.0f);
  EXPECT_FLOAT_EQ(ME::Magnitude2(std::vector<Vector3>{{1, 1, 1}}), 0.0f);
}

TEST(MathematicsExtensions, GetIntervalWalksThePolyline) {
  const std::vector<Vector3> path{{0, 0, 0}, {3, 4, 1}, {3, 0, 9}};
  std::vector<float> travelled, fractions;
  const float total = ME::GetInterval(path, [&](Vector3, float s, float fraction) {
    travelled.push_back(s);
    fractions.push_back(fraction);
  });
  EXPECT_FLOAT_EQ(total, 9.0f);
  // The callback also runs for the first point, with 0 travelled. Fractions divide by the whole
  // length, so that must be known before the first call.
  EXPECT_EQ(travelled, (std::vector<float>{0.0f, 5.0f, 9.0f}));
  EXPECT_FLOAT_EQ(fractions[1], 5.0f / 9.0f);
  EXPECT_FLOAT_EQ(fractions[2], 1.0f);

  // A single point has no length: its fraction is 0, not a division by zero.
  fractions.clear();
  EXPECT_FLOAT_EQ(
      ME::GetInterval(std::vector<Vector3>{{2, 2, 2}}, [&](Vector3, float, float f) { fractions.push_back(f); }), 0.0f);
  EXPECT_EQ(fractions, std::vector<float>{0.0f});
}

TEST(MathematicsExtensions, TwoDimensionalFacings) {
  EXPECT_TRUE(SameRotation(ME::LookAt2D({0.0f, 2.0f}), Quaternion::Euler(0.0f, 0.0f, 90.0f)));
  // 225 and -135 degrees are the same facing but give quaternions of opposite sign, so components
  // cannot simply be compared.
  EXPECT_TRUE(SameRotation(ME::LookAt2D({-1.0f, -1.0f}), Quaternion::Euler(0.0f, 0.0f, 225.0f)));
  // Looking along +X with +Z as the up hint has the Z turn of 90 degrees; along +Y, 180.
  EXPECT_TRUE(SameRotation(ME::GetQuaternion(Vector3::zero(), {2.0f, 0.0f, 0.0f}), Quaternion::Euler(0, 0, 90)));
  EXPECT_TRUE(SameRotation(ME::GetQuaternion({1.0f, 1.0f, 0.0f}, {1.0f, 3.0f, 0.0f}), Quaternion::Euler(0, 0, 180)));
  const Quaternion upright = ME::GetQuaternion(Vector3::zero(), {1.0f, 0.0f, 0.0f}, Vector3::up());
  // With x and y at 0, what remains is a turn about Z alone.
  EXPECT_NEAR(upright.x, 0.0f, 1e-6f);
  EXPECT_NEAR(upright.y, 0.0f, 1e-6f);
}

TEST(MathematicsExtensions, NearestOfTwoDimensionalPositions) {
  const std::vector<Vector2> positions{{3, 0}, {0, 2}, {-2, 0}};
  EXPECT_EQ(ME::GetNearestPosition(Vector2(0, 0), positions), Vector2(0, 2));  // the earlier of two equals
  // An empty list gives back the position asked about, whereas the transform version below gives
  // no value and logs an error.
  EXPECT_EQ(ME::GetNearestPosition(Vector2(5, 5), std::vector<Vector2>{}), Vector2(5, 5));
}

class NearestComponent : public testkit::EngineFixture {};

TEST_F(NearestComponent, NearestInThePlaneAndNoneForAnEmptyList) {
  std::vector<engine::Transform*> enemies;
  for (Vector3 at : {Vector3(4, 0, 0), Vector3(1, 1, 50), Vector3(-1, -1, 0)}) {
    enemies.push_back(engine::GameObject::Create("enemy")->transform());
    enemies.back()->SetPosition(at);
  }
  // In the plane (1, 1, 50) ties with (-1, -1, 0) and wins by coming first; the answer keeps its
  // z.
  EXPECT_EQ(ME::GetNearestPosition(Vector3::zero(), enemies), Vector3(1, 1, 50));
  log().Clear();
  EXPECT_EQ(ME::GetNearestPosition(Vector3::zero(), std::vector<engine::Transform*>{}), std::nullopt);
  EXPECT_EQ(log().Count(engine::LogType::Error), 1);
}

TEST(MyVectorExtensions, ConversionsAndLengths) {
  // The angle is that of the reversed vector: (1, 1) points at 45 degrees, its opposite at -135.
  // That is why (-1, 0) gives 0.
  EXPECT_TRUE(Near(VE::Angle(Vector2(1.0f, 1.0f)), Vector3(0, 0, -135.0f)));
  EXPECT_TRUE(Near(VE::Angle(Vector3(0.0f, 1.0f, 4.0f)), Vector3(0, 0, -90.0f)));
  EXPECT_TRUE(Near(VE::Angle(Vector2(-1.0f, 0.0f)), Vector3(0, 0, 0)));
  EXPECT_EQ(VE::CenterOfVectors(std::vector<Vector3>{}), Vector3::zero());
  EXPECT_EQ(VE::CenterOfVectors(std::vector<Vector3>{{0, 0, 0}, {2, 4, 6}, {1, -1, 0}}), Vector3(1, 1, 2));
  EXPECT_EQ(VE::ToXz({2, 3}), Vector3(2, 0, 3));
  const std::vector<Vector3> path{{0, 0, 0}, {0, 3, 4}, {0, 3, 4}};
  // This length is three-dimensional, unlike Magnitude2, and the repeated last point adds 0.
  EXPECT_FLOAT_EQ(VE::GetLength(path), 5.0f);
  const std::vector<Vector2> flat{{0, 0}, {3, 4}, {3, 0}};
  EXPECT_FLOAT_EQ(VE::GetLength(flat), 9.0f);
  EXPECT_FLOAT_EQ(VE::GetLength2(flat), 9.0f);
  EXPECT_EQ(VE::FlipX({1, 2, 3}), Vector3(-1, 2, 3));
  EXPECT_EQ(VE::FlipY({1, 2, 3}), Vector3(1, -2, 3));
  EXPECT_EQ(VE::FlipZ({1, 2, 3}), Vector3(1, 2, -3));
  EXPECT_EQ(VE::FlipXy({1, 2, 3}), Vector3(-1, -2, 3));
}

}  // namespace
