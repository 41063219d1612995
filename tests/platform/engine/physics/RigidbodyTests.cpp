// Rigidbody: gravity, forces, drag and torque integrated at the physics phase; kinematic bodies and a stopped clock.
#include <gtest/gtest.h>

#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using physicstest::ExpectNear;

// Gives each test bodies without colliders, sets velocities, forces or gravity on them, advances
// the frame clock and compares where they end up. One frame is 1/64 of a second, and the expected
// numbers depend on that. Gravity and the time scale are global, so tests that measure a single
// push first set gravity to zero. Velocity is updated before position within a step, which shows
// in the expected distances.
class Bodies : public physicstest::PhysicsFixture {
 protected:
  Rigidbody* Body(Vector3 position = Vector3::zero()) {
    GameObject* object = GameObject::Create("body");
    object->transform()->SetPosition(position);
    return object->AddComponent<Rigidbody>();
  }
};

TEST_F(Bodies, FallsUnderGravityVelocityFirstThenPosition) {
  Rigidbody* body = Body({0, 10, 0});
  // Sixty-four frames make one second, so the speed reaches 9.81. The fall is 9.81 x 65 / 128 =
  // 4.98, a little more than the exact 4.905, because each step moves with its already increased
  // speed.
  RunFrames(64);
  EXPECT_NEAR(body->velocity.y, -9.81f, 1e-4f);
  // Semi-implicit Euler: the fall after n steps of dt is g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(body->transform()->position().y, 10.0f - 9.81f * 65.0f / 128.0f, 1e-3f);

  Physics::SetGravity({0, 0, 0});
  // Replaces the whole vector, so the speed gained in falling is gone and the height must stay
  // where the first second left it.
  body->velocity = {1, 0, 0};
  RunFrames(64);
  ExpectNear(body->transform()->position(), {1, 10.0f - 9.81f * 65.0f / 128.0f, 0}, 1e-3f);
}

TEST_F(Bodies, KinematicBodiesAndAStoppedClockLeaveEverythingInPlace) {
  Rigidbody* kinematic = Body({0, 5, 0});
  kinematic->SetKinematic(true);
  // An impulse changes a dynamic body's velocity at once, without waiting for a step, so the zero
  // velocity checked below shows that a kinematic body ignores it.
  kinematic->AddForce({100, 0, 0}, ForceMode::Impulse);
  kinematic->AddTorque({0, 100, 0});
  Rigidbody* paused = Body({0, 5, 0});
  // Frames still run but no time passes in them, so the dynamic body stays put even with gravity
  // on.
  SetTimeScale(0.0f);
  RunFrames(10);
  ExpectNear(kinematic->velocity, Vector3::zero());
  ExpectNear(kinematic->transform()->position(), {0, 5, 0});
  ExpectNear(paused->transform()->position(), {0, 5, 0});
  EXPECT_EQ(kinematic->transform()->rotation(), Quaternion::identity());

  kinematic->SetKinematic(false);
  SetTimeScale(1.0f);
  Step();
  EXPECT_LT(kinematic->transform()->position().y, 5.0f) << "a body made dynamic falls from then on";
}

TEST_F(Bodies, AKinematicBodyOffOrOnFallsOnceMadeDynamicWhereverItWasSwitched) {
  // Turned kinematic and back while its object is off, while it is on, and across both: the step's walk of the
  // bodies that may move has it again each time it is dynamic and in play.
  struct Case {
    const char* name;
    // The two flags say at which of the two switches the object is inactive: when the body turns
    // kinematic, or when it turns dynamic again.
    bool offWhileKinematic;
    bool offWhileDynamic;
  };
  for (const Case& c : {Case{"on throughout", false, false}, Case{"off while kinematic", true, false},
                        Case{"off when made dynamic", false, true}}) {
    Rigidbody* body = Body({0, 5, 0});
    GameObject* object = body->gameObject();
    object->SetActive(!c.offWhileKinematic);
    body->SetKinematic(true);
    object->SetActive(true);
    RunFrames(3);
    // Zero tolerance: a kinematic body must not drift at all over the three frames.
    ExpectNear(body->transform()->position(), {0, 5, 0}, 0.0f);
    object->SetActive(!c.offWhileDynamic);
    body->SetKinematic(false);
    object->SetActive(true);
    RunFrames(3);
    EXPECT_LT(body->transform()->position().y, 5.0f) << c.name;
    Object::DestroyImmediate(object);
  }
}

