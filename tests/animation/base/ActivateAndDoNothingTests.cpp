// The two animators without movement: switching on and off after a random game-time wait, and holding an In for
// a set game time; neither ever reports busy.
#include <gtest/gtest.h>

#include "animation/base/RxAnimatorActivate.h"
#include "animation/base/RxAnimatorDoNothing.h"
#include "platform/core/Random.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using tovan::RxAnimatorActivate;
using tovan::RxAnimatorDoNothing;

// Drives the two motionless animators frame by frame through simulated time and compares
// visibility, state and callbacks with the moment they are due. Each test builds its animator
// through Make, whose callback sets the fields before Awake, then starts a phase and steps the
// clock with RunFor, RunFrames or FramesUntil. Because a change shows only at a frame boundary,
// the time checks leave a margin of one or two kFrame. Changing the time scale is what tells
// game-time waits from real-time ones.
class StillAnimators : public AnimatorFixture {};

TEST_F(StillAnimators, ActivateWithoutAnOutStaysShownAndItsResetHides) {
  RxAnimatorActivate* animator = Make<RxAnimatorActivate>();
  animator->Animator_In();
  EXPECT_TRUE(animator->gameObject()->activeSelf());
  animator->Animator_Out();
  RunFor(2.0f);
  EXPECT_TRUE(animator->gameObject()->activeSelf());
  animator->ResetAnimation(true);
  EXPECT_FALSE(animator->gameObject()->activeSelf()) << "hidden in every case";
}

TEST_F(StillAnimators, ActivateSwitchesOffBetweenItsDelayAndTheRandomAddOfGameTime) {
  // The wait depends on a random draw, so the bounds are checked for several seeds and a failure
  // prints its seed.
  for (int seed : {1, 2, 3, 4}) {
    engine::Random::InitState(seed);
    RxAnimatorActivate* animator = Make<RxAnimatorActivate>([](RxAnimatorActivate& a) {
      a.hasOut = true;
      a.delay = 1.0f;
      a.randomRangeAdd = 0.5f;
    });
    animator->Animator_In();
    animator->Animator_Out();
    // One frame short of the 1 s delay, so even a random addition of zero cannot have hidden the
    // object yet. The next run brings the total to 1.5 s plus one frame, past the longest wait of
    // 1.0 + 0.5.
    RunFor(1.0f - kFrame);
    EXPECT_TRUE(animator->gameObject()->activeSelf()) << seed;
    RunFor(0.5f + 2 * kFrame);
    EXPECT_FALSE(animator->gameObject()->activeSelf()) << seed;
    EXPECT_EQ(animator->state, tovan::RxAnimatorState::Reset);
  }
}

TEST_F(StillAnimators, ActivateStaysShownWhileTheGameIsPaused) {
  RxAnimatorActivate* animator = Make<RxAnimatorActivate>([](RxAnimatorActivate& a) { a.hasOut = true; });
  animator->Animator_In();
  SetTimeScale(0.0f);
  animator->Animator_Out();
  RunFor(3.0f);
  EXPECT_TRUE(animator->gameObject()->activeSelf());
  SetTimeScale(1.0f);
  RunFor(1.0f + 2 * kFrame);
  EXPECT_FALSE(animator->gameObject()->activeSelf());
}

TEST_F(StillAnimators, DoNothingHoldsItsInForTheRealDelayThenTheGameTime) {
  struct Case {
    float timeScale;
    float seconds;  // until the callback; below 0: none within 3 s
  };
  // At scale 1 the callback is due after 0.2 + 1.0 = 1.2 s. At scale 0 the 0.2 s delay still
  // passes, but the hold of 1 s makes no progress.
  for (const Case& c : {Case{1.0f, 1.2f}, Case{0.0f, -1.0f}}) {
    SetTimeScale(c.timeScale);
    // Subscribed before the animator exists and disposed at the end of each pass, so one case does
    // not count the callbacks of another.
    CallBacks seen;
    RxAnimatorDoNothing* animator = Make<RxAnimatorDoNothing>([](RxAnimatorDoNothing& a) {
      a.settings.delayBeforeIn = 0.2f;
      a.timeIn = 1.0f;
      a.settings.afterInCallBack = 1;
    });
    EXPECT_FALSE(animator->gameObject()->activeSelf());
    float start = engine::Time::realtimeSinceStartup();
    animator->Animator_In();
    EXPECT_EQ(animator->state, tovan::RxAnimatorState::MovingIn);
    RunFor(0.2f + 2 * kFrame);
    EXPECT_TRUE(animator->gameObject()->activeSelf()) << "shown after the real-time delay, paused or not";
    EXPECT_FALSE(animator->IsAnimating()) << "never busy";
    // The limit is 3 s expressed in frames. The paused case runs into it, which is how the absence
    // of a callback is shown.
    FramesUntil([&] { return !seen.values.empty(); }, static_cast<int>(3.0f / kFrame));
    if (c.seconds < 0) {
      EXPECT_TRUE(seen.values.empty());
      continue;
    }
    ASSERT_EQ(seen.values.size(), 1u);
    EXPECT_NEAR(seen.times[0] - start, c.seconds, 2 * kFrame);
    EXPECT_EQ(animator->state, tovan::RxAnimatorState::Idle);
  }
}

TEST_F(StillAnimators, ACallerWaitingOnThePhaseWaitsForDoNothingEvenThoughItIsNeverBusy) {
  RxAnimatorDoNothing* animator = Make<RxAnimatorDoNothing>([](RxAnimatorDoNothing& a) { a.timeIn = 0.5f; });
  bool done = false;
  // The end is taken from the completion callback, the third argument. The returned handle is
  // dropped, and the phase still runs to its end.
  std::ignore = animator->IO_AnimatorIn().Subscribe([](const rx::Unit&) {}, {}, [&] { done = true; });
  RunFor(0.25f);
  EXPECT_FALSE(done);
  EXPECT_FALSE(animator->Busy());
  RunFor(0.25f + 2 * kFrame);
  EXPECT_TRUE(done);

  animator->Animator_Out();
  RunFrames(2);
  EXPECT_FALSE(animator->gameObject()->activeSelf()) << "its Out hides it after a frame";
}

}  // namespace
}  // namespace animtest
