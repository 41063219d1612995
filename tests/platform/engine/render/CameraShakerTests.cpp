// Camera shaker: a one-shot shake moves the camera within its influences and leaves it where it belongs.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/CameraShaker.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using physicstest::ExpectNear;

// Runs shakes on a camera placed at a known rest pose and measures how far each frame moves it
// from there. The shaker adds an offset on top of the camera's local position, and the tests check
// that this offset fades, ends and is taken out again. Frames last 1/64 s, so the frame counts
// decide whether a shake is still alive.
class Shakes : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* camera = GameObject::Create("camera");
    camera->transform()->SetLocalPosition(rest);
    camera->transform()->SetLocalEulerAngles({60, 0, 0});
    shaker = camera->AddComponent<CameraShaker>();
  }

  Vector3 rest{0, 10, -5};
  CameraShaker* shaker = nullptr;
};

TEST_F(Shakes, OneShotShakeStaysWithinItsInfluenceAndEndsAtRest) {
  Transform* camera = shaker->transform();
  Ref<CameraShakeInstance> shake = shaker->ShakeOnce(2.0f, 4.0f, 0.5f, 0.5f);
  // Set before the first Step, so that no frame moves the camera along y or z or turns it.
  shake->positionInfluence = {1, 0, 0};
  shake->rotationInfluence = {0, 0, 0};
  float largest = 0.0f;
  // The two fades last 1 s, or 64 frames: 63 keep the shake alive and the Step after the loop ends
  // it.
  for (int frame = 0; frame < 63; ++frame) {
    Step();
    Vector3 offset = camera->localPosition() - rest;
    EXPECT_LE(Mathf::Abs(offset.x), 2.0f * shake->currentFade() + 1e-4f);
    EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
    EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
    largest = Mathf::Max(largest, Mathf::Abs(offset.x));
  }
  EXPECT_GT(largest, 0.1f) << "the shake did move the camera";
  EXPECT_EQ(camera->localRotation(), Quaternion::Euler(60, 0, 0));
  Step();
  EXPECT_FALSE(shake) << "faded out after 0.5 s in and 0.5 s out";
  EXPECT_EQ(shaker->activeShakeCount(), 0);
  ExpectNear(camera->localPosition(), rest, 1e-5f);
}

TEST_F(Shakes, OtherMovesOfTheCameraSurviveAndTheClockIsScaled) {
  Transform* camera = shaker->transform();
  shaker->ShakeOnce(3.0f, 10.0f, 0.0f, 1.0f);
  RunFrames(10);
  // Moves the camera in mid-shake. The shaker must take out only its own offset; putting back a
  // stored position would lose these 5 units.
  camera->SetLocalPosition(camera->localPosition() + Vector3(5, 0, 0));
  SetTimeScale(0.0f);
  Vector3 held = camera->localPosition();
  RunFrames(10);
  EXPECT_EQ(camera->localPosition(), held) << "game time stands still";
  SetTimeScale(1.0f);
  // 10 + 60 frames of running time exceed the 64 that the shake lasts.
  RunFrames(60);
  ExpectNear(camera->localPosition(), rest + Vector3(5, 0, 0), 1e-4f);
  EXPECT_EQ(camera->localRotation(), Quaternion::Euler(60, 0, 0));

  shaker->ShakeOnce(3.0f, 10.0f, 0.2f, 1.0f);
  // 20 frames are about 0.31 s of a 1.2 s shake, so disabling has to drop the shake and its offset
  // midway.
  RunFrames(20);
  shaker->SetEnabled(false);
  EXPECT_EQ(shaker->activeShakeCount(), 0);
  ExpectNear(camera->localPosition(), rest + Vector3(5, 0, 0), 1e-4f);
}

}  // namespace
}  // namespace engine
