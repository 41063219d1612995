// Pointer input: press, hold and release frames from fed events, and a scripted drag through a camera.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerDrag.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/Camera.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using physicstest::ExpectNear;

// Checks pointer input as a game reads it, by feeding press, move and release events and stepping
// frames. Fed events wait in line and show only once the next frame has begun, so a test feeds,
// steps and then reads. One test walks through a table of frames; another drags the pointer
// through a camera and casts rays back onto a plane to see which world points it touched.
class Pointer : public testkit::EngineFixture {};

/// What one frame showed: went down, held, went up, touch count, position.
struct FrameView {
  bool down;
  bool held;
  bool up;
  int touches;
  Vector2 position;

  // Lets a whole frame be compared in one check; the stream operator below prints both sides when
  // the check fails.
  bool operator==(const FrameView& other) const {
    return down == other.down && held == other.held && up == other.up && touches == other.touches &&
           position == other.position;
  }
};

std::ostream& operator<<(std::ostream& out, const FrameView& view) {
  return out << "{down " << view.down << ", held " << view.held << ", up " << view.up << ", touches " << view.touches
             << ", at " << view.position.x << "," << view.position.y << "}";
}

// Takes the state of button 0 together with the touch count, which stays 1 on the release frame
// and drops to 0 on the one after.
FrameView Read() {
  return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::touchCount(),
          Input::mousePosition()};
}

TEST_F(Pointer, FramesOfPressHoldAndRelease) {
  struct Frame {
    std::function<void()> feed;
    FrameView expected;
  };
  // Rows build on each other: the button state, the position and any events still waiting carry
  // over, so their order matters and a new row changes what those after it start from.
  const std::vector<Frame> frames = {
      {[] {}, {false, false, false, 0, {0, 0}}},
      {[] {
         Input::Down({10, 20});
       },
       {true, true, false, 1, {10, 20}}},
      {[] {}, {false, true, false, 1, {10, 20}}},
      {[] {
         Input::Move({15, 25});
       },
       {false, true, false, 1, {15, 25}}},
      {[] {
         // A move fed before the release counts in the release frame, so the pointer goes up at
         // the new position, not at the old one.
         Input::Move({16, 26});
         Input::Up();
       },
       {false, false, true, 1, {16, 26}}},
      {[] {}, {false, false, false, 0, {16, 26}}},
      // A press and release between two frames: a press frame, then a release frame.
      {[] {
         Input::Down({30, 40});
         Input::Up();
       },
       {true, true, false, 1, {30, 40}}},
      {[] {}, {false, false, true, 1, {30, 40}}},
      {[] {}, {false, false, false, 0, {30, 40}}},
      // Moves fed with a press wait for the frame after it, so the press frame keeps the press position.
      {[] {
         Input::Down({50, 50});
         Input::Move({60, 50});
         // Both waiting moves are taken in the frame after the press, and the last one decides: x
         // is 70 and never shows as 60.
         Input::Move({70, 50});
       },
       {true, true, false, 1, {50, 50}}},
      {[] {}, {false, true, false, 1, {70, 50}}},
      // A second press while pressed only moves; a release while released does nothing.
      {[] {
         Input::Down({80, 50});
       },
       {false, true, false, 1, {80, 50}}},
      {[] { Input::Up(); }, {false, false, true, 1, {80, 50}}},
      {[] { Input::Up(); }, {false, false, false, 0, {80, 50}}},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    SCOPED_TRACE(testing::Message() << "frame " << index++);
    frame.feed();
    Step();
    EXPECT_EQ(Read(), frame.expected);
    // The pointer acts as button 0 alone; button 1 must stay silent in each frame.
    EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonUp(1));
  }
}

TEST_F(Pointer, FedEventsWaitForTheNextFrame) {
  Step();
  Input::Down({5, 5});
  // The press has been fed, but nothing may change in the middle of a frame.
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  EXPECT_TRUE(Input::multiTouchEnabled());
  Input::SetMultiTouchEnabled(false);
  EXPECT_FALSE(Input::multiTouchEnabled());
}

TEST_F(Pointer, ScriptedDragThroughACameraLandsOnTheWorldPoints) {
  GameObject* eye = GameObject::Create("camera");
  eye->transform()->SetPosition({0, 12, -9});
  // Pitched 55 degrees down from a height of 12, the centre of the view meets the ground 12 / tan
  // 55, about 8.4, ahead, near z = -0.6, so both drag points lie in front of the camera.
  eye->transform()->SetEulerAngles({55, 0, 0});
  auto* camera = eye->AddComponent<Camera>();
  auto* plane = GameObject::Create("plane")->AddComponent<BoxCollider>();
  // No height makes the box a flat sheet at y = 0, the height of the vehicle and of the whole
  // drag.
  plane->SetSize({100, 0, 100});

  Vector3 vehicle(2, 0, 1);
  Vector3 drag(0, 0, 0.6f);
  // Turns a world start point and a world offset into two screen positions, the press and the end
  // of the drag.
  PointerDrag path = PointerDrag::Through(*camera, vehicle, drag);
  // Goes the other way, from the screen position to the world point beneath it, so each check
  // below is a round trip through the camera.
  auto planePointUnderPointer = [&] {
    RaycastHit hit;
    EXPECT_TRUE(plane->Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, 200.0f));
    return hit.point;
  };
  Input::Down(path.from);
  Step();
  ASSERT_TRUE(Input::GetMouseButtonDown(0));
  ExpectNear(planePointUnderPointer(), vehicle, 1e-3f);
  Input::Move(path.to);
  Step();
  ASSERT_TRUE(Input::GetMouseButton(0));
  // Subtracting the start leaves the distance dragged; the pointer should now lie over (2, 0,
  // 1.6).
  ExpectNear(planePointUnderPointer() - vehicle, drag, 1e-3f);
  Input::Up();
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
}  // namespace engine
