// The position copiers: a world object following an interface element on the flagged axes (at start for a while,
// after an enable, and stopping when disabled), an element put over a world object, elements moved onto world
// anchors by a toggle, and the adjusters of the other mobile platform staying inert here.
#include <memory>

#include <gtest/gtest.h>

#include "binding/scripts/CanvasPositionCopyToWorld.h"
#include "binding/scripts/RectPosCopyFromWorld.h"
#include "binding/scripts/RectTransformSizeWhenIos.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"
#include "ui/screens/ScreenRoot.h"

namespace bindingtest {

using engine::Vector2;
using engine::Vector3;

// The raw pointers below name the latest pair made by Copier. A test that calls Copier in a loop
// therefore checks the newest element and world object, and the earlier pairs are no longer
// reachable through the fixture.
class PositionCopiers : public testkit::EngineFixture {
 protected:
  /// A copier of a fresh element onto a fresh world object, set up by `configure` before it wakes.
  tovan::CanvasPositionCopyToWorld* Copier(const std::function<void(tovan::CanvasPositionCopyToWorld&)>& configure) {
    // The scope lasts until the return, so both references and the settings from configure are in
    // place before the copier wakes. Without it, startup would run on defaults.
    engine::ConstructionScope scope;
    element = engine::ui::RectTransform::Create("Element");
    element->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    world = engine::GameObject::Create("World")->transform();
    // This differs from the element's (1, 2, 3) on all three axes, so an axis that was not copied
    // shows up as a 9.
    world->SetPosition(Vector3(9.0f, 9.0f, 9.0f));
    auto* copier = engine::GameObject::Create("Copier")->AddComponent<tovan::CanvasPositionCopyToWorld>();
    copier->rectTransform = element;
    copier->copyTo = world;
    configure(*copier);
    return copier;
  }

