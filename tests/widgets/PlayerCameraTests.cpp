// Player camera presets: the chain nearest the aspect, progress between neighbouring poses (clamped at both ends,
// the field of view by the later pose's curve), short chains and a missing chain.
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/render/Camera.h"
#include "tests/support/EngineFixture.h"
#include "widgets/PlayerCamera.h"

namespace tovan {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Builds a pose from x, a yaw in degrees and a field of view. The curve keeps its default, so a
// test that wants another has to set fovCurve itself.
PlayerCameraSetting PoseAt(float x, float yaw, float fov) {
  PlayerCameraSetting pose;
  pose.localPosition = {x, 0.0f, 0.0f};
  pose.rotation = Quaternion::Euler(0.0f, yaw, 0.0f);
  pose.fieldOfView = fov;
  return pose;
}

class PlayerCameraTest : public testkit::EngineFixture {
 protected:
  // Fixes the screen at 500 x 1000, an aspect of 0.5, so the chain recorded for 0.5 is the nearest
  // one unless a test changes the resolution. Each call replaces the camera field, so later checks
  // read the camera built last.
  PlayerCamera* Build(std::vector<PlayerCameraSettingByScreen> chains) {
    engine::Screen::SetResolution(500, 1000);
    engine::ConstructionScope scope;
    auto* cameraObject = engine::GameObject::Create("Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    auto* player = cameraObject->AddComponent<PlayerCamera>();
    player->cam = engine::Ref<engine::Camera>(camera);
    player->conditions = std::move(chains);
    return player;
  }

  engine::Camera* camera = nullptr;
};

TEST_F(PlayerCameraTest, ProgressPlacesTheCameraBetweenTheTwoPosesAroundIt) {
  PlayerCameraSettingByScreen tablet{0.75f, {PoseAt(-100, 0, 10), PoseAt(-50, 0, 10)}};
  PlayerCameraSettingByScreen phone{0.5f, {PoseAt(0, 0, 40), PoseAt(10, 90, 60), PoseAt(20, 180, 80)}};
  // The curve rises only to 0.5. At progress 1.5 it gives 0.25, so the field of view is 60 + 20 x
  // 0.25 = 65. At the last pose it gives 0.5, hence 70 and not the recorded 80.
  phone.settings[2].fovCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
  PlayerCamera* player = Build({tablet, phone});
  struct Case {
    float progress;
    float x;
    float yaw;
    float fov;
  };
  // Progress 7 is held at the last pose and -1 at the first; 1.5 lies halfway between poses 1 and
  // 2.
  for (const Case c : {Case{0.0f, 0.0f, 0.0f, 40.0f}, Case{0.5f, 5.0f, 45.0f, 50.0f}, Case{1.5f, 15.0f, 135.0f, 65.0f},
                       Case{7.0f, 20.0f, 180.0f, 70.0f}, Case{-1.0f, 0.0f, 0.0f, 40.0f}}) {
    player->progress.SetValue(c.progress);
    EXPECT_NEAR(camera->transform()->localPosition().x, c.x, 1e-4f) << c.progress;
    // Comparing the angle between the rotations avoids comparing quaternion components, where q
    // and -q mean the same rotation.
    EXPECT_NEAR(Quaternion::Angle(camera->transform()->rotation(), Quaternion::Euler(0.0f, c.yaw, 0.0f)), 0.0f, 0.05f)
        << c.progress;
    EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-4f) << c.progress;
  }
}

TEST_F(PlayerCameraTest, TheSameProgressAgainLeavesTheCameraAlone) {
  PlayerCamera* player = Build({{0.5f, {PoseAt(0, 0, 40), PoseAt(10, 0, 60)}}});
  player->progress.SetValue(0.5f);
  // Moved by hand so that a second write would show: applying progress 0.5 again would put x back
  // to 5.
  camera->transform()->SetLocalPosition({99.0f, 0.0f, 0.0f});
  player->progress.SetValue(0.5f);
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, 99.0f);
  // A direct apply writes the pose even though the progress has not changed.
  player->ApplySetting(1);
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, 10.0f);
  player->currentIndex = 0;
  player->ApplyCurrentByIndex(1);
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, 0.0f) << "the current index is the one applied";
}

TEST_F(PlayerCameraTest, AChainOfOnePoseHoldsThatPoseAndNoChainIsReported) {
  PlayerCamera* single = Build({{0.5f, {PoseAt(3, 0, 33)}}});
  single->progress.SetValue(2.5f);
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, 3.0f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 33.0f);

  PlayerCamera* empty = Build({{0.5f, {}}});
  empty->progress.SetValue(1.0f);
  PlayerCamera* none = Build({});
  none->progress.SetValue(1.0f);
  // The log is counted over the whole test, so the chain without poses and the player without
  // chains together account for one line.
  EXPECT_EQ(log().Count("Service:Vorel not found any setting"), 1);
  none->Apply();
  EXPECT_EQ(log().Count("Service:Vorel not found any setting"), 2) << "an apply looks for a chain again";
}

TEST_F(PlayerCameraTest, RecordingReplacesThePoseOfThisAspectOrStartsAChain) {
  PlayerCamera* player = Build({{0.5f, {PoseAt(0, 0, 40), PoseAt(10, 0, 60)}}});
  camera->transform()->SetLocalPosition({5.0f, 6.0f, 7.0f});
  // The current index chooses which pose of the matching chain is overwritten.
  player->currentIndex = 1;
  player->AddCurrent();
  EXPECT_EQ(player->conditions[0].settings[1].localPosition, Vector3(5.0f, 6.0f, 7.0f));
  // 750 / 1000 gives 0.75, an aspect that has no chain yet, so recording appends one instead of
  // changing the first.
  engine::Screen::SetResolution(750, 1000);
  player->AddCurrent();
  ASSERT_EQ(player->conditions.size(), 2u);
  EXPECT_FLOAT_EQ(player->conditions[1].aspect, 0.75f);
}

}  // namespace
}  // namespace tovan
