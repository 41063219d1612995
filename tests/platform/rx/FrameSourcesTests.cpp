// Frame sources: timers on each clock, intervals, per-frame ticks, the next frame, and throttling, all stepped by
// the test at 64 frames to the second.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/CallOnce.h"
#include "tests/platform/rx/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace rx {
namespace {

using engine::Time;

// Ties what a stream delivers to the frame it was delivered in. Watch subscribes and writes into a
// Trace, the test then steps the engine, and the recorded frames are compared with a table. Most
// periods are whole numbers of 1/64 s steps, so 0.25 s is exactly 16 frames and no rounding blurs
// the expected frame. Tests that leave `start` at 0 compare against the engine's own frame count.
class FrameSources : public testkit::EngineFixture {
 protected:
  /// Frames (counted from `start`) in which `stream` delivered, and whether it completed.
  struct Trace {
    std::vector<std::uint64_t> frames;
    std::vector<long> values;
    bool completed = false;
  };
  template <class T>
  Disposable Watch(const Observable<T>& stream, Trace& trace, std::uint64_t start = 0) {
    // The handlers keep a reference to the trace. A stream that may still deliver has to be
    // disposed before its trace goes out of scope.
    return stream.Subscribe(
        [&trace, start](const T& value) {
          trace.frames.push_back(Time::frameCount() - start);
          // Values are kept for streams of long, such as timers and intervals. For a stream of
          // Unit the vector stays empty and just the frames are recorded.
          if constexpr (std::is_same_v<T, long>) trace.values.push_back(value);
        },
        {}, [&trace] { trace.completed = true; });
  }
  /// Runs `call` from inside a behaviour's Update in the next frame.
  void DuringNextUpdate(std::function<void()> call) {
    testkit::CallOnce::Next(testkit::CallOnce::Phase::Update, std::move(call));
  }
};

TEST_F(FrameSources, TimerDueTimesByClock) {
  struct Case {
    const char* name;
    float due;
    TimerClock clock;
    float timeScale;
    std::vector<std::uint64_t> expectedFrames;
  };
  // At 64 frames to the second 0.25 s takes 16 frames. At half speed a frame adds 1/128 s of
  // scaled time, so the same delay takes 32.
  std::vector<Case> cases = {
      {"zero fires on the next frame", 0.0f, TimerClock::Scaled, 1.0f, {1}},
      {"negative fires on the next frame", -2.0f, TimerClock::Scaled, 1.0f, {1}},
      {"a quarter second", 0.25f, TimerClock::Scaled, 1.0f, {16}},
      {"a quarter second at half speed", 0.25f, TimerClock::Scaled, 0.5f, {32}},
      {"scaled stands still at time scale 0", 0.25f, TimerClock::Scaled, 0.0f, {}},
      {"unscaled fires on time at time scale 0", 0.25f, TimerClock::Unscaled, 0.0f, {16}},
      {"real time fires on time at time scale 0", 0.25f, TimerClock::Realtime, 0.0f, {16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTimeScale(c.timeScale);
    Trace trace;
    std::uint64_t start = Time::frameCount();
    Disposable timer = Watch(Timer(c.due, c.clock), trace, start);
    EXPECT_TRUE(trace.frames.empty());  // never inside the call
    // Forty frames reach past the slowest timer that fires, the one due in frame 32.
    RunFrames(40);
    EXPECT_EQ(trace.frames, c.expectedFrames);
    // A timer sends the single value 0 and then completes; one that stands still does neither.
    EXPECT_EQ(trace.values, (c.expectedFrames.empty() ? std::vector<long>{} : std::vector<long>{0}));
    EXPECT_EQ(trace.completed, !c.expectedFrames.empty());
    // With a time scale of 0 the scaled timer is still pending. Left alive, it could fire in a
    // later case and write into a trace that is gone.
    timer.Dispose();
  }
}

TEST_F(FrameSources, TimerSubscribedDuringAFrameFiresInTheNextOne) {
  Trace trace;
  Disposable timer;
  DuringNextUpdate([&] {
    // Subscribed in the Update of frame 1 with no delay, the timer still waits for frame 2 instead
    // of firing later in the same frame.
    timer = Watch(Timer(0.0f), trace);
    EXPECT_TRUE(trace.frames.empty());
  });
  RunFrames(3);
  EXPECT_EQ(trace.frames, (std::vector<std::uint64_t>{2}));
}

TEST_F(FrameSources, DisposingATimerFirstCancelsIt) {
  Trace trace;
  // 0.1 s is 6.4 frames, so the dispose after three frames comes well before the timer is due.
  Disposable timer = Watch(Timer(0.1f), trace);
  RunFrames(3);
  timer.Dispose();
  RunFor(1.0f);
  EXPECT_TRUE(trace.frames.empty());
  EXPECT_FALSE(trace.completed);
  // The timer must also leave the world's queue, not merely lose its observer.
  EXPECT_EQ(world().timers().PendingCount(), 0u);
}

TEST_F(FrameSources, IntervalCountsUntilDisposed) {
  Trace trace;
  Disposable ticks = Watch(Interval(0.25f), trace);
  RunFor(1.0f);
  // The first value comes after one full period, not at subscription, so one second holds four
  // ticks, the last of them in frame 64.
  EXPECT_EQ(trace.values, (std::vector<long>{0, 1, 2, 3}));
  EXPECT_EQ(trace.frames, (std::vector<std::uint64_t>{16, 32, 48, 64}));
  ticks.Dispose();
  RunFor(1.0f);
  EXPECT_EQ(trace.values.size(), 4u);
  EXPECT_FALSE(trace.completed);
}

TEST_F(FrameSources, UnscaledIntervalRunsWhileTheGameIsPaused) {
  SetTimeScale(0.0f);
  Trace scaled;
  Trace unscaled;
  Disposable a = Watch(Interval(0.5f), scaled);
  Disposable b = Watch(Interval(0.5f, TimerClock::Unscaled), unscaled);
  RunFor(1.0f);
  EXPECT_TRUE(scaled.values.empty());
  // One second of unscaled time holds the ticks at 0.5 s and 1.0 s; the second falls in the very
  // last frame of the run.
  EXPECT_EQ(unscaled.values, (std::vector<long>{0, 1}));
}

TEST_F(FrameSources, IntervalWithoutAPeriodIsRefused) {
  Trace trace;
  // A period of 0 gives neither a tick per frame nor an endless loop: the stream stays silent and
  // one problem is logged.
  Disposable ticks = Watch(Interval(0.0f), trace);
  RunFrames(5);
  EXPECT_TRUE(trace.frames.empty());
  EXPECT_EQ(log().Problems(),
            (std::vector<std::string>{"RX: Interval needs a period above 0 s, got 0.000000; use EveryUpdate for one "
                                      "tick per frame"}));
}

TEST_F(FrameSources, EveryUpdateTicksFromTheLightWeightRunnersNextPass) {
  struct Case {
    const char* name;
    bool duringUpdate;
    std::uint64_t expectedSubscribedIn;  // frames counted from the case's start
  };
  // Between frames the next pass is the next frame's; inside an Update it is the same frame's, which follows.
  for (const Case& c : {Case{"between frames", false, 0}, Case{"inside an Update", true, 1}}) {
    SCOPED_TRACE(c.name);
    RunFrames(2);
    std::uint64_t start = Time::frameCount();
    std::uint64_t subscribedIn = 0;
    Trace trace;
    Disposable ticks;
    // Captures the case's locals by reference, which works because the call runs at the latest in
    // the first of the three frames below.
    auto subscribe = [&] {
      subscribedIn = Time::frameCount() - start;
      ticks = Watch(EveryUpdate(), trace, start);
      EXPECT_TRUE(trace.frames.empty());
    };
    if (c.duringUpdate) {
      DuringNextUpdate(subscribe);
    } else {
      subscribe();
    }
    RunFrames(3);
    EXPECT_EQ(subscribedIn, c.expectedSubscribedIn);
    // Both cases tick in the same frames although one subscribed a frame later: inside the Update
    // of frame 1 the runner's pass for that frame is still to come.
    EXPECT_EQ(trace.frames, (std::vector<std::uint64_t>{1, 2, 3}));
    std::vector<long> sent;  // the frame count itself, as the frame it was sent in
    // If the case starts at frame 2, the ticks in frames 1, 2 and 3 after it carry the values 3, 4
    // and 5.
    for (auto frame : trace.frames) sent.push_back(static_cast<long>(start + frame));
    EXPECT_EQ(trace.values, sent);
    ticks.Dispose();
    RunFrames(2);
    EXPECT_EQ(trace.frames.size(), 3u);
  }
}

// Differs from EveryUpdate when subscribed inside an Update: the runner's pass still follows in
// that frame, but the value has to wait for the frame after, so it arrives in frame 2 and not 1.
TEST_F(FrameSources, NextFrameFiresInTheFrameAfterTheOneItWasSubscribedIn) {
  struct Case {
    const char* name;
    bool duringUpdate;
    float timeScale;
    std::vector<std::uint64_t> expectedFrames;
  };
  std::vector<Case> cases = {
      {"between frames", false, 1.0f, {1}},
      {"inside an Update: not that same frame", true, 1.0f, {2}},
      {"whatever the time scale", false, 0.0f, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTimeScale(c.timeScale);
    std::uint64_t start = Time::frameCount();
    Trace trace;
    Disposable next;
    if (c.duringUpdate) {
      DuringNextUpdate([&] { next = Watch(NextFrame(), trace, start); });
    } else {
      next = Watch(NextFrame(), trace, start);
      EXPECT_TRUE(trace.frames.empty());
    }
    // Four frames let every case deliver and complete, so no subscription is left holding this
    // round's trace.
    RunFrames(4);
    EXPECT_EQ(trace.frames, c.expectedFrames);
    EXPECT_TRUE(trace.completed);
  }
}

TEST_F(FrameSources, DisposedNextFrameStaysSilent) {
  Trace trace;
  Disposable next = Watch(NextFrame(), trace);
  next.Dispose();
  RunFrames(3);
  EXPECT_TRUE(trace.frames.empty());
  // The stream runs as a routine on the light-weight runner, and that routine has to be gone as
  // well.
  EXPECT_EQ(world().microRoutines().Count(), 0u);
}

// Each value replaces the pending one and starts the quarter second again. The value 1 would be
// due in frame 16 and 2 in frame 24, but 2 comes in frame 8 and 3 in frame 16, so neither gets out
// and 3 follows in frame 32.
TEST_F(FrameSources, ThrottleLetsTheLastValueOutAfterAQuietSpell) {
  Subject<int> presses;
  std::vector<std::pair<std::uint64_t, int>> out;
  bool completed = false;
  Disposable throttled = presses.AsObservable().Throttle(0.25f).Subscribe(
      [&](int v) { out.emplace_back(Time::frameCount(), v); }, {}, [&] { completed = true; });
  presses.OnNext(1);
  RunFrames(8);
  presses.OnNext(2);  // frame 8: restarts the quiet spell
  RunFrames(8);
  presses.OnNext(3);  // frame 16
  RunFrames(20);      // 3 comes out at frame 16 + 16
  EXPECT_EQ(out, (std::vector<std::pair<std::uint64_t, int>>{{32, 3}}));

  SetTimeScale(0.0f);
  presses.OnNext(4);
  RunFor(1.0f);  // scaled time stands still
  EXPECT_EQ(out.size(), 1u);
  presses.OnCompleted();  // the pending value goes out with the completion
  EXPECT_EQ(out.back().second, 4);
  EXPECT_TRUE(completed);
  // Handing over the pending value must also cancel its timer, or 4 could come out a second time.
  EXPECT_EQ(world().timers().PendingCount(), 0u);
}

// A plain test without the engine fixture, so no World exists. Building the streams must still
// work; the failure arrives through the error channel once something subscribes.
TEST(FrameSourcesWithoutAWorld, SubscribersFail) {
  struct Case {
    const char* name;
    Observable<Unit> stream;
  };
  // AsUnitObservable brings streams of different value types into one table.
  std::vector<Case> cases = {
      {"Timer", Timer(1.0f).AsUnitObservable()},
      {"Interval", Interval(1.0f).AsUnitObservable()},
      {"EveryUpdate", EveryUpdate().AsUnitObservable()},
      {"NextFrame", NextFrame()},
      {"FromCoroutine", FromCoroutine([]() -> engine::Routine { co_return; })},
      {"FromMicroCoroutine", FromMicroCoroutine([]() -> engine::Routine { co_return; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Recorder<Unit> seen(c.stream);
    EXPECT_EQ(seen.Error(), "no World exists: create an engine::World first");
  }
}

}  // namespace
}  // namespace rx
