// The sweep script and the multiplier arrows: the sweep's start, hold and swings, the first matching range, and
// the idle-driven arrow that picks its multiple where it is stopped.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "animation/animators/RxIdleAnimator.h"
#include "animation/animators/RxMultipleIndicator.h"
#include "animation/tweens/RxTweenEnumeratorData.h"
#include "animation/tweens/RxTweenScript.h"
#include "animation/tweens/RxTweenScript_MultipleIndicator.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Drives sweep scripts and arrow components through a simulated clock and compares positions,
// phases and multiples with values worked out by hand. Each scene test builds its component with
// Make, whose callback sets the fields, starts it with Tween or Animator_In where motion is
// wanted, and then moves time on with RunFor or Step before it reads the transform. The sweep and
// the range indicator both work on a phase called lastT, where 0 is one end and 1 the other. The
// ease test needs no scene and calls Evaluate directly.
class TweenScripts : public AnimatorFixture {};

TEST_F(TweenScripts, ASweepShowsTheMiddleHoldsItsDelayThenSwingsToEachEnd) {
  auto* sweep = Make<tovan::RxTweenScript>([](tovan::RxTweenScript& s) { s.to2 = {10.0f, 0.0f, 0.0f}; });
  sweep->Tween();
  auto x = [sweep] { return sweep->transform()->localPosition().x; };
  EXPECT_FLOAT_EQ(x(), 5.0f);
  // One frame short of the one second hold, so the middle must still be showing. The next run
  // passes the end of the hold and adds half a second: phase 0.5 climbs to 1, which is x = 10.
  // Each later half second covers another half of the span, back to 5 and then to 0.
  RunFor(1.0f - kFrame);
  EXPECT_FLOAT_EQ(x(), 5.0f);
  RunFor(0.5f + 2 * kFrame);
  // The sweep covers 10 units a second, so this tolerance is the distance of two frames. It
  // absorbs the frame on which the hold ends.
  EXPECT_NEAR(x(), 10.0f, 10.0f * 2 * kFrame);
  RunFor(0.5f);
  EXPECT_NEAR(x(), 5.0f, 10.0f * 2 * kFrame);
  RunFor(0.5f);
  EXPECT_NEAR(x(), 0.0f, 10.0f * 2 * kFrame);
}

TEST_F(TweenScripts, EveryTweenStartsAnotherSweepFromItsStartPhaseAndOnlyADisableEndsThem) {
  auto* sweep = Make<tovan::RxTweenScript>([](tovan::RxTweenScript& s) {
    s.to2 = {10.0f, 0.0f, 0.0f};
    s.delay = 0.5f;
  });
  auto x = [sweep] { return sweep->transform()->localPosition().x; };
  sweep->Tween();
  // Half a second of delay leaves 0.25 s of sweep, so the phase goes from 0.5 to 0.75 and x to
  // 7.5.
  RunFor(0.75f);
  const float firstSweep = x();
  EXPECT_NEAR(firstSweep, 7.5f, 10.0f * 2 * kFrame);
  sweep->Tween();
  EXPECT_FLOAT_EQ(x(), 5.0f) << "the second starts at fromT";
  EXPECT_FLOAT_EQ(sweep->lastT, 0.5f);
  // Both sweeps write the same transform. The second wrote 5 when it started and then waits out
  // its delay, so on the next frame the first one, still running, puts x back on its own path, one
  // frame beyond 7.5.
  Step();
  EXPECT_NEAR(x(), firstSweep + 10.0f * kFrame, 1e-3f) << "the first goes on through the second's delay";
  sweep->StopTween();
  RunFor(0.25f);
  EXPECT_NE(x(), firstSweep + 10.0f * kFrame) << "StopTween does not stop a sweep";
  sweep->gameObject()->SetActive(false);
  sweep->gameObject()->SetActive(true);
  // Read after the object is active again, so a sweep that survived the disable, or restarted on
  // the enable, would move x away from this value during the next second.
  const float stopped = x();
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(x(), stopped) << "both ended with the disable";
}

