// Timed routines and value tweens: the values they deliver first and last, their delays, the amounts added over
// time, the real-time wait, the bool waits and the path of segments.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "animation/tweens/ValueTweenExtensions.h"
#include "common/extensions/MyIEnumeratorExtensions.h"
#include "common/extensions/TimedRoutineUtilities.h"
#include "common/extensions/TovanRoutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/rx/CompositeDisposable.h"
#include "tests/support/EngineFixture.h"

namespace routinetest {

namespace my = tovan::MyIEnumeratorExtensions;

// Each test gets a host behaviour to carry its coroutines and drives the frames by hand. A frame
// is 1/64 s, a power of two, so frame times add up exactly in a float and the tests can compare
// counts and end values without a margin.
class TimedRoutines : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    host = engine::GameObject::Create("Host")->AddComponent<engine::Behaviour>();
    // A routine's first step reads the frame time of the frame it starts in: let there be one.
    Step();
  }
  /// Runs `routine` on the host until it ends (or `limit` frames pass); returns the frames it took.
  int Run(engine::Routine routine, int limit = 2000) {
    // StartCoroutine already makes the routine's first step, before any Step of the loop, so a
    // routine that ends there takes 0 frames.
    engine::Coroutine handle = host->StartCoroutine(std::move(routine));
    int frames = 0;
    // The limit keeps a routine that never ends from hanging the test. Run then returns `limit`
    // with the routine still on the host, so only the count tells.
    while (handle.IsRunning() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
  // The sink keeps a reference, not a copy: the vector must outlive every routine that writes to
  // it, and may be cleared between two runs.
  std::function<void(float)> Into(std::vector<float>& values) {
    return [&values](float v) { values.push_back(v); };
  }

  // Tests use it directly, in place of Run, when they need the coroutine handle to stop a routine
  // or to change something while it runs.
  engine::Behaviour* host = nullptr;
};

TEST_F(TimedRoutines, TheSpeedTweenDeliversFromFirstRisingValuesAndToLastOverItsDuration) {
  std::vector<float> values;
  bool completed = false;
  rx::CompositeDisposable subscriptions;
  my::IoValue(0.0f, 10.0f, 5.0f, Into(values), 0.0f)
      .Subscribe([](const rx::Unit&) {}, {}, [&] { completed = true; })
      .AddTo(subscriptions);
  // The tween takes 10 / 5 = 2 s, or 128 frames; the extra 0.1 s leaves room for its completion.
  RunFor(2.1f);
  ASSERT_TRUE(completed);
  EXPECT_EQ(values.front(), 0.0f);
  EXPECT_EQ(values.back(), 10.0f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.size(), 129u) << "2 s at 1/64 s frames, then the end value";
}

TEST_F(TimedRoutines, TheSpeedFormsRunForTheDistanceOverTheSpeedWhicheverWayTheyGo) {
  struct Case {
    float from;
    float to;
    float speed;
    std::size_t values;
  };
  // The last row has a negative speed, which is treated like no speed: no time can be derived from
  // it, so the end value comes once.
  const Case cases[] = {{0.0f, 10.0f, 5.0f, 129u},  // 2 s
                        {10.0f, 0.0f, 5.0f, 129u},  // downward: also 2 s
                        {3.0f, 3.0f, 5.0f, 1u},     // no distance: the end value once
                        {0.0f, 10.0f, 0.0f, 1u},    // no speed: the end value once
                        {0.0f, 10.0f, -2.0f, 1u}};
  for (const Case& c : cases) {
    std::vector<float> values;
    Run(my::IeValue(c.from, c.to, c.speed, Into(values), 0.0f));
    EXPECT_EQ(values.size(), c.values) << c.from << "->" << c.to << " at " << c.speed;
    EXPECT_EQ(values.back(), c.to);
    // With a single value, front and back are the same element, so the front is then the end value
    // and not the start.
    EXPECT_EQ(values.front(), c.values > 1 ? c.from : c.to);
  }
  std::vector<engine::Vector3> points;
  // The speed counts along the straight line: the distance is sqrt(9 + 16) = 5, so the move lasts
  // 1 s, which gives 64 frame values and the end.
  Run(my::IeValue(
      engine::Vector3(0, 0, 0), engine::Vector3(3, 4, 0), 5.0f, [&](engine::Vector3 p) { points.push_back(p); }, 0.0f));
  EXPECT_EQ(points.size(), 65u) << "5 units at 5 per second";
  EXPECT_EQ(points.back(), engine::Vector3(3, 4, 0));
}

TEST_F(TimedRoutines, TheCurveFormsPassTheProgressThroughTheCurveAndStartAfterAFrameCountedDelay) {
  std::vector<float> values;
  engine::AnimationCurve ramp = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  std::uint64_t start = engine::Time::frameCount();
  std::uint64_t firstFrame = 0;
  Run(my::IeValue(
      2.0f, 4.0f, 0.5f, ramp,
      [&](float v) {
        // The check must come before the push: the vector is empty only at the first value, and
        // that is the frame to keep.
        if (values.empty()) firstFrame = engine::Time::frameCount();
        values.push_back(v);
      },
      0.25f));
  EXPECT_EQ(firstFrame, start + 16) << "16 frame times reach 0.25 s; the tween starts at the step that finds them";
  EXPECT_EQ(values.front(), 2.0f) << "its own time starts at 0 after the delay";
  EXPECT_EQ(values.back(), 4.0f);
  // 0.5 s is 32 frames, and the end value makes 33. The delay adds none, as nothing is delivered
  // while it passes.
  EXPECT_EQ(values.size(), 33u);
}

TEST_F(TimedRoutines, TheDelayedValueTweenStartsOneFrameInAndAZeroTimeDeliversNothing) {
  std::vector<float> values;
  // This form adds the frame time before it delivers. The first value is (1/64) / 0.25 = 1/16 and
  // the sixteenth is the end, where IeValue would give 17 values for the same time.
  Run(tovan::TovanExtensions::IEDoValue(0.0f, 1.0f, 0.25f, Into(values), 0.0f));
  EXPECT_FLOAT_EQ(values.front(), 0.0625f) << "one frame delta in, never the start itself";
  EXPECT_EQ(values.back(), 1.0f);
  EXPECT_EQ(values.size(), 16u);

  values.clear();
  // Unlike IeValue, which still gives the end value once, this form stays silent for a zero time,
  // so a caller cannot count on the end arriving.
  Run(tovan::TovanExtensions::IEDoValue(0.0f, 1.0f, 0.0f, Into(values), 0.0f));
  EXPECT_TRUE(values.empty());

  Run(tovan::TovanExtensions::IEDoValue(0.0f, 8.0f, 0.25f, Into(values),
                                        engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 0.0f));
  EXPECT_EQ(values, std::vector<float>(16, 8.0f)) << "a curve that is 1 everywhere gives the end every time";
}

TEST_F(TimedRoutines, AddingOverTimeEndsExactlyTheAmountAboveTheStartAndKeepsOtherChanges) {
  rx::IntReactiveProperty counter{3};
  // 7 over 64 frames is about 0.11 a frame, less than the integer can show; the fractions must be
  // carried along for the counter to reach 3 + 7 = 10.
  Run(my::IEDoValue(counter, 7, 1.0f, 0.5f));
  EXPECT_EQ(counter.Value(), 10);

  rx::FloatReactiveProperty amount{1.0f};
  int frames = 0;
  engine::Coroutine handle = host->StartCoroutine(my::IEDoValue(amount, 2.0f, 0.5f, 0.0f));
  while (handle.IsRunning() && frames < 100) {
    // Another writer changes the property in the middle of the run. The routine must add its share
    // to the current value: writing start plus progress would wipe out the 100, and the end would
    // be 3 and not 1 + 2 + 100.
    if (frames == 10) amount.SetValue(amount.Value() + 100.0f);
    Step();
    ++frames;
  }
  EXPECT_NEAR(amount.Value(), 103.0f, 1e-4f);

  Run(my::IEDoValue(counter, 5, 0.0f, 0.0f));
  EXPECT_EQ(counter.Value(), 15) << "over no time the whole amount at once";
}

TEST_F(TimedRoutines, TheRealTimeWaitIgnoresTheTimeScale) {
  SetTimeScale(0.0f);
  // Game time stands still here, so the 32 frames can only come from unscaled time: 0.5 * 64.
  EXPECT_EQ(Run(tovan::TimedRoutineUtilities::WaitForRealTime(0.5f)), 32);
  EXPECT_EQ(Run(tovan::TimedRoutineUtilities::WaitForRealTime(0.0f)), 0) << "ends at its first step";
}

TEST_F(TimedRoutines, BoolWaitsAnswerAtOnceWhenTheValueIsThereAndOtherwiseWhenItComes) {
  rx::BoolReactiveProperty flag{true};
  int heard = 0;
  rx::CompositeDisposable subscriptions;
  // The flag is already true, so the answer comes inside Subscribe, with no frame in between.
  my::WaitTo(flag, true).Subscribe([&](bool) { ++heard; }).AddTo(subscriptions);
  EXPECT_EQ(heard, 1);
  my::WaitTo(flag, false).Subscribe([&](bool) { ++heard; }).AddTo(subscriptions);
  flag.SetValue(false);
  flag.SetValue(true);
  flag.SetValue(false);
  // Each wait answers once. The later change to true does not wake the first wait again, nor the
  // second false the second one; otherwise the count would reach 4.
  EXPECT_EQ(heard, 2);

  rx::BoolReactiveProperty a{false};
  rx::BoolReactiveProperty b{true};
  int ended = 0;
  // The list form ends only when every property has the value: b has it from the start, so a alone
  // holds it back.
  my::WaitTo({&a, &b}, true).Subscribe([](const rx::Unit&) {}, {}, [&] { ++ended; }).AddTo(subscriptions);
  RunFrames(3);
  EXPECT_EQ(ended, 0);
  a.SetValue(true);
  Step();
  EXPECT_EQ(ended, 1);
}

TEST_F(TimedRoutines, TheSingleYoYoGoesThereAndBackOnce) {
  std::vector<float> values;
  Run(tovan::TovanRoutine::IeLoopYoYo(1.0f, 5.0f, 0.0f, Into(values), 0.0f, 0.0f));
  // Without a duration each leg shrinks to its end points: start, far end, start, with the turning
  // point given once.
  EXPECT_EQ(values, (std::vector<float>{1.0f, 5.0f, 1.0f}));
  values.clear();
  Run(tovan::TovanRoutine::IeLoopYoYo(0.0f, 1.0f, 0.25f, Into(values), 0.0f, 0.5f));
  EXPECT_EQ(values.front(), 0.0f);
  EXPECT_EQ(values.back(), 0.0f);
  EXPECT_EQ(*std::max_element(values.begin(), values.end()), 1.0f);
}

TEST_F(TimedRoutines, TheEndlessYoYoSawsAndSwingsAndAZeroPeriodGivesNoNonsense) {
  std::vector<float> saw;
  std::vector<float> swing;
  // This routine has no end, so it is started by hand and stopped through its handle; Run would go
  // on to its limit.
  engine::Coroutine handle =
      host->StartCoroutine(tovan::TovanExtensions::IeDoValueLoopYoYo(0.0f, 1.0f, 0.5f, Into(saw), Into(swing)));
  RunFor(1.5f);
  handle.Stop();
  EXPECT_LT(*std::max_element(saw.begin(), saw.end()), 1.0f + 1e-6f);
  // A period of 0.5 s is 32 frames. Index 47 lies in the second period, where the saw climbs again
  // while the swing returns; index 10 lies in the first, where both climb together.
  EXPECT_NEAR(swing[47], 0.0f + (1.0f - saw[47]), 1e-6f) << "on its way back the swing mirrors the saw";
  EXPECT_NEAR(swing[10], saw[10], 1e-6f);

  swing.clear();
  handle = host->StartCoroutine(tovan::TovanExtensions::IeDoValueLoopYoYo(0.0f, 1.0f, 0.0f, Into(swing)));
  RunFrames(4);
  handle.Stop();
  // A progress divided by a zero period could become NaN, which equals neither 0 nor 1 and so
  // would fail here.
  for (float v : swing) EXPECT_TRUE(v == 0.0f || v == 1.0f) << v;
}

TEST_F(TimedRoutines, TimeProgressGivesZeroTheFractionsAndOne) {
  std::vector<float> values;
  Run(tovan::TovanExtensions::TimeTweenEnumerator(0.25f, 0.0f, Into(values), true));
  EXPECT_EQ(values.front(), 0.0f);
  EXPECT_FLOAT_EQ(values[1], 0.0625f) << "invoked at once, so not again after the delay";
  EXPECT_EQ(values.back(), 1.0f);
  values.clear();
  // Even with no duration and no immediate call, both ends are delivered, so a listener sees a
  // start and a finish.
  Run(tovan::TovanExtensions::TimeTweenEnumerator(0.0f, 0.0f, Into(values), false));
  EXPECT_EQ(values, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(TimedRoutines, ThePathMovesEachSegmentsTargetFromItsStartToItsEnd) {
  engine::Transform* target = engine::GameObject::Create("Target")->transform();
  int updates = 0;
  int finishes = 0;
  tovan::RxTweenEnumeratorData first;
  first.Target = target;
  first.From = {0.0f, 0.0f};
  first.To = {4.0f, 0.0f};
  first.Duration = 0.25f;
  first.Ease = tovan::EaseEnum::EaseInQuad;
  first.OnUpdate = [&] { ++updates; };
  first.OnFinish = [&] { ++finishes; };
  // The copy takes over the target and both callbacks, which capture the counters by reference, so
  // the two segments count into the same totals.
  tovan::RxTweenEnumeratorData second = first;
  second.From = {4.0f, 0.0f};
  second.To = {4.0f, 3.0f};
  second.UseSpeed = true;
  second.Speed = 0.0f;  // cannot arrive by speed: jumps to its end
  Run(tovan::TovanExtensions::RxTweenPath({first, second}));
  EXPECT_EQ(target->position(), engine::Vector3(4.0f, 3.0f, 0.0f));
  EXPECT_EQ(finishes, 2);
  // The first segment lasts 0.25 s, or 16 frames, and its end adds one update; the jump of the
  // second segment adds the last.
  EXPECT_EQ(updates, 16 + 1 + 1);
  EXPECT_EQ(tovan::Evaluate(tovan::EaseEnum::Spring, 1.0f), 1.0f);
  EXPECT_EQ(tovan::Evaluate(tovan::EaseEnum::Spring, 0.0f), 0.0f);
}

TEST_F(TimedRoutines, TheObservableFormsStopTheirRoutineWhenDisposed) {
  std::vector<float> values;
  rx::Disposable run = my::IoValue(0.0f, 1.0f, 1.0f, Into(values), 0.0f).Subscribe([](const rx::Unit&) {});
  RunFrames(3);
  run.Dispose();
  // The size is taken after Dispose, so whatever was delivered up to then is allowed and the ten
  // frames that follow must add nothing. Disposing does not deliver the end value either.
  std::size_t seen = values.size();
  RunFrames(10);
  EXPECT_EQ(values.size(), seen);
  EXPECT_LT(values.back(), 1.0f);
}

}  // namespace routinetest
