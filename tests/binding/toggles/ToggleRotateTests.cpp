// The rotating toggle and the placement toggle.
#include <gtest/gtest.h>

#include "binding/toggles/ToggleScriptAnimRotate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineFixture.h"

namespace bindingtest {

// Runs the rotating toggle over simulated time and the placement toggle at once. The rotation
// cases share one wheel, so each starts where the last one left it, and a value that comes in
// mid-turn is checked for where it restarts.
class ToggleRotate : public testkit::EngineFixture {};

TEST_F(ToggleRotate, TurnsInAndOutOverItsTime) {
  auto* rotate = engine::GameObject::Create("Wheel")->AddComponent<tovan::ToggleScriptAnimRotate>();
  rotate->to = {0.0f, 90.0f, 0.0f};
  rotate->time = 1.0f;
  struct Case {
    bool value;
    float seconds, y, tolerance;
  };
  // Half of the second gives about half of 90 degrees, with 2 degrees allowed for the frame steps.
  // The other cases run for 1.2 seconds, past the end of the turn, and so can be held to 0.01.
  for (const Case& c :
       {Case{true, 0.5f, 45.0f, 2.0f}, Case{true, 1.2f, 90.0f, 0.01f}, Case{false, 1.2f, 0.0f, 0.01f}}) {
    rotate->OnChanged(c.value);
    RunFor(c.seconds);
    EXPECT_NEAR(rotate->transform()->localEulerAngles().y, c.y, c.tolerance) << c.value << " " << c.seconds;
  }
  rotate->OnChanged(true);
  RunFor(0.25f);
  // The wheel is only about a quarter of the way, near 22.5 degrees. Off does not turn back from
  // there but jumps to 90 first.
  rotate->OnChanged(false);
  EXPECT_NEAR(rotate->transform()->localEulerAngles().y, 90.0f, 0.01f) << "a new value restarts from its own start";
  RunFor(1.2f);
  EXPECT_NEAR(rotate->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(ToggleRotate, PlacementFollowsTheValue) {
  auto* placed = engine::GameObject::Create("Placed")->AddComponent<tovan::ToggleScriptTransformConfigData>();
  placed->onData.position = {1.0f, 2.0f, 3.0f};
  placed->offData.position = {0.0f, 0.0f, 0.0f};
  placed->OnChanged(true);
  EXPECT_EQ(placed->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
  placed->OnChanged(false);
  EXPECT_EQ(placed->transform()->localPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace bindingtest
