// Hit reactions and hit proxies: the tip over an edge and back, the curve tilt with its busy flag and its check of
// the direction, the sideways tilt, and the proxies that run action scripts on trigger entries.
#include <vector>

#include <gtest/gtest.h>

#include "animation/effects/HitView3D.h"
#include "animation/effects/HitView3DTrigger.h"
#include "animation/effects/RotateAroundScript.h"
#include "animation/effects/TiltObjectScript.h"
#include "animation/effects/TiltingLeftRight.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/support/animation/CountingAnimator.h"

namespace tovan {
namespace {

using engine::Quaternion;
using engine::Vector3;

class HitReaction : public animtest::AnimatorFixture {
 protected:
  static float AngleFromUpright(const engine::Component* c) {
    return Quaternion::Angle(c->transform()->rotation(), Quaternion::identity());
  }
  /// Where the object's own point `local` stands in the world.
  static Vector3 WorldOf(const engine::Component* c, Vector3 local) { return c->transform()->TransformPoint(local); }
};

struct EdgeCase {
  int direction;
  Vector3 edge;  // in the object's rest space
  Vector3 axis;
  float angle;
};

TEST_F(HitReaction, RotateAroundTipsOverTheEdgeOnTheHitSideAndBack) {
  // Defaults: size (0.5, 1), 20 degrees, 1 s each way.
  for (const EdgeCase& c :
       {EdgeCase{0, {0, 0, 1}, Vector3::right(), 20.0f}, EdgeCase{1, {0.5f, 0, 0}, Vector3::forward(), -20.0f},
        EdgeCase{2, {0, 0, -1}, Vector3::right(), -20.0f}, EdgeCase{3, {-0.5f, 0, 0}, Vector3::forward(), 20.0f}}) {
    auto* reaction = Make<RotateAroundScript>();
    Step();
    reaction->Hit(c.direction);
    RunFrames(63);  // the first of the 64 steps of a second ran inside Hit
    EXPECT_NEAR(AngleFromUpright(reaction), 20.0f, 0.01f) << c.direction;
    const Quaternion expected = Quaternion::AngleAxis(c.angle, c.axis);
    EXPECT_NEAR(Quaternion::Angle(reaction->transform()->rotation(), expected), 0.0f, 0.05f) << c.direction;
    const Vector3 edge = WorldOf(reaction, c.edge);
    EXPECT_NEAR(Vector3::Distance(edge, c.edge), 0.0f, 1e-4f) << "the edge stays put, " << c.direction;
    RunFrames(64);
    EXPECT_NEAR(AngleFromUpright(reaction), 0.0f, 0.05f) << c.direction;
    EXPECT_NEAR(reaction->transform()->position().magnitude(), 0.0f, 1e-4f) << c.direction;
    engine::Object::Destroy(reaction->gameObject());
  }
}

TEST_F(HitReaction, RotateAroundRestartsOnEveryHit) {
  auto* reaction = Make<RotateAroundScript>();
  Step();
  reaction->Hit(0);
  RunFrames(31);
  reaction->Hit(0);  // from upright again: the rotation is reset
  EXPECT_FALSE(reaction->Busy);
  EXPECT_NEAR(AngleFromUpright(reaction), 20.0f / 64.0f, 0.01f);
}

TEST_F(HitReaction, TiltIgnoresHitsWhileItRunsAndKeepsItsLastTilt) {
  auto* tilt = Make<TiltObjectScript>();
  Step();
  tilt->Hit(1);  // from the right: it turns about its right edge by -f about z
  EXPECT_TRUE(tilt->Busy);
  RunFrames(10);
  tilt->Hit(0);
  RunFrames(60);
  EXPECT_FALSE(tilt->Busy);
  // The default line ends at the full angle: the object stays tilted, its right edge in place.
  const Quaternion expected = Quaternion::Euler(0, 0, -20.0f);
  EXPECT_NEAR(Quaternion::Angle(tilt->transform()->rotation(), expected), 0.0f, 0.05f);
  EXPECT_NEAR(Vector3::Distance(WorldOf(tilt, {0.5f, 0, 0}), {0.5f, 0, 0}), 0.0f, 1e-4f);
}

TEST_F(HitReaction, TiltAlongACurveThatEndsAtZeroComesBackUpright) {
  auto* tilt = Make<TiltObjectScript>([](TiltObjectScript& t) {
    t.curve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  });
  tilt->transform()->SetPosition({3, 0, 2});
  Step();
  tilt->Hit(0);
  RunFrames(31);
  EXPECT_NEAR(AngleFromUpright(tilt), 20.0f, 0.5f);
  RunFrames(40);
  EXPECT_NEAR(AngleFromUpright(tilt), 0.0f, 0.01f);
  EXPECT_NEAR(Vector3::Distance(tilt->transform()->position(), {3, 0, 2}), 0.0f, 1e-4f);
}

TEST_F(HitReaction, TiltRefusesAnUnknownDirectionWithoutBlockingLaterHits) {
  auto* tilt = Make<TiltObjectScript>();
  Step();
  tilt->Hit(-1);
  EXPECT_EQ(log().Count("direction"), 1);
  EXPECT_FALSE(tilt->Busy);
  EXPECT_NEAR(AngleFromUpright(tilt), 0.0f, 1e-4f);
  log().Clear();
  tilt->Hit(2);
  EXPECT_TRUE(tilt->Busy);
  RunFrames(70);
  EXPECT_NEAR(AngleFromUpright(tilt), 20.0f, 0.01f);
}

TEST_F(HitReaction, RotateAroundRefusesAnUnknownDirection) {
  auto* reaction = Make<RotateAroundScript>();
  Step();
  reaction->Hit(7);
  EXPECT_EQ(log().Count("direction"), 1);
  RunFrames(5);
  EXPECT_NEAR(AngleFromUpright(reaction), 0.0f, 1e-4f);
}

TEST_F(HitReaction, EnablingClearsTheTiltsBusyFlag) {
  auto* tilt = Make<TiltObjectScript>();
  Step();
  tilt->Hit(0);
  tilt->gameObject()->SetActive(false);
  tilt->gameObject()->SetActive(true);
  EXPECT_FALSE(tilt->Busy);
}

TEST_F(HitReaction, AReactionPlaysOnWhileDisabledAndEndsWithItsObject) {
  auto* reaction = Make<RotateAroundScript>();
  Step();
  reaction->Hit(0);
  RunFrames(31);
  reaction->gameObject()->SetActive(false);
  RunFrames(40);
  // 72 of the 128 steps: 8 steps on the way back from 20 degrees.
  EXPECT_NEAR(AngleFromUpright(reaction), 20.0f * 56.0f / 64.0f, 0.5f) << "it played on while disabled";
  reaction->gameObject()->SetActive(true);
  RunFrames(60);
  EXPECT_NEAR(AngleFromUpright(reaction), 0.0f, 0.05f) << "it came back upright";
  reaction->Hit(1);
  engine::Object::Destroy(reaction->gameObject());
  RunFrames(10);  // the routine stopped with its object: nothing touches the freed transform
}

TEST_F(HitReaction, LeftRightTiltTipsOverTheChosenEdgeAndBack) {
  auto* tilt = Make<TiltingLeftRight>();
  Step();
  tilt->Hit(true);
  RunFrames(63);
  // Right: about the right edge by -20 degrees about z.
  EXPECT_NEAR(Quaternion::Angle(tilt->transform()->rotation(), Quaternion::Euler(0, 0, -20.0f)), 0.0f, 0.05f);
  EXPECT_NEAR(Vector3::Distance(WorldOf(tilt, {0.5f, 0, 0}), {0.5f, 0, 0}), 0.0f, 1e-4f);
  RunFrames(64);
  EXPECT_NEAR(AngleFromUpright(tilt), 0.0f, 0.05f);
}

TEST_F(HitReaction, TestPosesStartFromTheOrigin) {
  auto* tilt = Make<TiltObjectScript>();
  tilt->transform()->SetPosition({4, 4, 4});
  tilt->LogCustom();
  EXPECT_NEAR(Vector3::Distance(WorldOf(tilt, {0.5f, 0, 0}), {0.5f, 0, 0}), 0.0f, 1e-4f);
  tilt->transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
  tilt->LogCustomInt(0);  // TiltForward: about the front edge
  EXPECT_NEAR(Vector3::Distance(WorldOf(tilt, {0, 0, 1}), {0, 0, 1}), 0.0f, 1e-4f);
  EXPECT_NEAR(AngleFromUpright(tilt), 20.0f, 0.01f);
}

class HitProxy : public animtest::AnimatorFixture {
 protected:
  /// A trigger proxy at the origin and a box that can be moved into it.
  void SetUp() override {
    AnimatorFixture::SetUp();
    mover = Make<engine::BoxCollider>({}, "Mover");
    mover->transform()->SetPosition({10, 0, 0});
  }
  /// One entry: the mover leaves, then comes back in.
  void Enter() {
    mover->transform()->SetPosition({10, 0, 0});
    Step();
    mover->transform()->SetPosition({0, 0, 0});
    Step();
  }