TEST_F(TweenScripts, ASweepOfNoLengthStandsAtAnEndEveryFrameInsteadOfDividingByZero) {
  // Zero would make the step a division by zero, and a negative time would run the phase
  // backwards. Both have to end up on one of the two ends.
  for (float time : {0.0f, -1.0f}) {
    auto* sweep = Make<tovan::RxTweenScript>([time](tovan::RxTweenScript& s) {
      s.to2 = {10.0f, 0.0f, 0.0f};
      s.time = time;
      s.delay = 0.0f;
    });
    sweep->Tween();
    Step();
    for (int frame = 0; frame < 4; ++frame) {
      Step();
      const float x = sweep->transform()->localPosition().x;
      // The comparison is exact on purpose. A NaN equals nothing, so it fails here as surely as a
      // position between the ends does.
      EXPECT_TRUE(x == 0.0f || x == 10.0f) << "time " << time << " frame " << frame << ": " << x;
    }
  }
}

TEST_F(TweenScripts, EachOfTheThirtyTwoSegmentEasesRunsFromZeroToOneByItsEquation) {
  using tovan::EaseEnum;
  EXPECT_EQ(engine::EnumValues<EaseEnum>().size(), 32u);
  for (EaseEnum ease : engine::EnumValues<EaseEnum>()) {
    // Against zero this leaves practically no tolerance. A bare 2^(10(t - 1)) gives about 0.001 at
    // t = 0 and would fail, so the exponential eases must meet their ends exactly too.
    EXPECT_FLOAT_EQ(tovan::Evaluate(ease, 0.0f), 0.0f) << engine::EnumName(ease);
    EXPECT_FLOAT_EQ(tovan::Evaluate(ease, 1.0f), 1.0f) << engine::EnumName(ease);
  }
  const float pi = std::numbers::pi_v<float>;
  struct Case {
    EaseEnum ease;
    float t, value;
  };
  // Expected values come from the closed formulas. In-out eases are sampled at 0.25 because the
  // middle says nothing about their curve: quad gives 2 * 0.25 * 0.25 = 0.125. Out-bounce at 0.5
  // lies in its second arc, between 1/2.75 and 2/2.75, and gives about 0.7656. In-back is negative
  // there, about -0.088, since it first pulls back.
  for (const Case& c :
       {Case{EaseEnum::Linear, 0.25f, 0.25f}, Case{EaseEnum::EaseInQuad, 0.5f, 0.25f},
        Case{EaseEnum::EaseOutQuad, 0.5f, 0.75f}, Case{EaseEnum::EaseInOutQuad, 0.25f, 0.125f},
        Case{EaseEnum::EaseInCubic, 0.5f, 0.125f}, Case{EaseEnum::EaseOutCubic, 0.5f, 0.875f},
        Case{EaseEnum::EaseInQuart, 0.5f, 0.0625f}, Case{EaseEnum::EaseOutQuart, 0.5f, 0.9375f},
        Case{EaseEnum::EaseInQuint, 0.5f, 0.03125f}, Case{EaseEnum::EaseOutQuint, 0.5f, 0.96875f},
        Case{EaseEnum::EaseInSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
        Case{EaseEnum::EaseOutSine, 0.5f, std::sin(pi / 4.0f)},
        Case{EaseEnum::EaseInOutSine, 0.25f, (1.0f - std::cos(pi / 4.0f)) / 2.0f},
        Case{EaseEnum::EaseInExpo, 0.5f, std::pow(2.0f, -5.0f)},
        Case{EaseEnum::EaseOutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        Case{EaseEnum::EaseInCirc, 0.5f, 1.0f - std::sqrt(0.75f)}, Case{EaseEnum::EaseOutCirc, 0.5f, std::sqrt(0.75f)},
        Case{EaseEnum::EaseOutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        Case{EaseEnum::EaseInBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)}}) {
    EXPECT_NEAR(tovan::Evaluate(c.ease, c.t), c.value, 1e-5f) << engine::EnumName(c.ease) << " at " << c.t;
  }
  for (EaseEnum inOut :
       {EaseEnum::EaseInOutQuad, EaseEnum::EaseInOutCubic, EaseEnum::EaseInOutQuart, EaseEnum::EaseInOutQuint,
        EaseEnum::EaseInOutSine, EaseEnum::EaseInOutExpo, EaseEnum::EaseInOutCirc, EaseEnum::EaseInOutBounce,
        EaseEnum::EaseInOutBack, EaseEnum::EaseInOutElastic}) {
    EXPECT_NEAR(tovan::Evaluate(inOut, 0.5f), 0.5f, 1e-5f) << engine::EnumName(inOut) << " is half way at half time";
  }
  EXPECT_GT(tovan::Evaluate(EaseEnum::Spring, 0.4f), 1.0f) << "the spring overshoots before it settles";
  // Seeded with the ends of the normal range, so only a sample strictly outside 0 to 1 can move
  // them and satisfy the checks after the loop.
  float lowest = 0.0f;
  float highest = 1.0f;
  for (int i = 1; i < 100; ++i) {
    lowest = std::min(lowest, tovan::Evaluate(EaseEnum::EaseInElastic, i / 100.0f));
    highest = std::max(highest, tovan::Evaluate(EaseEnum::EaseOutElastic, i / 100.0f));
  }
  EXPECT_LT(lowest, 0.0f) << "the in-elastic swings below its start";
  EXPECT_GT(highest, 1.0f) << "the out-elastic swings past its end";
}

TEST_F(TweenScripts, TheIndicatorGivesTheFirstRangeHoldingItsValueElseZero) {
  auto* indicator = Make<tovan::RxTweenScript_MultipleIndicator>([](tovan::RxTweenScript_MultipleIndicator& m) {
    m.data = {{2, 0.0f, 0.3f}, {5, 0.3f, 0.7f}, {2, 0.7f, 1.0f}};
  });
  struct Case {
    float lastT;
    int multiple, index;
  };
  // 0.3 lies on the border of the first two ranges and goes to the earlier one, so a range
  // includes its upper end. 0.9 shows that the index tells apart two ranges with the same
  // multiple. 1.2 lies in no range and gives multiple 0 with index 0, so the index alone does not
  // reveal a miss.
  for (const Case& c : {Case{0.3f, 2, 0}, Case{0.5f, 5, 1}, Case{0.9f, 2, 2}, Case{1.2f, 0, 0}}) {
    indicator->lastT = c.lastT;
    // Starts at a value no case expects, which proves that GetMultiple writes the index even when
    // nothing matches.
    int index = -1;
    EXPECT_EQ(indicator->GetMultiple(index), c.multiple) << c.lastT;
    EXPECT_EQ(index, c.index) << c.lastT;
  }
}

TEST_F(TweenScripts, TheIdleArrowChoosesItsMultipleWhereItIsStopped) {
  auto* arrow = Make<tovan::RxIdleAnimator>([](tovan::RxIdleAnimator& a) {
    a.settings.deactiveAfterOut = false;
    a.move = true;
    a.moveFrom = {-1.0f, 0.0f, 0.0f};
    a.moveTo = {1.0f, 0.0f, 0.0f};
    a.moveTime = 1.0f;
    a.moveLoopType = tovan::AnimatorLoopType::PingPong;
  });
  auto* indicator = Make<tovan::RxMultipleIndicator>([arrow](tovan::RxMultipleIndicator& m) {
    m.idle = arrow;
    m.data = {{2, -1.0f, -0.3f}, {5, -0.3f, 0.3f}, {3, 0.3f, 1.0f}};
  });
  arrow->Animator_In();
  // Half of the one second trip from -1 to 1 brings the arrow close to 0, inside the middle range
  // of -0.3 to 0.3.
  RunFor(0.5f);
  // The call goes to the indicator, yet it is the arrow that must stand still: the indicator stops
  // the animator it was given as idle.
  indicator->StopTween();
  const float stoppedAt = arrow->transform()->localPosition().x;
  EXPECT_NEAR(stoppedAt, 0.0f, 0.1f);
  EXPECT_EQ(indicator->GetMultiple(), 5);
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(arrow->transform()->localPosition().x, stoppedAt) << "the arrow stays where it stopped";
  EXPECT_EQ(indicator->GetMultiple(), 5);
  // The ranges are looked up again on each call, so new data counts even for an arrow already
  // stopped. A position near 0 is outside 0.5 to 1, hence the multiple 0.
  indicator->data = {{3, 0.5f, 1.0f}};
  EXPECT_EQ(indicator->GetMultiple(), 0);
}

}  // namespace
}  // namespace animtest
