// The scene preset switcher and the camera rig: presets set the scene targets and the rig's list, and the rig's
// tween moves the camera between two presets of that list.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Quaternion.h"
#include "tests/support/EngineFixture.h"
#include "widgets/SceneSetting.h"
#include "widgets/TransformByResolution.h"

namespace tovan {
namespace {

using engine::Vector3;

// The aspect stays at its default; tests that choose by aspect set it afterwards.
TransformConfigData Pose(Vector3 position, float camSize) {
  TransformConfigData pose;
  pose.position = position;
  pose.camSize = camSize;
  return pose;
}

class ScenePresetTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // An orthographic camera takes camSize as its orthographic size; the last test switches this
    // off to get the field of view instead.
    camera->orthographic = true;
    rig = cameraObject->AddComponent<TransformByResolution>();
    rig->sourceCamera = engine::Ref<engine::Camera>(camera);
    // The lists are indexed by the scene's preset number, and the poses within a list by the rig's
    // own preset number. Values differ from pose to pose, so taking the wrong one shows up in the
    // checks.
    rig->listPresets = {{"first", {Pose({0, 10, 0}, 4.0f), Pose({0, 20, 0}, 8.0f)}},
                        {"second", {Pose({1, 30, 0}, 5.0f), Pose({3, 30, 4}, 9.0f), Pose({5, 30, 5}, 2.0f)}}};
    engine::GameObject* sceneObject = engine::GameObject::Create("Scene");
    scene = sceneObject->AddComponent<SceneSetting>();
    road = engine::GameObject::Create("Road");
    ScenceSettingTarget target;
    target.target = engine::Ref<engine::Transform>(road->transform());
    ScenceSettingTargetConfig shown;
    shown.position = {0, 0, 1};
    ScenceSettingTargetConfig hidden;
    hidden.active = false;
    // One state per scene preset: in preset 0 the road is shown at z 1, in preset 1 it is hidden.
    target.configs = {shown, hidden};
    // The target is copied into the scene, so later changes have to go through scene->targets.
    scene->targets.push_back(target);
    scene->cameraSettings = engine::Ref<PresetSettingView>(rig);
  }

  engine::Camera* camera = nullptr;
  TransformByResolution* rig = nullptr;
  SceneSetting* scene = nullptr;
  engine::GameObject* road = nullptr;
};

TEST_F(ScenePresetTest, APresetSetsEveryTargetAndPutsTheCameraOnItsListAtPresetZero) {
  // The same number picks the state of each target and the list of the rig, which then stands on
  // the first pose of that list.
  scene->ApplyPreset(1);
  EXPECT_EQ(scene->currentSetting, 1);
  EXPECT_FALSE(road->activeSelf());
  EXPECT_EQ(rig->currentPresetIndex, 1);
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(1, 30, 0));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f) << "applying a preset leaves the camera size alone";

  // Going back has to switch the road on again as well as place it, since preset 1 had turned it
  // off.
  scene->ApplyPreset(0);
  EXPECT_TRUE(road->activeSelf());
  EXPECT_EQ(road->transform()->localPosition(), Vector3(0, 0, 1));
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(0, 10, 0));
}

TEST_F(ScenePresetTest, APresetATargetDidNotRecordIsLoggedAndTheRestStillApply) {
  engine::GameObject* tree = engine::GameObject::Create("Tree");
  ScenceSettingTarget target;
  target.target = engine::Ref<engine::Transform>(tree->transform());
  ScenceSettingTargetConfig far;
  far.position = {7, 0, 0};
  // Three states make preset 2 valid for the tree, while the road has only two. The tree is added
  // after the road, so it shows that the loop goes on past a target that lacks the preset.
  target.configs = {far, far, far};
  scene->targets.push_back(target);
  scene->ApplyPreset(2);
  EXPECT_EQ(log().Count("no preset 2 recorded for Road"), 1);
  EXPECT_EQ(tree->transform()->localPosition(), Vector3(7, 0, 0)) << "the later target still takes its state";
  EXPECT_EQ(rig->currentPresetIndex, 2) << "and the camera rig its list";
  // A negative number is reported like one past the end; it is not taken as the nearest preset.
  scene->ApplyPreset(-1);
  EXPECT_EQ(log().Count("no preset -1 recorded for Road"), 1);
}

TEST_F(ScenePresetTest, APresetPastTheEndOfTheListTakesTheLast) {
  // List 1 has three poses, so 7 is held at index 2.
  rig->ApplySetting(1, 7);
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(5, 30, 5));
  // A missing list is not replaced by the last one, unlike a missing preset within a list: the rig
  // has no current presets and stays where it was.
  rig->ApplySetting(5, 0);
  EXPECT_EQ(rig->CurrentPresets(), nullptr);
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(5, 30, 5)) << "without a list nothing moves";
}

TEST_F(ScenePresetTest, TheDefaultTweenMovesFromPresetZeroToOneInHalfASecondAndThenReportsOnce) {
  scene->ApplyPreset(1);
  int done = 0;
  rx::Disposable tween = rig->IoDefaultTween().Subscribe([&done](const rx::Unit&) { ++done; });
  RunFrames(16);
  // Halfway from x 1 to 3 is 2, and from size 5 to 9 is 7. The tolerances leave room for a frame
  // that does not land exactly on the middle.
  EXPECT_NEAR(rig->transform()->localPosition().x, 2.0f, 0.07f) << "halfway after a quarter second";
  EXPECT_NEAR(camera->orthographicSize, 7.0f, 0.15f);
  EXPECT_EQ(done, 0);
  RunFrames(16);
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(3, 30, 4));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 9.0f);
  EXPECT_EQ(done, 1);
  // More frames after the end show that the finished tween does not report again.
  RunFrames(4);
  EXPECT_EQ(done, 1);
}

