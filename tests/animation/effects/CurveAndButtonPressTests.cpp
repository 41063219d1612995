// The curve tween and the button press: the arc from marker to marker through the anchor, shown only while it
// moves; the press scale on real time through the event system, useLast, the jump of the custom flag, the rest
// scales, and a press cut off by a disable.
#include <gtest/gtest.h>

#include "animation/base/RxAnimator.h"
#include "animation/effects/CurveTweenScript.h"
#include "animation/effects/CustomButtonAnimation.h"
#include "platform/engine/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

class CurveTween : public AnimatorFixture {
 protected:
  // The markers are 10 apart on x alone, so x shows the progress and y only the pull of the
  // anchor. The duration stays at the script's own, which the tests meet as 1 s, or 64 frames.
  tovan::CurveTweenScript* Curve(engine::Vector3 anchor, float delay = 0.0f) {
    engine::Transform* from = engine::GameObject::Create("From")->transform();
    engine::Transform* to = engine::GameObject::Create("To")->transform();
    from->SetPosition({0.0f, 0.0f, 0.0f});
    to->SetPosition({10.0f, 0.0f, 0.0f});
    return Make<tovan::CurveTweenScript>([=](tovan::CurveTweenScript& c) {
      c.from = from;
      c.to = to;
      c.anchor = anchor;
      c.delay = delay;
    });
  }
  static engine::Vector3 At(engine::Component* c) { return c->transform()->position(); }
};

