// The sweep script and the multiplier arrows: the sweep's start, hold and swings, the first matching range, and
// the idle-driven arrow that picks its multiple where it is stopped.
#include <gtest/gtest.h>

#include "animation/animators/RxIdleAnimator.h"
#include "animation/animators/RxMultipleIndicator.h"
#include "animation/tweens/RxTweenScript.h"
#include "animation/tweens/RxTweenScript_MultipleIndicator.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

class TweenScripts : public AnimatorFixture {};

TEST_F(TweenScripts, ASweepShowsTheMiddleHoldsItsDelayThenSwingsToEachEnd) {
  auto* sweep = Make<tovan::RxTweenScript>([](tovan::RxTweenScript& s) { s.to2 = {10.0f, 0.0f, 0.0f}; });
  sweep->Tween();
  auto x = [sweep] { return sweep->transform()->localPosition().x; };
  EXPECT_FLOAT_EQ(x(), 5.0f);
  RunFor(1.0f - kFrame);
  EXPECT_FLOAT_EQ(x(), 5.0f);
  RunFor(0.5f + 2 * kFrame);
  EXPECT_NEAR(x(), 10.0f, 10.0f * 2 * kFrame);
  RunFor(0.5f);
  EXPECT_NEAR(x(), 5.0f, 10.0f * 2 * kFrame);
  RunFor(0.5f);
  EXPECT_NEAR(x(), 0.0f, 10.0f * 2 * kFrame);
}

TEST_F(TweenScripts, TheIndicatorGivesTheFirstRangeHoldingItsValueElseZero) {
  auto* indicator = Make<tovan::RxTweenScript_MultipleIndicator>([](tovan::RxTweenScript_MultipleIndicator& m) {
    m.data = {{2, 0.0f, 0.3f}, {5, 0.3f, 0.7f}, {2, 0.7f, 1.0f}};
  });
  struct Case {
    float lastT;
    int multiple, index;
  };
  for (const Case& c : {Case{0.3f, 2, 0}, Case{0.5f, 5, 1}, Case{0.9f, 2, 2}, Case{1.2f, 0, 0}}) {
    indicator->lastT = c.lastT;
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
  RunFor(0.5f);
  indicator->StopTween();
  const float stoppedAt = arrow->transform()->localPosition().x;
  EXPECT_NEAR(stoppedAt, 0.0f, 0.1f);
  EXPECT_EQ(indicator->GetMultiple(), 5);
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(arrow->transform()->localPosition().x, stoppedAt) << "the arrow stays where it stopped";
  EXPECT_EQ(indicator->GetMultiple(), 5);
  indicator->data = {{3, 0.5f, 1.0f}};
  EXPECT_EQ(indicator->GetMultiple(), 0);
}

}  // namespace
}  // namespace animtest
