// The counting displays: the step rule in single precision, the shown sequence and its duration, decreases, a
// second count during a count, the clamps of bad settings, the text, targets claimed one per check, and the
// progress variant ending on the true value.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "binding/animators/TweenDisplayScript.h"
#include "binding/animators/TweenDisplayScriptProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioClip.h"
#include "tests/binding/BindingDoubles.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/RootScene.h"

namespace tweentest {

using bindingtest::Shown;
using bindingtest::Toggled;

/// Records every value it is asked to draw.
class Recorded : public tovan::TweenDisplayScript {
 public:
  TOVAN_TYPE(Recorded, tovan::TweenDisplayScript)
  std::vector<int> shown;
  void SetDisplayValue(int value) override { shown.push_back(value); }
};

// Displays made here are driven in 10 ms frames through Run, the length of one step at an interval
// of 10, so the shown values can be compared one by one. The base fixture's RunFor without a frame
// length is used where that precision is not needed.
class CountingDisplays : public testkit::EngineFixture {
 protected:
  template <class D>
  D* Make() {
    // The scope ends when Make returns, so the tests set fields such as intervalTime on a display
    // whose construction is complete. Those fields therefore have to take effect at the next
    // DoAdd.
    engine::ConstructionScope scope;
    return engine::GameObject::Create("Display")->AddComponent<D>();
  }
  /// Steps 10 ms frames until `seconds` of real time have passed.
  void Run(float seconds) { RunFor(seconds, 0.01f); }
};

TEST_F(CountingDisplays, ACountOfOneHundredStepsByThreeAndEndsExactly) {
  Recorded* display = Make<Recorded>();
  EXPECT_FLOAT_EQ(display->DoAdd(100), 0.34f);
  EXPECT_EQ(display->TrueValue(), 100);
  Run(0.6f);
  std::vector<int> expected;
  for (int v = 3; v <= 99; v += 3) expected.push_back(v);
  expected.push_back(100);
  EXPECT_EQ(display->shown, expected);
}

TEST_F(CountingDisplays, TheStepRuleFollowsSinglePrecision) {
  // The count divided by the steps, rounded down, is the add, and the time is the whole adds plus
  // one closing step. For 1000 at 10 ms, 1000 / 31 gives 32; 31 adds reach 992, and the closing
  // step of 8 makes 32 steps, or 0.32 s. For 60 the add is 1, so 60 adds and the closing step take
  // 0.61 s.
  struct Case {
    int interval;
    int count;
    float seconds;
    int add;
    int last;
  };
  // 0.3 * 100 in single precision is 30.000002: 31 steps; 0.3 * 50 is 15.000001: 16 steps.
  const Case cases[] = {
      {10, 1000, 0.32f, 32, 8}, {10, 60, 0.61f, 1, 0}, {10, 20, 0.21f, 1, 0}, {20, 160, 0.34f, 10, 0}};
  for (const Case& c : cases) {
    Recorded* display = Make<Recorded>();
    display->intervalTime = c.interval;
    EXPECT_FLOAT_EQ(display->DoAdd(c.count), c.seconds) << c.count;
    Run(c.seconds * 2 + 0.1f);
    // The last check reads the element before the final one, so fewer than two values must end the
    // test here.
    ASSERT_GE(display->shown.size(), 2u);
    EXPECT_EQ(display->shown[0], c.add) << c.count;
    EXPECT_EQ(display->shown.back(), c.count);
    // When the adds divide the count evenly nothing is left for the closing step, and the full
    // count is drawn twice: 160 is reached by 16 adds of 10 and then shown again, a difference of
    // 0.
    EXPECT_EQ(display->shown.back() - display->shown[display->shown.size() - 2], c.last == 0 ? 0 : c.last);
  }
}

// One display goes through all the steps, so each starts from the value the previous one left: 50,
// 45, 40, then 140 and 150 as true values. The order of the blocks matters.
TEST_F(CountingDisplays, DecreasesRecountsAndBadSettings) {
  Recorded* display = Make<Recorded>();
  display->SetTo(50);
  EXPECT_EQ(display->DoAdd(-5), 0.0f);
  EXPECT_EQ(display->shown.back(), 45) << "decreases show at once";
  display->instantSub = false;
  EXPECT_GT(display->DoAdd(-5), 0.0f);
  Run(0.2f);
  EXPECT_EQ(display->shown.back(), 40) << "or count down";

  display->instantSub = true;
  display->DoAdd(100);
  Run(0.05f);
  const int during = display->displayValue;
  EXPECT_GT(during, 40);
  EXPECT_LT(during, 140);
  // The add applies to the true value of 140, not to the number shown at that moment, so the new
  // end is 150 while the display goes on from where it was.
  display->DoAdd(10);
  Run(0.01f);
  EXPECT_GT(display->displayValue, during) << "a new count starts where the shown value is";
  display->DoAdd(0);
  EXPECT_EQ(display->displayValue, 150) << "an add of 0 stops the count on the true value";
  // The number of draws is kept to show that the stopped count is really gone: half a second later
  // nothing more may have been drawn.
  const std::size_t shownCount = display->shown.size();
  Run(0.5f);
  EXPECT_EQ(display->shown.size(), shownCount);

  Recorded* broken = Make<Recorded>();
  broken->intervalTime = 0;
  broken->scoreSoundTime = 0.0f;
  broken->scoreSound = 3;
  EXPECT_GT(broken->DoAdd(10), 0.0f);
  Run(0.5f);
  EXPECT_EQ(broken->shown.back(), 10) << "a zero interval is clamped, not a division by zero";

  Recorded* big = Make<Recorded>();
  // The sum would pass INT_MAX by 95. TrueValue is checked without running a frame, since the
  // clamp belongs to DoAdd itself.
  big->SetTo(INT_MAX - 5);
  big->DoAdd(100);
  EXPECT_EQ(big->TrueValue(), INT_MAX) << "sums clamp instead of overflowing";
}

TEST_F(CountingDisplays, TextShowsTheFormatAndTheExclusion) {
  auto* display = Make<tovan::TweenDisplayText>();
  // By default a number is padded to four digits, and -100 is the excluded value, drawn as a dot
  // instead of a number.
  EXPECT_EQ(display->DisplayText(7), "0007");
  EXPECT_EQ(display->DisplayText(-100), ".");
  display->displayFormat = "x{0}";
  display->toStringFormat = "";
  EXPECT_EQ(display->DisplayText(12), "x12");
}

TEST_F(CountingDisplays, TargetsAreClaimedOnePerCheck) {
  Recorded* display = Make<Recorded>();
  std::vector<Toggled*> claimed;
  for (int i = 0; i < 3; ++i) claimed.push_back(Make<Toggled>());
  Toggled* finished = Make<Toggled>();
  Shown* trigger = Make<Shown>();
  for (auto* toggle : claimed) display->claimedToggles.emplace_back(toggle);
  display->onFinishAllTargets = {finished};
  display->triggerClaimTarget = trigger;
  bool finishCalled = false;
  display->onFinish = [&](bool value) { finishCalled = value; };
  // The targets are 10, 20 and 30 with a value of 25, so two are reached. Each check claims at
  // most the next one: the first gives index 0, the second index 1, and the third changes nothing
  // because 30 is still ahead.
  display->Inject({10, 20, 30}, 25);
  display->CheckFinishTarget();
  EXPECT_EQ(display->claimedTarget, 0);
  display->CheckFinishTarget();
  EXPECT_EQ(display->claimedTarget, 1);
  display->CheckFinishTarget();
  EXPECT_EQ(display->claimedTarget, 1) << "target 2 is not reached";
  EXPECT_EQ(trigger->values, (std::vector<int>{0, 1}));
  EXPECT_EQ(claimed[1]->triggered.back(), true);
  EXPECT_EQ(claimed[2]->triggered.back(), false);
  // The finish toggles and onFinish wait for the last target. They stay silent until the value is
  // set to 30 and one more check claims index 2.
  EXPECT_TRUE(finished->triggered.empty());
  display->SetTo(30);
  display->CheckFinishTarget();
  EXPECT_EQ(finished->triggered, (std::vector<bool>{true}));
  EXPECT_TRUE(finishCalled);

  Recorded* empty = Make<Recorded>();
  empty->CheckFinishTarget();
  EXPECT_EQ(empty->claimedTarget, -1) << "no targets, nothing claimed";
  EXPECT_EQ(empty->TargetValue(), 0);
}

/// A bar that keeps the last value it got.
class Bar : public tovan::ProgressScript {
 public:
  TOVAN_TYPE(Bar, tovan::ProgressScript)
};

// DoAdd returns 0 here even though a count starts, so IsBusy and the toggles are what tell that it
// runs. The second add raises the end from 7 to 10 during the count. At most 7 units remain after
// 0.3 s, which the following second covers, and the bar then shows 10 / 20 = 0.5.
TEST_F(CountingDisplays, TheProgressVariantCountsAtItsSpeedAndEndsOnTheTrueValue) {
  auto* display = Make<tovan::TweenDisplayScriptProgress>();
  Bar* bar = Make<Bar>();
  Toggled* counting = Make<Toggled>();
  display->progresses = {bar};
  display->toggleOnTweens = {counting};
  display->Inject({20});
  display->speed = 10.0f;
  Step();
  // 1/64 s frames: 10 units at 10 per second take one second; 0.3 s in, the count is under way.
  EXPECT_EQ(display->DoAdd(7), 0.0f);
  RunFor(0.3f);
  EXPECT_TRUE(display->IsBusy());
  EXPECT_EQ(counting->triggered.back(), true);
  display->DoAdd(3);
  RunFor(1.0f);
  EXPECT_FALSE(display->IsBusy());
  EXPECT_EQ(display->displayValue, 10);
  EXPECT_FLOAT_EQ(bar->Last(), 0.5f);
  EXPECT_EQ(counting->triggered.back(), false);
}

TEST_F(CountingDisplays, TheTickingSoundPlaysForTheLengthOfTheCount) {
  auto scene = testkit::RootScene::Build([](testkit::RootScene& s) {
    s.audio->soundDictionary = {{5, std::make_shared<engine::AudioClip>("tick", 0.05f), 1.0f}};
  });
  // The display plays its sound through the scene, so the scene gets a frame and the kernel has to
  // be ready before the count starts.
  Step();
  ASSERT_TRUE(tovan::Kernel::IsReady());
  Recorded* display = Make<Recorded>();
  display->scoreSound = 5;
  display->DoAdd(100);
  // Runs well past the 0.34 s of counting, so ticks that failed to stop, at 0.6 s or 0.8 s, would
  // raise the number of plays.
  Run(1.0f);
  // 0.34 s of counting at one tick per 0.2 s: two ticks, at 0.2 s and 0.4 s.
  EXPECT_EQ(scene->oneShotSource->plays().size(), 2u);
}

}  // namespace tweentest