  engine::ui::RectTransform* element = nullptr;
  engine::Transform* world = nullptr;
};

TEST_F(PositionCopiers, TheWorldObjectTakesTheElementsPositionOnTheFlaggedAxes) {
  struct Case {
    tovan::Bool3 copy;
    Vector3 expected;
  };
  // Flags {true, true, false} turn (9, 9, 9) into (1, 2, 9): x and y come from the element, and z
  // keeps the world object's own value.
  for (const Case& c : {Case{{true, true, false}, {1.0f, 2.0f, 9.0f}}, Case{{false, true, false}, {9.0f, 2.0f, 9.0f}},
                        Case{{true, true, true}, {1.0f, 2.0f, 3.0f}}}) {
    auto* copier = Copier([&](auto& c2) { c2.copy = c.copy; });
    // SetPos copies at once, so no frame has to run between the call and the check.
    copier->SetPos();
    EXPECT_EQ(world->position(), c.expected);
  }
}

TEST_F(PositionCopiers, AtStartItKeepsCopyingForItsTimeAndOnlyThen) {
  struct Case {
    float keepUpdateOnStartUntil;
    bool followsAtHalfASecond;
  };
  // A window of 1.0 is still open after half a second, one of 0.1 has closed by then, and 0.0
  // never opens. The axis flags stay at their defaults, which copy all three axes.
  for (const Case& c : {Case{1.0f, true}, Case{0.1f, false}, Case{0.0f, false}}) {
    auto* copier = Copier([&](auto& c2) { c2.keepUpdateOnStartUntil = c.keepUpdateOnStartUntil; });
    // The image goes onto the copier's own object before the first frame, because the start that
    // runs in that frame is what removes it.
    copier->gameObject()->AddComponent<engine::ui::Image>();
    Step();
    EXPECT_EQ(copier->GetComponent<engine::ui::Image>(), nullptr) << "the editor's marker goes at start";
    // The same flag serves for the check right after the first frame: with 0.1 or 0.0 the world
    // object is not expected at the element's position even then.
    EXPECT_EQ(world->position() == Vector3(1.0f, 2.0f, 3.0f), c.followsAtHalfASecond) << c.keepUpdateOnStartUntil;
    RunFor(0.5f);
    // A new position tells a copier that is still following from one that copied once and stopped.
    element->SetPosition(Vector3(4.0f, 4.0f, 4.0f));
    Step();
    EXPECT_EQ(world->position() == Vector3(4.0f, 4.0f, 4.0f), c.followsAtHalfASecond) << c.keepUpdateOnStartUntil;
    // Together with the earlier 0.5 this makes at least 1.1 seconds, past the longest window of
    // 1.0. The element then moves again, so a copier still running would be caught at (5, 5, 5).
    RunFor(0.6f);
    element->SetPosition(Vector3(5.0f, 5.0f, 5.0f));
    RunFrames(2);
    EXPECT_NE(world->position(), Vector3(5.0f, 5.0f, 5.0f)) << "past its time";
  }
}

TEST_F(PositionCopiers, AnEnableCopiesHalfASecondLaterUnlessDisabledBefore) {
  auto* copier = Copier([](auto& c) {
    // With the start copy switched off, a change of the world object can come only from the
    // enable.
    c.autoStart = false;
    c.startOnEnable = true;
  });
  // 0.4 seconds is short of the half-second delay, and the further 0.2 below brings the total to
  // 0.6, just past it.
  RunFor(0.4f);
  EXPECT_EQ(world->position(), Vector3(9.0f, 9.0f, 9.0f));
  RunFor(0.2f);
  EXPECT_EQ(world->position(), Vector3(1.0f, 2.0f, 3.0f));

  element->SetPosition(Vector3(4.0f, 4.0f, 4.0f));
  // Going off and on again begins a new delay. The second disable comes 0.2 seconds into it, and
  // the full second that follows would have been ample for the copy to (4, 4, 4) to show.
  copier->SetEnabled(false);
  copier->SetEnabled(true);
  RunFor(0.2f);
  copier->SetEnabled(false);
  RunFor(1.0f);
  EXPECT_EQ(world->position(), Vector3(1.0f, 2.0f, 3.0f)) << "the disable ended the pending copy";
}

TEST_F(PositionCopiers, APerspectiveCameraIsRefused) {
  // Setting this camera is enough to make SetPos log its message and leave the world object alone.
  // The default flags would otherwise have replaced all three 9s.
  auto* copier =
      Copier([](auto& c) { c.persispectiveCam = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>(); });
  copier->SetPos();
  EXPECT_EQ(world->position(), Vector3(9.0f, 9.0f, 9.0f));
  EXPECT_TRUE(log().Contains("not handler"));
}

TEST_F(PositionCopiers, AnElementIsPutOverAWorldObjectThroughThePlayersCamera) {
  auto scene = testkit::RootScene::Build();
  // The frame lets the scene come up before its screen root is given the camera and canvas that
  // the copier works with.
  Step();
  tovan::ScreenRoot& screens = *scene->screenRoot;
  auto* eye = engine::GameObject::Create("Eye")->AddComponent<engine::Camera>();
  eye->orthographic = true;
  // An orthographic size is half the visible height, so with the eye at height 0 a world y of 0
  // falls on viewport 0.5 and a y of 5 on the top edge, 1.0.
  eye->orthographicSize = 5.0f;
  screens.playerCam = eye;
  engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("Canvas");
  canvas->SetSizeDelta(Vector2(1000.0f, 2000.0f));
  screens.canvas = canvas->gameObject()->AddComponent<engine::ui::Canvas>();
  auto* copier = engine::GameObject::Create("Copier")->AddComponent<tovan::CanvasPositionFromWorld3D>();
  copier->rectTransform = engine::ui::RectTransform::Create("Marker", canvas);
  copier->offset = Vector2(10.0f, -20.0f);
  // The flags play no part while a camera is set: x and y of the marker still follow. They matter
  // in the camera-less call further down.
  copier->copy = {false, false, true};
  copier->cam = eye;
  copier->copyFrom = engine::GameObject::Create("Car")->transform();
  struct Case {
    Vector3 world;
    float viewportY;
  };
  // The viewport's centre maps to the anchored origin before the offset is added. For a canvas
  // height of 2000, the second case gives (1.0 - 0.5) * 2000 - 20 = 980, while x stays at 0 + 10.
  for (const Case& c : {Case{{0.0f, 0.0f, 10.0f}, 0.5f}, Case{{0.0f, 5.0f, 10.0f}, 1.0f}}) {
    copier->copyFrom->SetPosition(c.world);
    copier->SetPos();
    // The height is read back rather than taken from the size set above. At zero height both cases
    // would expect -20 and prove nothing, hence the assertion.
    const float height = canvas->rect().height;
    ASSERT_GT(height, 0.0f);
    EXPECT_NEAR(copier->rectTransform->anchoredPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(copier->rectTransform->anchoredPosition().y, (c.viewportY - 0.5f) * height - 20.0f, 1e-3f);
    EXPECT_EQ(copier->copyFrom->position(), c.world) << "with a camera the source stays";
  }
  // Without a camera the copy runs the other way: the source takes the marker's position on the
  // flagged axes. Its x and y remain (0, 5) from the last case.
  copier->cam = {};
  copier->SetPos();
  const Vector3 marker = copier->rectTransform->position();
  EXPECT_EQ(copier->copyFrom->position(), Vector3(0.0f, 5.0f, marker.z)) << "only z is flagged";
  // Reset looks for an element on the copier's own object, which was made without one, so the
  // reference to the marker is replaced by null.
  copier->Reset();
  EXPECT_EQ(copier->rectTransform.Get(), nullptr) << "the copier's own object has no element";
}

TEST_F(PositionCopiers, AToggleMovesElementsOntoItsAnchorsKeepingTheFlaggedCoordinate) {
  engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<engine::ui::Canvas>();
  engine::ui::RectTransform* target = engine::ui::RectTransform::Create("Hand", canvas);
  target->SetAnchoredPosition(Vector2(-30.0f, 40.0f));
  engine::Transform* on = engine::GameObject::Create("On")->transform();
  on->SetPosition(Vector3(100.0f, 200.0f, 7.0f));
  engine::Transform* off = engine::GameObject::Create("Off")->transform();
  off->SetPosition(Vector3(-50.0f, -60.0f, 3.0f));
  auto* toggle = engine::GameObject::Create("Mover")->AddComponent<tovan::RectPosCopyFromWorld>();
  toggle->tfOn = on;
  toggle->tfOff = off;
  // The empty second entry has to be passed over without disturbing the move of the first.
  toggle->targets = {target, {}};
  toggle->keepY = true;
  // No delay is set yet, so the move to tfOn is done when the call returns. x is taken in world
  // space, while the kept y is the anchored one, 40 rather than the anchor's 200.
  toggle->OnChanged(true);
  EXPECT_EQ(target->position().x, 100.0f);
  EXPECT_EQ(target->anchoredPosition().y, 40.0f) << "its own y kept";
  // The depth is flattened in local space; the anchor's z of 7 is not carried over.
  EXPECT_EQ(target->localPosition().z, 0.0f);

  toggle->keepY = false;
  // The move to tfOff is now due at 0.5 seconds: the check at 0.4 still finds the old x of 100,
  // and the one at 0.6 finds -50.
  toggle->delay = 0.5f;
  toggle->OnChanged(false);
  RunFor(0.4f);
  EXPECT_EQ(target->position().x, 100.0f);
  RunFor(0.2f);
  EXPECT_EQ(target->position().x, -50.0f);
  EXPECT_EQ(target->position().y, -60.0f);
  EXPECT_EQ(target->localPosition().z, 0.0f);

  // This queues a move back to x = 100 and destroys the toggle before the delay is over. Staying
  // at -50 shows that the move was dropped.
  toggle->OnChanged(true);
  engine::Object::DestroyImmediate(toggle->gameObject());
  RunFor(1.0f);
  EXPECT_EQ(target->position().x, -50.0f) << "a pending move ends with its toggle";
}

TEST_F(PositionCopiers, TheOtherPlatformsAdjustersAreInert) {
  engine::ui::RectTransform* element = engine::ui::RectTransform::Create("Bar");
  element->SetSizeDelta(Vector2(300.0f, 80.0f));
  auto* notch = element->gameObject()->AddComponent<tovan::RectTransformSizeWhenIos>();
  notch->rectTransform = element;
  // The reduced safe area makes IsHaveNotch answer true, so the unchanged size after StartAction
  // is not merely due to a missing notch.
  engine::Screen::SetSafeArea(engine::Rect(0.0f, 0.0f, 1080.0f, 1800.0f));
  EXPECT_TRUE(tovan::RectTransformSizeWhenIos::IsHaveNotch());
  notch->StartAction();
  EXPECT_EQ(element->sizeDelta(), Vector2(300.0f, 80.0f));
  notch->LogCustomInt(0);
  EXPECT_EQ(element->sizeDelta(), Vector2(0.0f, -100.0f)) << "the developer's preview";
  element->SetSizeDelta(Vector2(5.0f, 6.0f));
  // LogCustom works in the opposite direction to LogCustomInt: it stores the element's present
  // size in sizeWhenNotch.
  notch->LogCustom();
  EXPECT_EQ(notch->sizeWhenNotch, Vector2(5.0f, 6.0f));
  // The safe area is global screen state, so it is put back before other tests can see it.
  engine::Screen::Reset();

  // Exactly one flag is set per round. After a frame the object flagged whenAndroid is still
  // active, and the one flagged whenIos has been switched off.
  for (bool whenAndroid : {true, false}) {
    auto* platform = engine::GameObject::Create("Platform")->AddComponent<tovan::DisableWhenIos>();
    platform->whenIos = !whenAndroid;
    platform->whenAndroid = whenAndroid;
    Step();
    EXPECT_EQ(platform->gameObject()->activeSelf(), whenAndroid);
  }
}

}  // namespace bindingtest
