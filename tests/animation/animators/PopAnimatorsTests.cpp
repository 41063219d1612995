// The pop, resize and value-pop animators: the default double bump's peaks, the refusal to restart, the start delay
// waited on real then game time, repeats, a disable putting the pop at rest; the rectangle's collapse, growth and
// Out (also with no time at all); and the float pop that turns at its top (an overshoot
// folded back below 1) and holds on game time.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/RxAnimatorPopFloatBinding.h"
#include "animation/animators/RxPop.h"
#include "animation/animators/RxResizeAnimator.h"
#include "animation/bindable/ProgressScript.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using tovan::RxAnimatorState;
using tovan::RxPop;

// Steps pop, resize and float-pop animators frame by frame and compares scale, rectangle size or
// reported values with the point their curve should have reached. A frame lasts 1/64 s, so many
// expected values are exact fractions that can be traced step by step. Time scale is changed in
// some tests to tell waits on real time from waits on game time. The float pop reports through a
// progress script that records every value, and its turn and hold are read from that record.
class PopAnimators : public AnimatorFixture {
 protected:
  RxPop* MakePop(const std::function<void(RxPop&)>& configure = {}) {
    return Make<RxPop>([&](RxPop& p) {
      p.settings.deactiveAfterOut = false;
      if (configure) configure(p);
    });
  }
  static float ScaleX(engine::Component* c) { return c->transform()->localScale().x; }
};

TEST_F(PopAnimators, TheDefaultCurvePeaksAtAQuarterAndThreeQuartersAndEndsAtRest) {
  RxPop* pop = MakePop();
  pop->Animator_In();
  EXPECT_TRUE(pop->IsAnimating());
  struct Sample {
    float at, scale;
  };
  float now = 0.0f;
  for (const Sample& s : {Sample{0.25f, 1.1f}, Sample{0.5f, 1.0f}, Sample{0.75f, 1.1f}, Sample{1.0f, 1.0f}}) {
    RunFor(s.at - now);
    now = s.at;
    EXPECT_NEAR(ScaleX(pop), s.scale, 0.004f) << s.at;
  }
  RunFor(2 * kFrame);
  EXPECT_FALSE(pop->IsAnimating());
  // A pop ends in Reset by itself, without an Out, because its curve already finishes at the
  // resting scale.
  EXPECT_EQ(pop->state, RxAnimatorState::Reset);
}

TEST_F(PopAnimators, ASecondInWhilePoppingChangesNothing) {
  RxPop* pop = MakePop();
  pop->Animator_In();
  RunFor(0.25f);
  const float peak = ScaleX(pop);
  pop->Animator_In();
  // No frame has run since the second In, so a restart would show here at once as the starting
  // scale.
  EXPECT_FLOAT_EQ(ScaleX(pop), peak) << "not restarted from scaleFrom";
  RunFor(0.25f);
  // At 0.5 s the first pop is between its bumps, at 1. Had it been restarted at 0.25 s it would
  // now be at a peak of 1.1.
  EXPECT_NEAR(ScaleX(pop), 1.0f, 0.004f);
}

TEST_F(PopAnimators, TheStartDelayIsWaitedOnRealTimeThenAgainOnGameTime) {
  RxPop* pop = MakePop([](RxPop& p) { p.settings.delayBeforeIn = 0.5f; });
  SetTimeScale(0.0f);
  pop->Animator_In();
  RunFor(2.0f);
  // 2 s of real time are far more than the 0.5 s delay, so only a second wait on game time can
  // still hold the pop back.
  EXPECT_FLOAT_EQ(ScaleX(pop), 1.0f) << "past the real wait, stuck on the game-time one";
  SetTimeScale(1.0f);
  // The game-time wait of 0.5 s and then a quarter of the curve, which is its first peak. At
  // normal speed a delay of 0.5 s thus puts the pop 1 s after the In.
  RunFor(0.5f + 0.25f);
  EXPECT_NEAR(ScaleX(pop), 1.1f, 0.004f);
}

