// The sequence animator's list choice, once-marks, frame orders, invalid nodes and the pass that spends no time;
// the step animator's ranges, a range past the steps, and its finishing steps on real time.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "animation/sequence/RxSequenceAnimator2.h"
#include "animation/steps/RxStepAnimator.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Writes x at once and then holds for 0.125 s, or 8 frames of 1/64 s. The value of x tells the
// tests which node ran last.
tovan::RxSequenceNode2 SetX(float x) {
  tovan::RxSequenceNode2 node;
  node.action = tovan::RxSequenceAction2::SetPosition;
  node.value3 = {x, 0.0f, 0.0f};
  node.delayAfter = 0.125f;
  return node;
}

// Each list writes its own x: 1 for the main list, 2 and 3 for the others. Reading x after a frame
// therefore tells which list is playing.
class Sequence : public AnimatorFixture {
 protected:
  tovan::RxSequenceAnimator2* MakeSequence(bool loop) {
    return Make<tovan::RxSequenceAnimator2>([loop](tovan::RxSequenceAnimator2& a) {
      a.settings.deactiveAfterOut = false;
      a.loop = loop;
      a.isLocalPos = true;
      a.action.nodes = {SetX(1.0f)};
      // Choice n above 0 plays entry n - 1 here, so choice 1 writes 2 and choice 2 writes 3.
      a.otherActions = {{"second", {SetX(2.0f)}}, {"third", {SetX(3.0f)}}};
    });
  }
  static float X(tovan::RxSequenceAnimator2* s) { return s->transform()->localPosition().x; }
};

TEST_F(Sequence, TheChoicePlaysOneListAndAPlainPlayGoesBackToTheMain) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence(false);
  struct Case {
    int choice;
    float x;
  } cases[] = {{2, 3.0f}, {1, 2.0f}, {0, 1.0f}};
  // Each play starts one frame after the one before, while that one is still in its hold of 8
  // frames, so a new play also has to replace a running one.
  for (const Case& c : cases) {
    sequence->Animator_In2(c.choice);
    Step();
    EXPECT_FLOAT_EQ(X(sequence), c.x) << "choice " << c.choice;
  }
  // The choice made here must not stick: the plain play that follows in the same frame goes back
  // to the main list.
  sequence->Animator_In2(2);
  sequence->Animator_In();
  Step();
  EXPECT_FLOAT_EQ(X(sequence), 1.0f);
}

TEST_F(Sequence, AChoicePastTheListsOrAnEmptyListIsLoggedAndEnds) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence(true);
  // The main list and two others make 0 to 2 the valid choices. x stays 0 afterwards, so the
  // sequence does not fall back to the main list even though it loops.
  sequence->Animator_In2(3);
  RunFrames(2);
  EXPECT_TRUE(log().Contains("not valid nodes"));
  EXPECT_FLOAT_EQ(X(sequence), 0.0f);
}

// Nothing is injected and none of the arrays is filled, so the nodes' default index already lies
// past the end in each case.
TEST_F(Sequence, AnIndexPastItsArrayOrAMissingInjectIsLoggedAndEndsTheRun) {
  struct Case {
    const char* name;
    tovan::RxSequenceAction2 action;
  } cases[] = {{"inject", tovan::RxSequenceAction2::MoveToInject},
               {"target", tovan::RxSequenceAction2::MoveToTarget},
               {"progress", tovan::RxSequenceAction2::SetProgressScript},
               {"animator", tovan::RxSequenceAction2::StartAnimation},
               {"inject script", tovan::RxSequenceAction2::TriggerInjectScript},
               {"progress ramp", tovan::RxSequenceAction2::RunProgressScript}};
  for (const Case& c : cases) {
    log().Clear();
    tovan::RxSequenceAnimator2* sequence = MakeSequence(true);
    tovan::RxSequenceNode2 bad;
    bad.action = c.action;
    bad.time = 0.5f;
    // The bad node sits between two good ones: x = 4 proves that the run reached it, and x = 5
    // would prove that it went on past it.
    sequence->action.nodes = {SetX(4.0f), bad, SetX(5.0f)};
    sequence->Animator_In();
    // The first hold takes 8 frames, so 30 frames leave ample room for the last node to run if the
    // sequence did not stop.
    RunFrames(30);
    EXPECT_TRUE(log().Contains("not valid nodes")) << c.name;
    EXPECT_FLOAT_EQ(X(sequence), 4.0f) << c.name << ": the run ended at the bad node";
  }
}

