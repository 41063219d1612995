#include <vector>

#include <gtest/gtest.h>

#include "common/math/RotateExtensions.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tests/platform/math/MathTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::test::Near;
using engine::test::SameRotation;
namespace RE = tovan::RotateExtensions;

TEST(RotateExtensions, LookRotationsFollowTheEngineConventions) {
  // +Z turns toward +X under a positive turn about Y: looking along +X is a quarter turn about Y.
  EXPECT_TRUE(SameRotation(RE::GetRotate(Vector3::zero(), {3.0f, 0.0f, 0.0f}), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(RE::GetRotate({0.0f, 0.0f, -2.0f}), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
  // Looking up pitches by -90 about X (a positive pitch looks down).
  EXPECT_TRUE(SameRotation(RE::GetRotate({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), Quaternion::identity()));
  EXPECT_TRUE(Near(RE::GetRotate({0.0f, 5.0f, 0.0f}) * Vector3::forward(), Vector3::up()));
  // Coinciding points give the identity.
  EXPECT_TRUE(SameRotation(RE::GetRotate({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.000001f}), Quaternion::identity()));

  EXPECT_TRUE(
      Near(RE::RotatePointByVector({1.0f, 1.0f, 1.0f}, {2.0f, 3.0f, 3.0f}), Vector3(1.0f / 3, 2.0f / 3, 2.0f / 3)));
  EXPECT_TRUE(Near(RE::RotatePointByVector({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}), Vector3::forward()));
}

TEST(RotateExtensions, IsometricRotationsTurnTheInputBy45DegreesAboutY) {
  EXPECT_TRUE(Near(RE::ToIso({0.0f, 0.0f, 1.0f}), Vector3(0.70710678f, 0.0f, 0.70710678f)));
  EXPECT_TRUE(Near(RE::ToIso({1.0f, 0.0f, 0.0f}), Vector3(0.70710678f, 0.0f, -0.70710678f)));
  EXPECT_TRUE(SameRotation(RE::GetRotationIso({0.0f, 0.0f, 1.0f}), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
  // A stick input to the right looks along (1, 0, -1) on the ground.
  EXPECT_TRUE(SameRotation(RE::GetRotationIsoFromVec2Input({1.0f, 0.0f}), Quaternion::Euler(0.0f, 135.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(RE::GetRotationIsoFromXy({0.0f, 1.0f, 7.0f}), Quaternion::Euler(0.0f, 45.0f, 0.0f)));
}

TEST(RotateExtensions, TurnsAboutZFromTheXyAngle) {
  EXPECT_FLOAT_EQ(RE::GetRotateEulerZ({1.0f, 1.0f}, {1.0f, 3.0f}, 10.0f), 100.0f);
  EXPECT_FLOAT_EQ(RE::GetRotateEulerZ({-1.0f, -1.0f}, 0.0f), -135.0f);
  // About Z a positive turn takes +X to +Y.
  EXPECT_TRUE(Near(RE::GetRotateQuaternion({0.0f, 0.0f}, {0.0f, 2.0f}, 0.0f) * Vector3::right(), Vector3::up()));
  EXPECT_TRUE(SameRotation(RE::GetRotateQuaternion({0.0f, 0.0f}, {0.0f, 2.0f}, -90.0f), Quaternion::identity()));
  EXPECT_TRUE(SameRotation(RE::GetRotateQuaternionY({0.0f, 0.0f}, {0.0f, 2.0f}, 0.0f), Quaternion::Euler(0, 90, 0)));

  EXPECT_FLOAT_EQ(RE::GetDistanceRotateEulerZ({0.0f, 0.0f}, {0.0f, 1.0f}, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(RE::GetDistanceRotateEulerZ({0.0f, 0.0f}, {0.0f, 1.0f}, 270.0f), 90.0f);
  EXPECT_FLOAT_EQ(RE::GetDistanceRotateEulerZ({0.0f, 0.0f}, {-1.0f, 0.0f}, 0.0f), 90.0f);
  EXPECT_FLOAT_EQ(RE::GetDistanceRotateEulerZ({0.0f, 0.0f}, {0.0f, -1.0f}, 0.0f), 180.0f);
  EXPECT_NEAR(RE::GetDistanceZ(Quaternion::Euler(0, 0, 30), Quaternion::Euler(0, 0, 200)), 130.0f, 1e-3f);
  EXPECT_NEAR(RE::GetDistanceZ(Quaternion::Euler(0, 0, 30), Quaternion::Euler(0, 0, 20)), 50.0f, 1e-3f);

  EXPECT_TRUE(Near(RE::RotateVector2({2.0f, 0.0f}, 90.0f), Vector2(0.0f, 1.0f)));
  EXPECT_TRUE(Near(RE::RotateVector2({0.0f, -3.0f}, 45.0f), Vector2(0.70710678f, -0.70710678f)));
}

TEST(RotateExtensions, GetRotateToTurnsByAtMostTheGivenDegrees) {
  const Quaternion target = Quaternion::Euler(0.0f, 0.0f, 90.0f);
  EXPECT_TRUE(SameRotation(RE::GetRotateTo(Quaternion::identity(), target, 30.0f), Quaternion::Euler(0, 0, 30)));
  EXPECT_TRUE(SameRotation(RE::GetRotateTo(Quaternion::identity(), target, 120.0f), target));
  EXPECT_TRUE(SameRotation(RE::GetRotateTo(target, target, 1.0f), target));
  // Only the Z part of the target counts.
  const Quaternion tilted(0.3f, 0.2f, target.z, target.w);
  const Quaternion turned = RE::GetRotateTo(Quaternion::Euler(0, 0, 80), tilted, 45.0f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 0.0f, 1e-6f);
}

TEST(RotateExtensions, MirrorOnXAxisMirrorsTheTurnedDirections) {
  const Quaternion q = Quaternion::Euler(20.0f, 30.0f, 10.0f);
  const Quaternion mirrored = RE::MirrorOnXAxis(q);
  EXPECT_EQ(mirrored.x, q.x);
  EXPECT_EQ(mirrored.y, -q.y);
  EXPECT_EQ(mirrored.z, -q.z);
  EXPECT_EQ(mirrored.w, q.w);
  // The mirrored rotation is the turn seen in a mirror at x = 0: flip x, turn, flip x back.
  auto flipX = [](Vector3 v) { return Vector3(-v.x, v.y, v.z); };
  for (Vector3 axis : {Vector3::forward(), Vector3::up(), Vector3::right()}) {
    EXPECT_TRUE(Near(mirrored * axis, flipX(q * flipX(axis))));
  }
  EXPECT_TRUE(SameRotation(RE::MirrorOnXAxis(Quaternion::Euler(0, 30, 0)), Quaternion::Euler(0, -30, 0)));
  EXPECT_TRUE(SameRotation(RE::MirrorOnXAxis(Quaternion::Euler(40, 0, 0)), Quaternion::Euler(40, 0, 0)));
}

class Aiming : public testkit::EngineFixture {
 protected:
  engine::Transform* Place(Vector3 position) {
    engine::Transform* transform = engine::GameObject::Create("target")->transform();
    transform->SetPosition(position);
    return transform;
  }
};

TEST_F(Aiming, FrontOfATransform) {
  engine::Transform* aimer = Place({1.0f, 0.0f, 1.0f});
  aimer->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_TRUE(RE::IsFrontOf(*aimer, {3.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(RE::IsFrontOf(*aimer, {-1.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(RE::IsFrontOf(*aimer, {0.5f, 0.0f, 4.0f}));
  EXPECT_TRUE(RE::IsFrontOf(*aimer, {1.0f, 0.0f, 0.0f}, Vector3::right()));  // local +X is world -Z
}

TEST_F(Aiming, RotateToPointsTheUpAxisAtTheTarget) {
  engine::Transform* aimer = Place({1.0f, 1.0f, 0.0f});
  RE::RotateTo(*aimer, {3.0f, 1.0f, 0.0f}, 30.0f);
  EXPECT_TRUE(Near(aimer->up(), Vector3(0.5f, 0.8660254f, 0.0f)));
  RE::RotateTo(*aimer, {3.0f, 1.0f, 0.0f}, 180.0f);
  EXPECT_TRUE(Near(aimer->up(), Vector3::right()));
}

TEST_F(Aiming, NearestTargetWithinTheAngleLimit) {
  std::vector<engine::Component*> targets{Place({0.0f, 5.0f, 0.0f}), Place({-2.0f, 0.0f, 9.0f}),
                                          Place({0.0f, -1.0f, 0.0f})};
  // Facing up (+Y) with a 120 degree cone: the one behind is nearer but outside the cone.
  auto nearest = RE::GetNearestPositions2(Vector2::zero(), targets, Quaternion::identity(), 120.0f, -90.0f);
  ASSERT_TRUE(nearest.found);
  EXPECT_EQ(*nearest.found, targets[0]);
  EXPECT_TRUE(Near(nearest.nearestPosition, Vector2(0.0f, 5.0f)));
  EXPECT_TRUE(SameRotation(nearest.quaternion, Quaternion::identity()));

  // Without a limit the nearest in x-y wins, z ignored.
  nearest = RE::GetNearestPositions2(Vector2::zero(), targets, Quaternion::identity(), 0.0f, -90.0f);
  EXPECT_EQ(*nearest.found, targets[2]);
  EXPECT_TRUE(SameRotation(RE::GetQuaternionToNearest(Vector2::zero(), targets, Quaternion::identity(), 360.0f, 0.0f),
                           Quaternion::Euler(0.0f, 0.0f, -90.0f)));

  // Facing up and to the left (135 degrees), the nearest target lies 45 degrees off, outside a 10 degree cone.
  // Nothing qualifies: aimed at the root itself, and the current rotation is kept.
  const Quaternion current = Quaternion::Euler(0.0f, 0.0f, 45.0f);
  nearest = RE::GetNearestPositions2(Vector2::zero(), targets, current, 10.0f, 15.0f);
  EXPECT_FALSE(nearest.found);
  EXPECT_TRUE(Near(nearest.nearestPosition, Vector2::zero()));
  EXPECT_TRUE(SameRotation(nearest.quaternion, Quaternion::Euler(0.0f, 0.0f, 15.0f)));
  EXPECT_TRUE(SameRotation(RE::GetQuaternionToNearest(Vector2::zero(), targets, current, 10.0f, 15.0f), current));
}

}  // namespace