TEST_F(PopAnimators, ALoopingPopRepeatsAfterItsPauseAndADisableLeavesItAtRest) {
  RxPop* pop = MakePop([](RxPop& p) {
    p.loop.active = true;
    // Equal limits make the random pause exactly 0.5 s, so the second pop starts at 1.5 s and
    // peaks at 1.75 s.
    p.loop.delayLoopRandomFrom = 0.5f;
    p.loop.delayLoopRandomTo = 0.5f;
  });
  pop->Animator_In();
  RunFor(1.0f + 0.5f + 0.25f + kFrame);
  EXPECT_NEAR(ScaleX(pop), 1.1f, 0.004f) << "the second pop's first peak";
  // Switched off at a peak on purpose: the scale must return to 1 within the call, not stay at
  // 1.1.
  pop->gameObject()->SetActive(false);
  EXPECT_FALSE(pop->IsAnimating());
  EXPECT_EQ(pop->state, RxAnimatorState::Reset);
  EXPECT_FLOAT_EQ(ScaleX(pop), 1.0f);
  pop->gameObject()->SetActive(true);
  RunFor(2.0f);
  EXPECT_FLOAT_EQ(ScaleX(pop), 1.0f) << "the disable ended the phase: no more pops";
}

class ResizeAnimator : public AnimatorFixture {
 protected:
  tovan::RxResizeAnimator* MakeResize(const std::function<void(tovan::RxResizeAnimator&)>& configure = {}) {
    return MakeUi<tovan::RxResizeAnimator>({0, 0}, [&](tovan::RxResizeAnimator& r) {
      r.gameObject()->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({400.0f, 300.0f});
      r.settings.deactiveAfterOut = false;
      if (configure) configure(r);
    });
  }
  static engine::Vector2 Size(engine::Component* c) {
    return c->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta();
  }
};

TEST_F(ResizeAnimator, AResetCollapsesInGrowsToTheDesignedSizeAndOutRunsFromItsOwnSize) {
  tovan::RxResizeAnimator* resize = MakeResize([](tovan::RxResizeAnimator& r) { r.ResizeOutSize = {200, 200}; });
  // Collapses the rectangle before the In, yet the designed 400 x 300 is remembered, as the growth
  // below ends there.
  resize->Prepare();
  EXPECT_EQ(Size(resize), (engine::Vector2{0, 0}));
  resize->Animator_In();
  EXPECT_EQ(resize->state, RxAnimatorState::MovingIn);
  RunFor(0.25f + kFrame);
  // Growth takes 0.5 s, so the width is half of 400 after 0.25 s. The tolerance is two frames of
  // travel at 400 / 0.5 a second.
  EXPECT_NEAR(Size(resize).x, 200.0f, 400.0f * 2 * kFrame / 0.5f);
  RunFor(0.25f + 2 * kFrame);
  EXPECT_EQ(Size(resize), (engine::Vector2{400, 300}));
  EXPECT_EQ(resize->state, RxAnimatorState::Idle);
  EXPECT_FALSE(resize->IsAnimating());

  // The Out does not shrink the rectangle: it jumps to ResizeOutSize and grows from there to the
  // designed size, ending in Reset where the In ended in Idle.
  resize->Animator_Out();
  EXPECT_EQ(resize->state, RxAnimatorState::MovingOut);
  RunFor(3 * kFrame);
  EXPECT_LT(Size(resize).x, 400.0f) << "jumped to 200 x 200 and growing back";
  EXPECT_GT(Size(resize).x, 200.0f);
  RunFor(0.5f);
  EXPECT_EQ(Size(resize), (engine::Vector2{400, 300}));
  EXPECT_EQ(resize->state, RxAnimatorState::Reset);
  EXPECT_FALSE(resize->IsAnimating());
}

TEST_F(ResizeAnimator, NoInTimeJumpsToTheDesignedSizeInsteadOfNaN) {
  // With no time to divide by, the size must land on its target, and the phase must still finish
  // in Idle.
  tovan::RxResizeAnimator* resize = MakeResize([](tovan::RxResizeAnimator& r) { r.ResizeInTime = 0.0f; });
  resize->Animator_In();
  RunFrames(4);
  EXPECT_EQ(Size(resize), (engine::Vector2{400, 300}));
  EXPECT_EQ(resize->state, RxAnimatorState::Idle);
}

// Passes each value to the base class and then keeps it, so tests can check the whole course of a
// pop and not only its last value.
class RecordedProgress : public tovan::ProgressScript {
 public:
  TOVAN_TYPE(RecordedProgress, tovan::ProgressScript)
  std::vector<float> values;
  void Trigger(float value) override {
    ProgressScript::Trigger(value);
    values.push_back(value);
  }
};