TEST_F(CurveTween, TheArcRunsFromTheStartThroughTheAnchorsPullToTheEndAndIsSeenOnlyWhileMoving) {
  tovan::CurveTweenScript* curve = Curve({0.0f, 10.0f, 0.0f});
  // A place off the path, so that the position checked below can only come from ResetTween.
  curve->transform()->SetPosition({5.0f, 5.0f, 5.0f});
  curve->ResetTween();
  EXPECT_EQ(At(curve), engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(curve->gameObject()->activeSelf());
  curve->Tween();
  EXPECT_TRUE(curve->gameObject()->activeSelf());
  RunFor(0.5f);
  // Half way: (1 - u)^2 P0 + 2 (1 - u) u P1 + u^2 P2 with P1 = P0 + anchor.
  EXPECT_NEAR(At(curve).x, 2.5f, 1e-4f);
  // With u = 0.5, P0 at the origin and P1 at (0, 10), x is 0.25 * 10 = 2.5 and y is 2 * 0.5 * 0.5
  // * 10 = 5.
  EXPECT_NEAR(At(curve).y, 5.0f, 1e-4f);
  EXPECT_TRUE(curve->gameObject()->activeSelf());
  RunFor(0.5f);
  EXPECT_TRUE(curve->gameObject()->activeSelf()) << "the arrival is set on the frame after the last step";
  Step();
  EXPECT_EQ(At(curve), engine::Vector3(10.0f, 0.0f, 0.0f));
  EXPECT_FALSE(curve->gameObject()->activeSelf());
}

TEST_F(CurveTween, WithoutAnAnchorTheMoveIsAStraightLine) {
  tovan::CurveTweenScript* curve = Curve({0.0f, 0.0f, 0.0f});
  curve->deactive = false;
  curve->Tween();
  for (int frame = 1; frame <= 64; ++frame) {
    Step();
    // The control point on the start: along the line, at the square of the time's fraction.
    const float u = frame * kFrame;
    // With P1 equal to P0 only the last term is left, so the line is straight but the pace is not
    // even: at frame 32, u is 0.5 and x is 2.5, not 5.
    EXPECT_NEAR(At(curve).x, 10.0f * u * u, 1e-4f) << frame;
    EXPECT_EQ(At(curve).y, 0.0f);
  }
  Step();
  EXPECT_TRUE(curve->gameObject()->activeSelf()) << "without deactive it stays shown";
}

TEST_F(CurveTween, TheDelayIsGameTime) {
  tovan::CurveTweenScript* curve = Curve({0.0f, 0.0f, 0.0f}, 0.5f);
  // Left of the start marker, so x stays at -1 until the move itself writes a position; Tween
  // alone does not bring the object to its start while the delay runs.
  curve->transform()->SetPosition({-1.0f, 0.0f, 0.0f});
  curve->Tween();
  RunFor(0.5f - kFrame);
  EXPECT_EQ(At(curve).x, -1.0f);
  // 31 frames have passed; two more take the time beyond the delay of 32.
  RunFor(2 * kFrame);
  EXPECT_GT(At(curve).x, -1.0f) << "moving half a second after the Tween";

  curve->ResetTween();
  SetTimeScale(0.0f);
  curve->Tween();
  RunFor(1.0f);
  EXPECT_EQ(At(curve).x, 0.0f) << "paused, the delay does not pass";
}

TEST_F(CurveTween, ANewTweenReplacesTheRunningMove) {
  tovan::CurveTweenScript* curve = Curve({0.0f, 4.0f, 0.0f});
  curve->Tween();
  RunFor(0.5f);
  curve->Tween();
  // The second move starts at 0.5 s and now stands at 0.75 of its way. The first would have ended
  // at 1 s, a quarter of a second ago, so a leftover of it would show here.
  RunFor(0.75f);
  EXPECT_TRUE(curve->gameObject()->activeSelf()) << "the first move would have ended and hidden it by now";
  RunFor(0.25f + 2 * kFrame);
  EXPECT_FALSE(curve->gameObject()->activeSelf());
  EXPECT_EQ(At(curve), engine::Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(CurveTween, AMoveWithoutMarkersSaysSoAndHidesAgain) {
  // No setup function is given, so both markers stay unset.
  auto* curve = Make<tovan::CurveTweenScript>();
  curve->Tween();
  RunFrames(2);
  // The message comes once and not on each frame, and the object that Tween showed is hidden
  // again, as after a normal arrival.
  EXPECT_EQ(log().Count("needs both markers"), 1);
  EXPECT_FALSE(curve->gameObject()->activeSelf());
}

/// A button under an overlay canvas with a raycaster and an event system; the pointer goes through the engine.
class ButtonPress : public AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    // The size fixes where the button lies on the screen: its centre is at (500, 400), the point
    // the press test uses.
    engine::Screen::SetResolution(1000, 800);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<engine::ui::Canvas>();
    canvas->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();
    engine::ConstructionScope scope;
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Create("Button", canvas);
    rect->SetSizeDelta({200.0f, 100.0f});
    // The raycaster only hits graphics, so without the image the pointer would pass through the
    // button.
    rect->gameObject()->AddComponent<engine::ui::Image>();
    button = rect->gameObject()->AddComponent<tovan::CustomButtonAnimation>();
  }
  float ScaleX() const { return button->transform()->localScale().x; }

  tovan::CustomButtonAnimation* button = nullptr;
};

TEST_F(ButtonPress, APressGrowsTheButtonOnRealTimeAndLeavingShrinksItToItsExactRestScale) {
  SetTimeScale(0.0f);
  engine::Input::Down({500.0f, 400.0f});
  // The event system handles input during a frame, so a press or release reaches the button only
  // after a Step.
  Step();
  EXPECT_TRUE(button->CurrentValue());
  // The scaling takes 0.05 s, a little over three frames; two more frames leave room for its start
  // and its final value.
  RunFor(0.05f + 2 * kFrame);
  EXPECT_FLOAT_EQ(ScaleX(), 1.1f) << "pressed, also while the game is paused";
  EXPECT_FALSE(button->busy);
  engine::Input::Up();
  Step();
  EXPECT_FALSE(button->CurrentValue()) << "the release leaves the button";
  RunFor(0.05f + 2 * kFrame);
  // Compared exactly and on all three axes: the way back must end on the stored rest scale, since
  // small leftovers would add up over many presses.
  EXPECT_EQ(button->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_FALSE(button->busy);
}

TEST_F(ButtonPress, WithUseLastARepeatedPressIsIgnoredOtherwiseItStartsAgainFromTheFarEnd) {
  for (bool useLast : {true, false}) {
    button->useLast = useLast;
    // Switching the button off and on puts it back to rest, so the second round does not start
    // from the scale the first one left.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    button->OnChanged(true);
    RunFor(0.1f);
    ASSERT_FLOAT_EQ(ScaleX(), 1.1f) << useLast;
    button->OnChanged(true);
    Step();
    // One frame is enough to tell the two apart: an ignored press leaves 1.1, while a restarted
    // one is at its first value, the rest scale 1.
    EXPECT_FLOAT_EQ(ScaleX(), useLast ? 1.1f : 1.0f) << useLast;
  }
}

TEST_F(ButtonPress, TheCustomFlagJumpsToTheEndAtOnce) {
  // With the second argument true the scale is written inside the call, so no frame is run before
  // the checks.
  button->OnChanged(true, true);
  EXPECT_FLOAT_EQ(ScaleX(), 1.1f);
  button->OnChanged(false, true);
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
  EXPECT_FALSE(button->busy);
}

TEST_F(ButtonPress, APressCutOffByADisableLeavesTheButtonReadyForTheNextOne) {
  button->useLast = true;
  button->OnChanged(true);
  Step();
  // The press must still be running when the button is switched off; a finished one would not test
  // the cut.
  ASSERT_TRUE(button->busy);
  button->gameObject()->SetActive(false);
  button->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "back at rest";
  // The same value as before the disable, with useLast on: it plays only because the disable also
  // forgets the last value, otherwise it would count as a repeat.
  button->OnChanged(true);
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(ScaleX(), 1.1f) << "the next press plays";
}

TEST_F(ButtonPress, RestScalesAreTheTargetsOwnUnlessFixedOrOwnedByAMoveScaleFadeAnimator) {
  struct Case {
    bool fix, animator;
    float rest;
  };
  for (const Case& c : {Case{false, false, 2.0f}, Case{true, false, 1.0f}, Case{false, true, 1.0f}}) {
    engine::Transform* target = engine::GameObject::Create("Target")->transform();
    target->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* press = Make<tovan::CustomButtonAnimation>([&c, target](tovan::CustomButtonAnimation& p) {
      if (c.animator) p.gameObject()->AddComponent<tovan::RxAnimator>()->settings.deactiveAfterOut = false;
      p.targets = {target};
      p.fixStartScaleOne = c.fix;
    });
    EXPECT_FLOAT_EQ(target->localScale().x, c.rest) << "the enable puts it at rest";
    press->Set(0.5f);
    // The pressed scale is 1.1 itself and not a factor on the rest scale. Half way, a target at
    // rest 2 shrinks to 2 - 0.9 * 0.5 = 1.55, and one at rest 1 grows to 1.05.
    EXPECT_FLOAT_EQ(target->localScale().x, c.rest + (1.1f - c.rest) * 0.5f);
    EXPECT_EQ(press->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f)) << "its own object is no target";
  }
}

}  // namespace
}  // namespace animtest
