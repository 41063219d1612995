// The rotation and movement animators: the short-way turn with its after-in action, the leg walks (laps, actions
// each leg, lists too short or empty), the flight to a popup's anchor, and the entrance from another object.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/RxAnimatorMoveToLocation.h"
#include "animation/animators/RxAnimatorTweenFrom.h"
#include "animation/animators/RxMoveAround.h"
#include "animation/animators/RxRotate.h"
#include "animation/animators/RxRotateSequence.h"
#include "kernel/core/Kernel.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/game/animation/base/PopupAnchor.h"
#include "tests/support/game/RootScene.h"

namespace animtest {
namespace {

/// Counts its starts.
class CountingAction : public tovan::BaseActionScript {
 public:
  TOVAN_TYPE(CountingAction, tovan::BaseActionScript)
  int starts = 0;
  using BaseActionScript::StartAction;
  // Counts calls and does nothing else, so the number of starts equals the number of legs begun in
  // the walks below.
  void StartAction() override { ++starts; }
  void Prepare() override {}
};

// Reads one local angle in degrees, so the tests can compare a turn in progress with the angle
// expected from its speed.
class RotationAndMovement : public AnimatorFixture {
 protected:
  static float EulerY(engine::Component* c) { return c->transform()->localEulerAngles().y; }
  static float EulerZ(engine::Component* c) { return c->transform()->localEulerAngles().z; }
};

TEST_F(RotationAndMovement, RxRotateTurnsToItsInAnglesLinearlyRunsTheAfterInActionOnceAndResetsAtOnce) {
  auto* rotate = Make<tovan::RxRotate>([](tovan::RxRotate& r) { r.settings.deactiveAfterOut = false; });
  int afterIn = 0;
  rotate->SetActionAfterIn([&afterIn] { ++afterIn; });
  rotate->Animator_In();
  RunFor(0.5f);
  // The turn is 90 degrees in 1 second, so half-way is 45. The tolerance is what it turns in two
  // frames.
  EXPECT_NEAR(EulerY(rotate), 45.0f, 90.0f * 2 * kFrame);
  RunFor(0.5f + 2 * kFrame);
  EXPECT_NEAR(EulerY(rotate), 90.0f, 1e-3f);
  EXPECT_EQ(afterIn, 1);
  // The second In puts the angle back to 0 within the call. It then runs a full turn again, which
  // must not run the action a second time.
  rotate->Animator_In();
  EXPECT_NEAR(EulerY(rotate), 0.0f, 1e-3f) << "the In's reset";
  RunFor(1.1f);
  EXPECT_EQ(afterIn, 1) << "one-shot";
}

TEST_F(RotationAndMovement, ARotationSequenceLapsOverTimeEachStartingItsActionsEveryLeg) {
  auto* action = Make<CountingAction>();
  auto* sequence = Make<tovan::RxRotateSequence>([action](tovan::RxRotateSequence& s) {
    s.settings.deactiveAfterOut = false;
    // Three poses make three legs, the last leading back to the first. The time at an index
    // belongs to the leg that starts at that pose, so one lap takes about 0.5 + 0.25 + 0.25 = 1
    // second.
    s.rotates = {{0, 0, 0}, {0, 0, 90}, {0, 0, 180}};
    s.timeEach = {0.5f, 0.25f, 0.25f};
    s.delayEach = {0.0f, 0.0f, 0.0f};
    // The one listed action is started on every leg, which gives three starts a lap.
    s.actionEach = {action};
    s.loop = false;
  });
  sequence->Animator_In();
  RunFor(0.25f);
  // Half of the first leg: 45 of 90 degrees, with three frames of turning allowed at 180 degrees a
  // second.
  EXPECT_NEAR(EulerZ(sequence), 45.0f, 90.0f * 3 * kFrame / 0.5f) << "A to B in 0.5 s";
  EXPECT_EQ(action->starts, 1);
  // Each leg ends a frame or two after its time (the tween starts at the next step, the pause lasts a frame).
  EXPECT_LE(FramesUntil([&] { return action->starts == 2; }), 0.25f / kFrame + 4);
  RunFor(0.125f);
  // Half of the second leg: 90 + 45 = 135. This leg turns twice as fast, so a frame of delay costs
  // twice the angle.
  EXPECT_NEAR(EulerZ(sequence), 135.0f, 90.0f * 2 * kFrame / 0.25f) << "B to C in 0.25 s";
  RunFor(0.5f);
  EXPECT_NEAR(EulerZ(sequence), 0.0f, 1e-3f) << "C back to A, the lap done";
  EXPECT_EQ(action->starts, 3);
  RunFor(1.0f);
  EXPECT_EQ(action->starts, 3) << "without loop one lap";

  sequence->loop = true;
  sequence->Animator_In();
  // The three starts of the single lap stay in the count, so two more laps of three bring it to 9.
  EXPECT_LE(FramesUntil([&] { return action->starts == 3 + 6; }), 2.0f / kFrame + 30) << "two laps, and on";
  sequence->StopAnim();
  EXPECT_TRUE(sequence->Stop());
  // A lap takes about a second, so a walk that had not stopped would start more actions in this
  // time.
  RunFor(1.0f);
  EXPECT_EQ(action->starts, 9);
}

TEST_F(RotationAndMovement, ShortOrEmptyLegListsEndTheWalkWithAnErrorInsteadOfReadingPastThem) {
  auto* action = Make<CountingAction>();
  auto* sequence = Make<tovan::RxRotateSequence>([action](tovan::RxRotateSequence& s) {
    s.settings.deactiveAfterOut = false;
    s.rotates = {{0, 0, 0}, {0, 0, 90}, {0, 0, 180}};
    s.timeEach = {0.1f, 0.1f, 0.1f};
    // Two pauses for three legs: the third leg still starts its action and turns, then the walk
    // ends with one logged error when it looks for its pause.
    s.delayEach = {0.0f, 0.0f};
    s.actionEach = {action};
  });
  sequence->Animator_In();
  RunFor(1.0f);
  EXPECT_EQ(action->starts, 3) << "the third leg runs, then its pause is missing";
  EXPECT_EQ(log().Problems().size(), 1u);
  EXPECT_TRUE(log().Contains("has no delayEach"));

  // Clears the first walk's error, so the count below belongs to the empty walker alone.
  log().Clear();
  auto* empty = Make<tovan::RxMoveAround>([](tovan::RxMoveAround& m) { m.settings.deactiveAfterOut = false; });
  empty->Animator_In();
  RunFrames(3);
  EXPECT_EQ(log().Problems().size(), 1u);
}

TEST_F(RotationAndMovement, MoveAroundGoesBackAndForthForEverPausingAfterEachLeg) {
  auto* walker = Make<tovan::RxMoveAround>([](tovan::RxMoveAround& m) {
    m.settings.deactiveAfterOut = false;
    // Two points give a leg out and a leg back, each taking 0.5 seconds plus a pause of 0.25. In 4
    // seconds five such legs are completed, ending at 10, 0, 10, 0 and 10.
    m.localPoints = {{0, 0, 0}, {10, 0, 0}};
    m.timeEach = {0.5f, 0.5f};
    m.delayEach = {0.25f, 0.25f};
  });
  walker->Animator_In();
  // The ends it rests at for at least its pause, in order.
  std::vector<float> rests;
  // Lies outside the path from 0 to 10, so the first frame cannot count as standing still.
  float last = -1.0f;
  int still = 0;
  for (int frame = 0; frame < static_cast<int>(4.0f / kFrame); ++frame) {
    Step();
    const float x = walker->transform()->localPosition().x;
    // Counts frames in a row without any change of x; a single frame of movement sets it back to
    // 0.
    still = x == last ? still + 1 : 0;
    last = x;
    // Equality, not "at least", records each rest once, however long it goes on. One frame less
    // than the pause allows for the frame in which the walker arrives.
    if (still == static_cast<int>(0.25f / kFrame) - 1) rests.push_back(x);
  }
  EXPECT_EQ(rests, (std::vector<float>{10.0f, 0.0f, 10.0f, 0.0f, 10.0f})) << "0.75 s a leg with its pause";
}

// The flight looks for its anchor through the running game, so these tests need a scene with a
// ready kernel. The popup is left to each test.
class MoveToLocation : public AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    scene = testkit::RootScene::Build();
    Step();
    ASSERT_TRUE(tovan::Kernel::IsReady());
  }
  /// A popup on level 0 with a gold anchor at (300, 400, 0).
  void ShowPopupWithGoldAnchor() { ShowPopupAnchor(*scene, {300.0f, 400.0f, 0.0f}); }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(MoveToLocation, WaitsItsDelaysThenFliesAlongItsCurveAndLandsOnTheAnchor) {
  ShowPopupWithGoldAnchor();
  auto* flier = Make<tovan::RxAnimatorMoveToLocation>(
      [](tovan::RxAnimatorMoveToLocation& m) { m.settings.deactiveAfterOut = false; });
  flier->Animator_In();
  // The walker must not have moved at all during its delay, hence the exact comparison with the
  // starting point.
  RunFor(1.0f);
  EXPECT_EQ(flier->transform()->position(), (engine::Vector3{0, 0, 0})) << "the delay of 1 s";
  RunFor(0.5f + 2 * kFrame);
  // Half of the 1 second flight covers half of the 300 units, with 15 units of tolerance for the
  // curve's steepness in the middle.
  EXPECT_NEAR(flier->transform()->position().x, 150.0f, 300.0f * 0.05f) << "half-way along the S curve";
  RunFor(0.5f + 2 * kFrame);
  // The landing is compared exactly: the flight has to end on the anchor itself, not near it.
  EXPECT_EQ(flier->transform()->position(), (engine::Vector3{300.0f, 400.0f, 0.0f}));
}

TEST_F(MoveToLocation, WithoutAnAnchorNothingMoves) {
  auto* flier = Make<tovan::RxAnimatorMoveToLocation>([](tovan::RxAnimatorMoveToLocation& m) {
    m.settings.deactiveAfterOut = false;
    // The popup offers a gold anchor but the flier asks for a star, so the lookup finds no
    // destination.
    m.locationEnum = tovan::LocationEnum::Star;
  });
  ShowPopupWithGoldAnchor();
  flier->Animator_In();
  // Longer than the delay and the flight together, so a late start would show. A missing anchor is
  // also not logged as a problem.
  RunFor(3.0f);
  EXPECT_EQ(flier->transform()->position(), (engine::Vector3{0, 0, 0}));
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(RotationAndMovement, TweenFromComesInFromTheOtherObjectsPlaceAndScale) {
  engine::Transform* origin = engine::GameObject::Create("Origin")->transform();
  origin->SetPosition({-100.0f, 0.0f, 0.0f});
  origin->SetLocalScale({0.0f, 0.0f, 0.0f});
  // One object serves as the source of both place and scale, but the two are separate fields.
  auto* entrance = Make<tovan::RxAnimatorTweenFrom>([origin](tovan::RxAnimatorTweenFrom& t) {
    t.settings.deactiveAfterOut = false;
    t.tweenFromPos = origin;
    t.tweenFromScale = origin;
  });
  // The object's own place and scale when In is called are the end of the tween, so the place is
  // set first.
  entrance->transform()->SetPosition({100.0f, 0.0f, 0.0f});
  entrance->Animator_In();
  // The jump to the other object's place and scale happens inside the call, so the object is not
  // seen at its final place for a frame.
  EXPECT_NEAR(entrance->transform()->position().x, -100.0f, 1e-3f);
  EXPECT_NEAR(entrance->transform()->localScale().x, 0.0f, 1e-3f);
  // After the 1 second tween and two frames of slack it is back at x 100 and at scale 1, the
  // values it had before.
  RunFor(1.0f + 2 * kFrame);
  EXPECT_NEAR(entrance->transform()->position().x, 100.0f, 1e-3f);
  EXPECT_NEAR(entrance->transform()->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace animtest