  engine::BoxCollider* mover = nullptr;
};

TEST_F(HitProxy, RunsItsScriptsForItsTakesOnceArmed) {
  auto* counting = Make<testkit::CountingAnimator>();
  HitView3D* proxy = Make<HitView3D>([&](HitView3D& view) {
    auto* box = view.gameObject()->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    view.hitCollider = engine::Ref<engine::Collider>(box);
    view.takes = 2;
    view.onCollide = {engine::Ref<BaseActionScript>(counting)};
  });
  Step();
  Enter();  // within the first 0.5 s: not counted
  EXPECT_EQ(counting->ins, 0);
  RunFor(0.5f);
  for (int i = 0; i < 3; ++i) Enter();
  EXPECT_EQ(counting->ins, 2);
  // Enabling again gives it its takes back.
  proxy->gameObject()->SetActive(false);
  proxy->gameObject()->SetActive(true);
  RunFor(0.5f);
  Enter();
  EXPECT_EQ(counting->ins, 3);
}

TEST_F(HitProxy, ArmingTimerOfAGoneViewDoesNothing) {
  auto* counting = Make<testkit::CountingAnimator>();
  HitView3D* proxy = Make<HitView3D>([&](HitView3D& view) {
    view.gameObject()->AddComponent<engine::BoxCollider>()->isTrigger = true;
    view.takes = 1;
    view.onCollide = {engine::Ref<BaseActionScript>(counting)};
  });
  Step();
  engine::Object::Destroy(proxy->gameObject());
  RunFor(1.0f);
  Enter();
  EXPECT_EQ(counting->ins, 0);
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(HitProxy, ValuesAndRentValue) {
  HitView3D* proxy = Make<HitView3D>([](HitView3D& view) { view.valueOnRent = IntBool(4, true); });
  Step();
  proxy->BoolValue(true);
  EXPECT_EQ(proxy->value.Value(), 1);
  proxy->OnRent();
  EXPECT_EQ(proxy->value.Value(), 4);
}

TEST_F(HitProxy, TriggerProxyRunsItsScriptsOnEveryEntry) {
  auto* counting = Make<testkit::CountingAnimator>();
  Make<HitView3DTrigger>([&](HitView3DTrigger& view) {
    view.gameObject()->AddComponent<engine::BoxCollider>()->isTrigger = true;
    view.scripts = {engine::Ref<BaseActionScript>(counting)};
  });
  Step();
  for (int i = 0; i < 3; ++i) Enter();
  EXPECT_EQ(counting->ins, 3);
}

}  // namespace
}  // namespace tovan
