// Shakes: the jitter on the after-in callback ShakeCamera while active, overlapping jitters, and the camera
// presets played by kind on the camera's shaker.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "animation/effects/CameraShake.h"
#include "animation/effects/Shake.h"
#include "common/grid/PointParameter.h"
#include "kernel/core/Kernel.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/support/game/RootScene.h"

namespace tovan {
namespace {

using engine::Vector3;

// Makes shakes and camera presets, starts them, steps frames and compares positions with the
// resting place. The Shake tests go in through the shared point-parameter stream or straight
// through StartShaking, and need the scene built and the kernel ready first. Each shake rests at
// (1, 2, 3), so every offset is measured from there. The camera tests need no scene: they play a
// kind on the CameraShake and read the running instance and the shaker's transform.
class ShakeTest : public animtest::AnimatorFixture {
 protected:
  /// A scene whose kernel is ready, so the shakes listen.
  void SetUp() override {
    AnimatorFixture::SetUp();
    scene = testkit::RootScene::Build();
    Step();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a kernel
    // that isn't ready.
    ASSERT_TRUE(Kernel::IsReady());
  }
  // Goes out on the static stream and names no shake, so whether an object reacts depends on the
  // family, the value and its own state.
  static void Publish(int family, int value) {
    PointParameter parameter;
    parameter.enumType = family;
    parameter.enumValue = value;
    SubjectController::OnPointParameterCallBack().OnNext(parameter);
  }
  Shake* MakeShake(float duration = 1.0f) {
    Shake* shake = Make<Shake>([duration](Shake& s) {
      s.duration = duration;
      // The flat curve at 0.5 gives the tests a fixed upper bound for the offset over the whole
      // duration.
      s.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    });
    // A resting place away from the origin tells a true restore from a reset to zero.
    shake->transform()->SetPosition({1, 2, 3});
    Step();
    return shake;
  }
  static float Offset(const Shake* shake, Vector3 from) {
    return Vector3::Distance(shake->transform()->position(), from);
  }

  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(ShakeTest, ShakeCameraCallbackJittersTheObjectThenRestoresIt) {
  Shake* shake = MakeShake();
  Publish(29, 1);
  float largest = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // Jitter may pass close to the resting place in a single frame, so the lower bound is put on
    // the largest offset seen, while the upper bound holds in each frame.
    largest = std::max(largest, Offset(shake, {1, 2, 3}));
    EXPECT_LE(Offset(shake, {1, 2, 3}), 0.5f + 1e-5f);
  }
  EXPECT_GT(largest, 0.05f);
  // Ten more frames carry the run past the one second duration, after which the position must
  // match exactly.
  RunFrames(10);
  EXPECT_EQ(shake->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(ShakeTest, OtherCallbacksAndInactiveObjectsDoNotShake) {
  struct Case {
    int family;
    int value;
    bool active;
  };
  // Each case changes one part of the working combination 29, 1, active: first the value, then the
  // family, then the active state.
  for (const Case& c : {Case{29, 2, true}, Case{28, 1, true}, Case{29, 1, false}}) {
    Shake* shake = MakeShake();
    shake->gameObject()->SetActive(c.active);
    Publish(c.family, c.value);
    // Switched back on before the frames run, so a shake that was merely held back while inactive
    // would show up as movement.
    shake->gameObject()->SetActive(true);
    RunFrames(5);
    EXPECT_EQ(shake->transform()->position(), Vector3(1, 2, 3)) << c.family << " " << c.value << " " << c.active;
    engine::Object::Destroy(shake->gameObject());
    Step();
  }
}

TEST_F(ShakeTest, ZeroDurationDoesNotMove) {
  Shake* shake = MakeShake(0.0f);
  shake->StartShaking();
  EXPECT_EQ(shake->transform()->position(), Vector3(1, 2, 3));
  RunFrames(3);
  EXPECT_EQ(shake->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(ShakeTest, OverlappingShakesEachRestoreWhereTheyStarted) {
  Shake* shake = MakeShake();
  Publish(29, 1);
  RunFor(0.1f);
  // The second shake starts from a jittered place, and that displaced place is what it puts back.
  // The first runs from 0 to 1.0 s and the second from 0.1 to 1.1 s, so the checks at 1.25 s come
  // after both, and the later restore wins over (1, 2, 3).
  const Vector3 secondStart = shake->transform()->position();
  EXPECT_NE(secondStart, Vector3(1, 2, 3));
  Publish(29, 1);
  RunFor(0.95f);  // the first has ended (and put the object back); the second still runs
  RunFor(0.2f);
  EXPECT_EQ(shake->transform()->position(), secondStart);
}

TEST_F(ShakeTest, DelayHoldsTheShake) {
  Shake* shake = MakeShake();
  shake->delay = 0.5f;
  shake->StartShaking();
  RunFor(0.45f);
  EXPECT_EQ(shake->transform()->position(), Vector3(1, 2, 3));
  RunFor(0.2f);
  EXPECT_NE(shake->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(ShakeTest, TheDelayRunsOnGameTime) {
  struct Case {
    float timeScale;
    bool movedBy0_65s;
    bool movedBy1_1s;
  };
  // With a 0.5 s delay, half speed has reached 0.325 game seconds after 0.65 s and 0.55 after 1.1
  // s, so it moves only by the second check. At scale 0 the delay never ends.
  for (const Case& c : {Case{0.0f, false, false}, Case{0.5f, false, true}, Case{1.0f, true, true}}) {
    SCOPED_TRACE(c.timeScale);
    Shake* shake = MakeShake();
    shake->delay = 0.5f;
    SetTimeScale(c.timeScale);
    shake->StartShaking();
    RunFor(0.65f);
    EXPECT_EQ(shake->transform()->position() != Vector3(1, 2, 3), c.movedBy0_65s);
    RunFor(0.45f);
    EXPECT_EQ(shake->transform()->position() != Vector3(1, 2, 3), c.movedBy1_1s);
    // The scale outlives the loop pass, so it goes back to 1 before the next case makes its shake
    // and steps a frame.
    SetTimeScale(1.0f);
    engine::Object::DestroyImmediate(shake->gameObject());
  }
}

class CameraShakeTest : public animtest::AnimatorFixture {
 protected:
  CameraShake* MakeCamera() {
    auto* shaker = Make<engine::CameraShaker>({}, "Camera");
    shaker->transform()->SetPosition({0, 10, 0});
    return Make<CameraShake>([shaker](CameraShake& c) {
      c.cameraShaker = engine::Ref<engine::CameraShaker>(shaker);
      ShakeDescriptor explosion;
      explosion.ShakeEnum = CameraShakeEnum::ExplostionShake;
      explosion.PositionInfluence = {1, 1, 0};
      explosion.RotationInfluence = {0, 0, 2};
      explosion.Magnitude = 3.0f;
      explosion.FadeIn = 0.25f;
      explosion.FadeOut = 0.5f;
      // The same kind twice, differing only in magnitude (3 and 9), so the magnitude of the played
      // shake tells which preset was kept.
      ShakeDescriptor repeated = explosion;
      repeated.Magnitude = 9.0f;
      c.ShakeDescriptors = {explosion, repeated};
    });
  }
};

TEST_F(CameraShakeTest, PlaysThePresetOfItsKindWithItsEnvelope) {
  CameraShake* camera = MakeCamera();
  Step();
  EXPECT_EQ(CameraShake::Instance(), camera);
  EXPECT_EQ(log().Count("camera shake ExplostionShake is listed twice; the first preset is kept"), 1);
  camera->ShakeCamera(CameraShakeEnum::ExplostionShake);
  engine::CameraShakeInstance* shake = camera->LastShake();
  ASSERT_NE(shake, nullptr);
  EXPECT_FLOAT_EQ(shake->magnitude, 3.0f);  // the first of the two presets
  EXPECT_EQ(shake->positionInfluence, Vector3(1, 1, 0));
  EXPECT_EQ(shake->rotationInfluence, Vector3(0, 0, 2));
  // The envelope is 0.25 s in and 0.5 s out, 0.75 s in total. The checks fall at 0.25 s (full),
  // 0.55 s (fading) and 0.85 s (gone); the instance pointer isn't read after that last step.
  RunFor(0.25f);
  EXPECT_NEAR(shake->currentFade(), 1.0f, 1e-4f);  // faded in
  const engine::Transform* lens = camera->cameraShaker->transform();
  EXPECT_NEAR(lens->position().z, 0.0f, 1e-5f) << "no z influence";
  RunFor(0.3f);
  EXPECT_LT(shake->currentFade(), 1.0f);
  RunFor(0.3f);
  EXPECT_EQ(camera->LastShake(), nullptr) << "faded out";
  EXPECT_EQ(lens->position(), Vector3(0, 10, 0));
}

TEST_F(CameraShakeTest, KindsWithoutAPresetAreIgnored) {
  CameraShake* camera = MakeCamera();
  Step();
  // Shake2 isn't among the descriptors. The shaker's own count is checked as well as LastShake, so
  // a shake started but not remembered would be caught.
  camera->CameraShakeEnumTest = CameraShakeEnum::Shake2;
  camera->TEstShake();
  EXPECT_EQ(camera->LastShake(), nullptr);
  EXPECT_EQ(camera->cameraShaker->activeShakeCount(), 0);
}

}  // namespace
}  // namespace tovan