TEST_F(Sequence, OnceNodesRunInTheFirstPassOfEachRun) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence(true);
  tovan::RxSequenceNode2 first = SetX(7.0f);
  first.once = true;
  sequence->action.nodes = {first, SetX(8.0f)};
  sequence->Animator_In();
  EXPECT_FLOAT_EQ(X(sequence), 7.0f);
  std::vector<float> seen;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    seen.push_back(X(sequence));
  }
  // The node holds for 8 frames. Its first sight is the read right after the play call, outside
  // this list, so 7 of the recorded frames show it. Later passes would add to the count if the
  // mark were ignored.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 7.0f), 7) << "only the first pass shows the once node";
  // Played again while the looping run is still going: the once-marks belong to a run, not to the
  // animator's lifetime.
  sequence->Animator_In();
  EXPECT_FLOAT_EQ(X(sequence), 7.0f) << "a new run marks afresh";
}

TEST_F(Sequence, ALoopThatSpendsNoTimeWaitsAFramePerPass) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence(true);
  tovan::RxSequenceNode2 instant = SetX(1.0f);
  // With no hold here and a move of zero time, a pass uses up no time at all. Unless each pass
  // waited a frame, the loop would spin inside Animator_In and the call would not return.
  instant.delayAfter = 0.0f;
  tovan::RxSequenceNode2 move;
  move.action = tovan::RxSequenceAction2::Move;
  move.value3 = {2.0f, 0.0f, 0.0f};
  sequence->action.nodes = {instant, move};
  sequence->Animator_In();
  RunFrames(5);
  EXPECT_FLOAT_EQ(X(sequence), 2.0f) << "a zero-time move writes its end at once";
}

// Move runs value first from 0 to 10 in 16 frames and is held for 4. MoveToInject then runs time
// first from 10 to -6 + 1 = -5 in another 16, so 60 frames cover the whole run.
TEST_F(Sequence, BothFrameOrdersEndOnTheExactValue) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence(false);
  tovan::RxSequenceNode2 move;
  move.action = tovan::RxSequenceAction2::Move;
  move.value3 = {10.0f, 0.0f, 0.0f};
  move.time = 0.25f;
  move.delayAfter = 0.0625f;
  tovan::RxSequenceNode2 inject;
  inject.action = tovan::RxSequenceAction2::MoveToInject;
  inject.value3 = {1.0f, 0.0f, 0.0f};
  inject.time = 0.25f;
  sequence->action.nodes = {move, inject};
  sequence->Inject({{-6.0f, 0.0f, 0.0f}});
  Step();
  sequence->Animator_In();
  std::vector<float> xs;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    xs.push_back(X(sequence));
  }
  // Searches for exactly 10, without a tolerance: the move must write its end value itself and not
  // a sum that only comes near it.
  const auto end = std::find(xs.begin(), xs.end(), 10.0f);
  ASSERT_NE(end, xs.end()) << "value first ends on its exact end value";
  const auto next = std::find_if(end, xs.end(), [](float x) { return x != 10.0f; });
  ASSERT_NE(next, xs.end());
  // The hold of 0.0625 s is 4 frames. The next move already changes x in its first frame, by 1/16
  // of the way from 10 to -5; running value first it would write 10 once more and the gap would be
  // 5.
  EXPECT_EQ(next - end, 4) << "held for the delay after; time first moves in its first frame";
  EXPECT_LT(*next, 10.0f);
  EXPECT_FLOAT_EQ(xs.back(), -5.0f) << "the injected value plus the offset";
}

TEST_F(Sequence, TurnOffHidesItselfAndItsList) {
  tovan::RxSequenceAnimator2* sequence = MakeSequence(false);
  engine::GameObject* other = engine::GameObject::Create("Other");
  sequence->turnOffs = {other};
  // Acts at once and needs no play before it, so no frame is stepped.
  sequence->TurnOff();
  EXPECT_FALSE(sequence->gameObject()->activeSelf());
  EXPECT_FALSE(other->activeSelf());
}

