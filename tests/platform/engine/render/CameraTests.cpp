// Camera: world, viewport and screen conversions in both projections, their round trips, and Camera::main.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using physicstest::ExpectNear;

// Places cameras at given poses and checks that the conversions between world, viewport and screen
// agree with each other, with hand-computed points and with the matrices. The z of a converted
// point is its distance ahead of the camera, which lets a screen point be turned back into the
// same world point. The last test covers how the main camera is chosen as cameras are disabled,
// deactivated and enabled again.
class Cameras : public testkit::EngineFixture {
 protected:
  // The tag defaults to one that keeps the camera from being chosen as main, so a test must ask
  // for "MainCamera" explicitly.
  Camera* MakeCamera(Vector3 position, Vector3 euler, bool orthographic, const char* tag = "Untagged") {
    GameObject* object = GameObject::Create("camera");
    object->SetTag(tag);
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(euler);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return camera;
  }
};

TEST_F(Cameras, ScreenPointsAndWorldPointsRoundTripInBothProjections) {
  struct Setup {
    const char* name;
    Vector3 position;
    Vector3 euler;
    bool orthographic;
    Rect rect;
  };
  const Setup setups[] = {
      {"perspective ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 1, 1}},
      {"perspective tilted over the board", {3, 10, -8}, {50, -20, 5}, false, {0, 0, 1, 1}},
      {"perspective on the right half", {0, 5, 0}, {30, 0, 0}, false, {0.5f, 0, 0.5f, 1}},
      {"orthographic from above", {0, 20, 0}, {90, 0, 0}, true, {0, 0, 1, 1}},
      {"orthographic tilted", {-4, 6, -6}, {35, 40, 0}, true, {0, 0.25f, 1, 0.5f}},
  };
  // Some points fall outside the smaller view rectangles, such as {0, 0} for the right half; the
  // conversions must hold there as well.
  const Vector2 screenPoints[] = {{0, 0}, {1080, 1920}, {540, 960}, {100, 1500}, {1000, 30}};
  const float depths[] = {0.3f, 1.0f, 7.5f, 50.0f};
  // Points in front of each camera, in its own frame.
  const Vector3 ahead[] = {{0, 0, 5}, {2, -1, 3}, {-5, 1, 12}, {0.5f, 2, 40}};
  for (const Setup& setup : setups) {
    SCOPED_TRACE(setup.name);
    Camera* camera = MakeCamera(setup.position, setup.euler, setup.orthographic);
    camera->rect = setup.rect;
    for (Vector2 screen : screenPoints) {
      Ray ray = camera->ScreenPointToRay(screen);
      for (float depth : depths) {
        SCOPED_TRACE(testing::Message() << screen.x << ", " << screen.y << " at " << depth);
        // Only x and y are compared: the distance along a ray starts at the ray's origin and
        // follows its slant, so it differs from the depth in z.
        Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(depth));
        EXPECT_NEAR(back.x, screen.x, 0.02f);
        EXPECT_NEAR(back.y, screen.y, 0.02f);
        // Here the depth is measured straight ahead of the camera, so all three coordinates must
        // come back.
        Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        ExpectNear(camera->WorldToScreenPoint(world), {screen.x, screen.y, depth}, 0.02f);
      }
    }
    for (Vector3 local : ahead) {
      Vector3 world = camera->transform()->TransformPoint(local);
      ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, 1e-3f);
      ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 1e-3f);
    }
    Object::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(Cameras, KnownPointsOfEachProjection) {
  Screen::SetResolution(1000, 1000);
  Camera* perspective = MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  perspective->fieldOfView = 90.0f;
  // At 90 degrees the view's top edge rises one unit per unit ahead.
  ExpectNear(perspective->WorldToViewportPoint({5, 5, 5}), {1, 1, 5});
  // At depth 2 the view reaches 2 units to each side, so x = -2 is the left edge, pixel 0, and y =
  // 0 is the middle, pixel 500.
  ExpectNear(perspective->WorldToScreenPoint({-2, 0, 2}), {0, 500, 2}, 1e-2f);
  ExpectNear(perspective->ScreenPointToRay({500, 500}).direction, {0, 0, 1});
  // Rays start on the near plane, 0.3 ahead, and not at the camera itself.
  ExpectNear(perspective->ScreenPointToRay({500, 500}).origin, {0, 0, 0.3f});
  EXPECT_LT(perspective->WorldToViewportPoint({0, 0, -4}).z, 0.0f) << "behind the camera";

  Screen::SetResolution(1080, 1920);
  Camera* top = MakeCamera({0, 20, 0}, {90, 0, 0}, true);
  // Looking down: the view's up is world +z, its right world +x; half height 5, half width 5 * 1080 / 1920.
  ExpectNear(top->WorldToViewportPoint({2.8125f, 0, 5}), {1, 1, 20});
  // Orthographic rays are parallel, so even the corner pixel looks straight down. Its origin is
  // the view's lower left corner, at height 20 - 0.3 = 19.7.
  Ray down = top->ScreenPointToRay({0, 0});
  ExpectNear(down.direction, {0, -1, 0});
  ExpectNear(down.origin, {-2.8125f, 19.7f, -5});
  EXPECT_EQ(top->pixelWidth(), 1080);
  EXPECT_FLOAT_EQ(top->aspect(), 0.5625f);
}

TEST_F(Cameras, MatricesAgreeWithTheConversions) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera* camera = MakeCamera({1, 8, -6}, {40, 15, 0}, orthographic);
    for (Vector3 world : {Vector3(0, 0, 0), Vector3(3, 1, 4), Vector3(-2, 0, 9)}) {
      // The world point goes through the camera matrix first and the projection second. The result
      // runs from -1 to 1, hence the halving and the shift to compare it with the viewport's 0 to
      // 1.
      Vector3 ndc = (camera->projectionMatrix() * camera->worldToCameraMatrix()).MultiplyPoint(world);
      Vector3 viewport = camera->WorldToViewportPoint(world);
      EXPECT_NEAR(ndc.x * 0.5f + 0.5f, viewport.x, 1e-4f);
      EXPECT_NEAR(ndc.y * 0.5f + 0.5f, viewport.y, 1e-4f);
      // Camera space looks along -z, so the sign is turned to get the distance ahead.
      EXPECT_NEAR(-camera->worldToCameraMatrix().MultiplyPoint3x4(world).z, viewport.z, 1e-4f);
    }
    Object::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera({0, 0, 0}, {0, 0, 0}, false);
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
  Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
  Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0}, false, "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object takes its camera out of the choice just as disabling the component
  // does.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // The second camera is still inactive here, so this does not settle which would win if both were
  // enabled again.
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  // Of the three cameras made, the untagged one and the first count; the one on the inactive
  // object does not.
  EXPECT_EQ(Camera::allCameras().size(), 2u);
}

}  // namespace
}  // namespace engine