TEST_F(PopAnimators, TheFloatPopFoldsItsOvershootHoldsFallsAndIgnoresStartActionMeanwhile) {
  auto* bar = Make<RecordedProgress>();
  auto* pop = Make<tovan::RxAnimatorPopFloatBinding>([bar](tovan::RxAnimatorPopFloatBinding& p) {
    p.settings.deactiveAfterOut = false;
    p.progressScripts = {bar};
    p.speed = 3.0f;  // 3/64 a frame: the 22nd step reaches 66/64
  });
  pop->StartAction();
  // 32 frames: 22 steps up to the fold, the rest already inside the hold.
  RunFor(0.5f);
  ASSERT_FALSE(bar->values.empty());
  const float top = *std::max_element(bar->values.begin(), bar->values.end());
  EXPECT_FLOAT_EQ(top, 63.0f / 64.0f) << "below the top: the step before the fold";
  // Cleared during the hold, so that front() below is the first value of the fall.
  bar->values.clear();
  pop->StartAction();
  // Frame 64 is reached, while the hold lasts until about frame 86.
  RunFor(0.5f);
  EXPECT_TRUE(bar->values.empty()) << "holding 1 s: no change, and the second StartAction ignored";
  RunFor(0.5f + 0.4f);
  ASSERT_FALSE(bar->values.empty());
  // The 22nd step gives 66/64, which folds to 2 - 66/64 = 62/64 and is not shown. The first step
  // down after the hold shows 59/64.
  EXPECT_FLOAT_EQ(bar->values.front(), 62.0f / 64.0f - 3.0f / 64.0f) << "the fold gave 62/64, shown after a step";
  EXPECT_FLOAT_EQ(bar->values.back(), 0.0f);
  EXPECT_FLOAT_EQ(pop->property.Value(), 0.0f);
}

// The turn at the top, at each time scale: a step that lands exactly on 1 turns there without showing 1, an overshoot
// folds back below it; the hold lasts delayAfter seconds of game time; nothing rises while time stands still.
TEST_F(PopAnimators, TheFloatPopTurnsAtItsTopAndHoldsOnGameTime) {
  struct Case {
    float speed, timeScale;
    // The last value shown before the hold and the first one after it.
    float lastUp, firstDown;
    int holdFrames;
  };
  // A step is speed * time scale / 64, so speed 8 at half time moves like speed 4 at full time,
  // 1/16 a frame. Only the hold differs: 1 s of game time is 64 frames at full speed and 128 at
  // half.
  const Case cases[] = {
      {4.0f, 1.0f, 15.0f / 16.0f, 15.0f / 16.0f, 64},  // 1/16 a frame: the 16th step is exactly 1
      {8.0f, 0.5f, 15.0f / 16.0f, 15.0f / 16.0f, 128},
      {3.0f, 1.0f, 63.0f / 64.0f, 59.0f / 64.0f, 64},  // 66/64 folds to 62/64, shown one step down
      {6.0f, 0.5f, 63.0f / 64.0f, 59.0f / 64.0f, 128},
      {4.0f, 0.0f, 0.0f, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + " at time scale " + std::to_string(c.timeScale));
    SetTimeScale(c.timeScale);
    auto* bar = Make<RecordedProgress>();
    auto* pop = Make<tovan::RxAnimatorPopFloatBinding>([bar, &c](tovan::RxAnimatorPopFloatBinding& p) {
      p.settings.deactiveAfterOut = false;
      p.progressScripts = {bar};
      p.speed = c.speed;
    });
    pop->StartAction();
    // Runs parallel to the recorded values: at[i] is the frame in which values[i] arrived.
    std::vector<int> at;
    for (int frame = 1; frame <= 400; ++frame) {
      Step();
      while (at.size() < bar->values.size()) at.push_back(frame);
    }
    // Values are reported even while time stands still, all of them 0. Two entries are also needed
    // for the gap search to read at[1].
    ASSERT_GE(at.size(), 2u);
    const float top = *std::max_element(bar->values.begin(), bar->values.end());
    EXPECT_FLOAT_EQ(top, c.lastUp);
    // With time stopped there is no rise, and so no hold to look for.
    if (c.timeScale == 0.0f) continue;
    std::size_t hold = 0;
    for (std::size_t i = 1; i < at.size(); ++i) {
      // Looks for the longest gap between two reports and keeps the index before it. For frames 1,
      // 2, 3, 67 the gap of 64 sets `hold` to 2, so values[2] is the last on the way up and
      // values[3] the first on the way down.
      if (at[i] - at[i - 1] > at[hold + 1] - at[hold]) hold = i - 1;
    }
    EXPECT_FLOAT_EQ(bar->values[hold], c.lastUp);
    EXPECT_FLOAT_EQ(bar->values[hold + 1], c.firstDown);
    EXPECT_NEAR(at[hold + 1] - at[hold], c.holdFrames, 2);
    EXPECT_FLOAT_EQ(bar->values.back(), 0.0f) << "back down at the end";
  }
  SetTimeScale(1.0f);
}

}  // namespace
}  // namespace animtest