// A step that only scales, for 0.125 s or 8 frames. The scale left at the end shows which step ran
// last.
tovan::StepAnimatorData ScaleStep(float scale) {
  tovan::StepAnimatorData step;
  step.scale.active = true;
  step.scale.value = {scale, scale, scale};
  step.scale.time = 0.125f;
  return step;
}

// The three steps scale to 2, 3 and 4, so a full run takes 0.375 s, followed by the wait of
// delayAfterOut before the object is toggled and hidden.
class Steps : public AnimatorFixture {
 protected:
  tovan::RxStepAnimator* MakeSteps(Toggled* toggle = nullptr) {
    return Make<tovan::RxStepAnimator>([toggle](tovan::RxStepAnimator& a) {
      a.steps = {ScaleStep(2.0f), ScaleStep(3.0f), ScaleStep(4.0f)};
      a.settings.delayAfterOut = 0.25f;
      // Without a toggle the list stays empty; a null entry is not put into it.
      if (toggle) a.settings.toggleOnOut = {toggle};
      a.settings.toggleOutValue = false;
    });
  }
  static float Scale(tovan::RxStepAnimator* s) { return s->transform()->localScale().x; }
};

TEST_F(Steps, RangesChooseTheStepsPlayed) {
  struct Case {
    const char* name;
    // StartAnim takes the first and the last step, counted from 0 and both included: (1, 1) plays
    // only the middle step, and (0, 1) stops after it as well.
    void (*play)(tovan::RxStepAnimator&);
    float last;
  } cases[] = {{"all", [](tovan::RxStepAnimator& s) { s.Animator_In(); }, 4.0f},
               {"out plays all", [](tovan::RxStepAnimator& s) { s.Animator_Out(); }, 4.0f},
               {"one", [](tovan::RxStepAnimator& s) { s.StartAnim(1, 1); }, 3.0f},
               {"first two", [](tovan::RxStepAnimator& s) { s.StartAnim(0, 1); }, 3.0f}};
  for (const Case& c : cases) {
    tovan::RxStepAnimator* steps = MakeSteps();
    // This and the next setting keep the last scale in place for the check. With the defaults of
    // MakeSteps, a finished run hides the object and puts the scale back to 1.
    steps->settings.deactiveAfterOut = false;
    steps->useCurrentScale = true;
    c.play(*steps);
    RunFor(1.0f);
    EXPECT_NEAR(Scale(steps), c.last, 1e-4) << c.name;
  }
}

TEST_F(Steps, ARangePastTheStepsEndsTheRunWithAnError) {
  tovan::RxStepAnimator* steps = MakeSteps();
  steps->settings.deactiveAfterOut = false;
  steps->useCurrentScale = true;
  // Step 2 exists and is played. The run fails when it moves on to index 3, which is what the
  // logged "step 3 of 3" refers to.
  steps->StartAnim(2, 5);
  RunFor(1.0f);
  EXPECT_TRUE(log().Contains("step 3 of 3"));
  EXPECT_NE(steps->state, tovan::RxAnimatorState::Idle) << "the finishing steps do not run";
}

TEST_F(Steps, FinishingWaitsInRealTimeThenTogglesHidesAndResets) {
  Toggled* toggle = Make<Toggled>();
  tovan::RxStepAnimator* steps = MakeSteps(toggle);
  steps->Animator_In();
  // Stops game time right after the start, so everything below can only advance on real time.
  SetTimeScale(0.0f);
  // The spare 3 frames are about 0.05 s, well inside the wait of 0.25 s. The state is therefore
  // checked after the last step and before the toggles: it turns Idle first.
  RunFor(0.375f + 3 * kFrame);
  EXPECT_EQ(steps->state, tovan::RxAnimatorState::Idle) << "three steps of 0.125 s on real time";
  EXPECT_TRUE(toggle->values.empty()) << "the toggles wait delayAfterOut";
  EXPECT_TRUE(steps->gameObject()->activeSelf());
  RunFor(0.25f + 2 * kFrame);
  EXPECT_EQ(toggle->values, (std::vector<bool>{false}));
  EXPECT_FALSE(steps->gameObject()->activeSelf());
  // MakeSteps leaves useCurrentScale alone, so the finished run goes back from 4 to the scale it
  // started with.
  EXPECT_FLOAT_EQ(Scale(steps), 1.0f) << "reset to the start scale";
}

}  // namespace
}  // namespace animtest