TEST_F(ScenePresetTest, WithTheTweenTurnedOffTheCameraJumpsAndReportsNextFrame) {
  rig->turnOffTween = true;
  scene->ApplyPreset(0);
  int done = 0;
  // The request gives the start preset, the end preset and the seconds. With tweening off, the
  // three seconds are ignored and the camera is on preset 1 as soon as Subscribe returns.
  rx::Disposable tween = rig->IoTween({0, 1, 3}).Subscribe([&done](const rx::Unit&) { ++done; });
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(0, 20, 0));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.0f);
  // The report waits for the next frame, so a subscriber is not called back from inside its own
  // Subscribe.
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(done, 1);
}

TEST_F(ScenePresetTest, ATweenToAPresetTheListLacksIsLoggedAndMovesNothing) {
  scene->ApplyPreset(0);
  bool completed = false;
  int values = 0;
  // List 0 holds only presets 0 and 1. The stream then completes without a value, so code that
  // waits for a value must handle completion too.
  rx::Disposable tween =
      rig->IoTween({0, 2, 0.5f})
          .Subscribe([&values](const rx::Unit&) { ++values; }, {}, [&completed] { completed = true; });
  RunFrames(40);
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(0, 10, 0));
  EXPECT_EQ(values, 0);
  EXPECT_TRUE(completed);
  EXPECT_EQ(log().Count("no camera presets 0 and 2 in list 0"), 1);
  // Only numbers past the end fall back to the last preset; a negative one is logged.
  rig->ApplySetting(1, -1);
  EXPECT_EQ(log().Count("no camera preset -1"), 1);
}

TEST_F(ScenePresetTest, AtAFixedEighthOfASecondTheDefaultTweenUpdatesFourTimesAndReportsOnce) {
  scene->ApplyPreset(1);
  // Sets the frame time before the tween starts, because the first update already happens within
  // Subscribe: 0.125 of 0.5 seconds is progress 0.25, so x reads 1.5 before another frame runs.
  Step(0.125f);
  int done = 0;
  std::vector<float> xs;
  rx::Disposable tween = rig->IoDefaultTween().Subscribe([&done](const rx::Unit&) { ++done; });
  xs.push_back(rig->transform()->localPosition().x);
  // Three frames finish the move and two more show that it stays. An eighth is exact in binary, so
  // the positions can be compared without a tolerance.
  for (int frame = 0; frame < 5; ++frame) {
    Step(0.125f);
    xs.push_back(rig->transform()->localPosition().x);
  }
  // From x 1 to x 3: progress 0.25, 0.5, 0.75 and 1, then it stays.
  EXPECT_EQ(xs, (std::vector<float>{1.5f, 2.0f, 2.5f, 3.0f, 3.0f, 3.0f}));
  EXPECT_EQ(done, 1);
}

TEST_F(ScenePresetTest, TheRigAppliesTheStateNearestTheAspectAndRecordsPresets) {
  engine::Screen::SetResolution(500, 1000);
  rig->conditions = {Pose({1, 1, 1}, 0.0f), Pose({2, 2, 2}, 0.0f)};
  rig->conditions[0].aspect = 0.5f;
  rig->conditions[1].aspect = 0.75f;
  rig->Apply();
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(1, 1, 1));
  rig->disable = true;
  // Moved away first, so that an apply that ignored the disable flag would be seen.
  rig->transform()->SetLocalPosition({0, 0, 0});
  rig->Apply();
  EXPECT_EQ(rig->transform()->localPosition(), Vector3(0, 0, 0));

  rig->currentPresetIndex = 0;
  rig->transform()->SetLocalPosition({4, 4, 4});
  camera->orthographicSize = 6.0f;
  // The first call overwrites preset 1 of the current list and the second appends a preset, so two
  // become three.
  rig->AddPresetTo(1);
  rig->AddPreset();
  ASSERT_EQ(rig->listPresets[0].list.size(), 3u);
  EXPECT_EQ(rig->listPresets[0].list[1].position, Vector3(4, 4, 4));
  EXPECT_FLOAT_EQ(rig->listPresets[0].list[2].camSize, 6.0f);
  // The recorded aspect comes from the screen, 500 / 1000.
  EXPECT_FLOAT_EQ(rig->listPresets[0].list[2].aspect, 0.5f);

  // The road has two states, so recording at index 3 needs four and has to fill index 2 on the
  // way.
  scene->AddPresetTo(3);
  ASSERT_EQ(scene->targets[0].configs.size(), 4u);
  EXPECT_TRUE(scene->targets[0].configs[2].active) << "the list grows with shown defaults";
}

TEST_F(ScenePresetTest, ThePerspectiveCameraTakesWholeDegrees) {
  camera->orthographic = false;
  // The fraction is cut off, not rounded: 41.8 becomes 41, where rounding would give 42.
  rig->listPresets[0].list[1].camSize = 41.8f;
  scene->ApplyPreset(0);
  // A duration of zero puts the camera on the target within Subscribe, so no frame has to run
  // before the check.
  rx::Disposable tween = rig->IoTween({0, 1, 0}).Subscribe([](const rx::Unit&) {});
  EXPECT_FLOAT_EQ(camera->fieldOfView, 41.0f);
}

}  // namespace
}  // namespace tovan