TEST_F(Bodies, ABodyAtRestWakesForWhatMovesItAndAForceLeftWhileKinematicIsDropped) {
  Physics::SetGravity({0, 0, 0});
  struct Case {
    const char* wake;
    void (*apply)(Rigidbody&);
    // All three pushes end at a speed of 64, which over one step of 1/64 s moves the body exactly
    // 1. The force gets there as 4096 / 64 for a body of unit mass, and the gravity likewise.
    Vector3 after;
  };
  const Case cases[] = {
      {"a velocity",
       [](Rigidbody& body) {
         body.velocity = {64, 0, 0};
       },
       {1, 0, 0}},
      {"a force",
       [](Rigidbody& body) {
         body.AddForce({64 * 64, 0, 0}, ForceMode::Force);
       },
       {1, 0, 0}},
      {"gravity",
       [](Rigidbody&) {
         Physics::SetGravity({0, -64 * 64, 0});
       },
       {0, -1, 0}},
  };
  for (const Case& c : cases) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* body = Body();
    // Lets the body stand still for some frames before it is disturbed, since waking from rest is
    // what is being tested.
    RunFrames(3);
    ExpectNear(body->transform()->position(), Vector3::zero(), 0.0f);
    c.apply(*body);
    Step();
    ExpectNear(body->transform()->position(), c.after, 1e-3f);
    Object::DestroyImmediate(body->gameObject());
  }

  Physics::SetGravity({0, 0, 0});
  Rigidbody* body = Body();
  body->AddForce({64 * 64, 0, 0});
  body->SetKinematic(true);
  // This step runs while the body is kinematic and must use up the waiting force. Had it been
  // kept, the first dynamic step would move the body by 1.
  Step();
  body->SetKinematic(false);
  RunFrames(3);
  ExpectNear(body->transform()->position(), Vector3::zero(), 0.0f);
}

TEST_F(Bodies, ForceModesAndDrag) {
  Physics::SetGravity(Vector3::zero());
  struct Case {
    ForceMode mode;
    float velocityBeforeStep;
    float velocityAfterStep;
  };
  // Mass 2, one frame of 1/64 s, a push of 128 along x.
  const Case cases[] = {
      {ForceMode::Force, 0.0f, 1.0f},
      {ForceMode::Acceleration, 0.0f, 2.0f},
      {ForceMode::Impulse, 64.0f, 64.0f},
      {ForceMode::VelocityChange, 128.0f, 128.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* body = Body();
    body->mass = 2.0f;
    body->AddForce({128, 0, 0}, c.mode);
    // Impulse and VelocityChange act at once: 128 / 2 = 64 and 128. Force and Acceleration wait
    // for the step and are scaled by its length: 128 / 2 / 64 = 1 and 128 / 64 = 2. Mass counts
    // for Force and Impulse alone.
    EXPECT_FLOAT_EQ(body->velocity.x, c.velocityBeforeStep);
    Step();
    EXPECT_FLOAT_EQ(body->velocity.x, c.velocityAfterStep);
    // The position moves by the new velocity, not by the one the body had before the step.
    EXPECT_FLOAT_EQ(body->transform()->position().x, c.velocityAfterStep / 64.0f);
    Step();
    EXPECT_FLOAT_EQ(body->velocity.x, c.velocityAfterStep) << "a force acts for one step only";
    Object::DestroyImmediate(body->gameObject());
  }

  Rigidbody* dragged = Body();
  dragged->drag = 0.5f;
  dragged->velocity = {10, 0, 0};
  Step();
  // Drag takes the fraction drag x dt off the speed in each step: 10 x (1 - 0.0078125) = 9.921875.
  EXPECT_FLOAT_EQ(dragged->velocity.x, 10.0f * (1.0f - 0.5f / 64.0f));
}

TEST_F(Bodies, TorqueTurnsTheBodyAboutTheAxis) {
  Physics::SetGravity(Vector3::zero());
  Rigidbody* body = Body();
  // Any angular drag would slow the turn and leave it short of the exact quarter and half turns.
  body->angularDrag = 0.0f;
  body->AddTorque({0, Mathf::PI, 0}, ForceMode::Impulse);
  RunFrames(32);
  // Half a second at pi radians per second about +y: a quarter turn clockwise from above, forward to right.
  ExpectNear(body->transform()->forward(), {1, 0, 0}, 1e-3f);
  RunFrames(32);
  // After a full second the body has made half a turn, so forward is reversed.
  ExpectNear(body->transform()->forward(), {0, 0, -1}, 1e-3f);
}

}  // namespace
}  // namespace engine
