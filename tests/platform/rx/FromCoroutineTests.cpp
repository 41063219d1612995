// Routines as observables and observables awaited by routines: first steps, stopping, errors, and a routine that
// disposes the group holding its own subscription.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/rx/CompletionWait.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/CallOnce.h"
#include "tests/platform/rx/Recorder.h"
#include "tests/support/EngineFixture.h"

namespace rx {
namespace {

using engine::Routine;
using engine::Time;

// Adds nothing to its base; the tests need a concrete component that routines can be started on.
class CoroutineHost : public engine::Behaviour {};

// The host, the marks and Mark are public because the routines below are free functions that reach
// them through a pointer to the fixture.
class RxRoutines : public testkit::EngineFixture {
 public:
  CoroutineHost* host = nullptr;
  /// Frame (and whether past the end of it) at which each mark was reached.
  std::vector<std::pair<std::uint64_t, bool>> marks;
  // Records the phase along with the frame, since two steps in the same frame may lie on either
  // side of its end.
  void Mark() { marks.emplace_back(Time::frameCount(), world().PastEndOfFrame()); }
  std::vector<std::uint64_t> MarkFrames() const {
    std::vector<std::uint64_t> frames;
    for (auto& mark : marks) frames.push_back(mark.first);
    return frames;
  }

 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    host = engine::GameObject::Create("host")->AddComponent<CoroutineHost>();
  }
};

// The routines take what they need as parameters, which the coroutine frame copies. A lambda's
// captures would live in the closure object and dangle if that went away while the routine is
// suspended.
Routine MarkTwiceAFrameApart(RxRoutines* t) {
  t->Mark();
  co_await engine::NextFrame{};
  t->Mark();
}

// Has no end of its own, so any frame without a mark shows that something else stopped it.
Routine MarkEveryFrame(RxRoutines* t) {
  for (;;) {
    t->Mark();
    co_await engine::NextFrame{};
  }
}

TEST_F(RxRoutines, FromCoroutineStepsInsideSubscribeAndEmitsWhenTheRoutineEnds) {
  int made = 0;
  // The factory runs once per subscription, and `made` counts those runs.
  auto stream = FromCoroutine([this, &made] {
    ++made;
    return MarkTwiceAFrameApart(this);
  });
  testkit::Recorder<Unit> seen(stream);
  // The first mark is already there with no frame stepped: the routine ran up to its first
  // co_await while the recorder was subscribing.
  EXPECT_EQ(MarkFrames(), (std::vector<std::uint64_t>{0}));
  EXPECT_TRUE(seen.Values().empty());
  Step();
  EXPECT_EQ(MarkFrames(), (std::vector<std::uint64_t>{0, 1}));
  // The single value and the completion come in the same step in which the routine returns.
  EXPECT_EQ(seen.Values().size(), 1u);
  EXPECT_TRUE(seen.Completed());

  testkit::Recorder<Unit> again(stream);  // a fresh routine per subscription
  EXPECT_EQ(made, 2);
}

TEST_F(RxRoutines, DisposingStopsTheRoutine) {
  struct Case {
    const char* name;
    std::function<Observable<Unit>(std::function<Routine()>)> make;
    std::vector<std::uint64_t> expectedMarks;
  };
  // The lists differ by the first step: FromCoroutine takes it inside the subscription, in frame
  // 0, while the light-weight runner takes it at its next pass, in frame 1.
  std::vector<Case> cases = {
      {"FromCoroutine", FromCoroutine, {0, 1, 2}},
      {"FromMicroCoroutine", FromMicroCoroutine, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    marks.clear();
    std::uint64_t start = Time::frameCount();
    testkit::Recorder<Unit> seen(c.make([this] { return MarkEveryFrame(this); }));
    RunFrames(2);
    seen.Subscription().Dispose();
    RunFrames(3);
    std::vector<std::uint64_t> relative;
    for (auto frame : MarkFrames()) relative.push_back(frame - start);
    EXPECT_EQ(relative, c.expectedMarks);
    EXPECT_FALSE(seen.Completed());
    // A stopped routine must leave its runner too, and the sum covers whichever of the two ran it.
    EXPECT_EQ(world().routines().Count() + world().microRoutines().Count(), 0u);
  }
}

TEST_F(RxRoutines, AnOwnedRoutineStepsAtOnceAndEndsWithItsOwnerOrItsHandle) {
  struct Case {
    const char* name;
    std::function<void(RxRoutines*, const Disposable&)> end;
    std::vector<std::uint64_t> expectedMarks;
  };
  std::vector<Case> cases = {
      {"left running", [](RxRoutines*, const Disposable&) {}, {0, 1, 2, 3, 4}},
      {"disposed", [](RxRoutines*, const Disposable& handle) { handle.Dispose(); }, {0, 1, 2}},
      {"owner deactivated",
       [](RxRoutines* t, const Disposable&) { t->host->gameObject()->SetActive(false); },
       {0, 1, 2}},
      {"owner destroyed",
       [](RxRoutines* t, const Disposable&) { engine::Object::DestroyImmediate(t->host); },
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    marks.clear();
    // Each case gets its own owner because two of them leave theirs deactivated or destroyed.
    host = engine::GameObject::Create("owner")->AddComponent<CoroutineHost>();
    const std::uint64_t start = Time::frameCount();
    Disposable handle = StartOwnedRoutine(*host, MarkEveryFrame(this));
    EXPECT_EQ(marks.size(), 1u) << "the first step runs inside the call";
    RunFrames(2);
    // Runs between frames, after the marks in frames 0, 1 and 2. The two frames that follow add 3
    // and 4 only if the routine is still alive.
    c.end(this, handle);
    RunFrames(2);
    std::vector<std::uint64_t> relative;
    for (auto frame : MarkFrames()) relative.push_back(frame - start);
    EXPECT_EQ(relative, c.expectedMarks);
    // Ends the case that was left running. For the others it checks that disposing a handle whose
    // routine is already gone does no harm.
    handle.Dispose();
    RunFrames(1);
    EXPECT_EQ(world().routines().Count(), 0u);
  }
}

TEST_F(RxRoutines, AnOwnedRoutineOfAnInactiveOwnerNeverStarts) {
  host->gameObject()->SetActive(false);
  Disposable handle = StartOwnedRoutine(*host, MarkEveryFrame(this));
  RunFrames(2);
  EXPECT_TRUE(marks.empty());
  // The refusal shows in the handle, which comes back already disposed, so a caller needn't wait
  // for a first step that never comes.
  EXPECT_TRUE(handle.IsDisposed());
  EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(RxRoutines, FromMicroCoroutineTakesItsFirstStepAtTheNextPass) {
  testkit::Recorder<Unit> seen(FromMicroCoroutine([this] { return MarkTwiceAFrameApart(this); }));
  EXPECT_TRUE(marks.empty());
  Step();
  EXPECT_EQ(MarkFrames(), (std::vector<std::uint64_t>{1}));
  Step();
  EXPECT_EQ(MarkFrames(), (std::vector<std::uint64_t>{1, 2}));
  EXPECT_TRUE(seen.Completed());
}

// The waits are chosen to last far longer than the test if they were honoured: five seconds at
// time scale 0 would never pass, and the WaitUntil condition is never true.
Routine MarkAfterEachKindOfWait(RxRoutines* t) {
  t->Mark();
  co_await engine::WaitForSeconds{5.0f};
  t->Mark();
  co_await engine::WaitForSecondsRealtime{5.0f};
  t->Mark();
  co_await engine::WaitForEndOfFrame{};
  t->Mark();
  // The nested routine takes its first step at once, which is why frame 4 appears twice: once for
  // the mark above and once for the child's first mark. Its second mark is in frame 5.
  co_await MarkTwiceAFrameApart(t);
  // The runner doesn't hold the routine until the condition is met but resumes it one frame later,
  // in frame 6.
  co_await engine::WaitUntil{[] { return false; }};
  t->Mark();
}

TEST_F(RxRoutines, OnTheLightWeightRunnerEveryWaitLastsOneFrameAlsoAtTimeScaleZero) {
  SetTimeScale(0.0f);
  testkit::Recorder<Unit> seen(FromMicroCoroutine([this] { return MarkAfterEachKindOfWait(this); }));
  RunFrames(10);
  // Seconds, real seconds and the end of the frame: a frame each; a nested routine runs under the same rule.
  EXPECT_EQ(MarkFrames(), (std::vector<std::uint64_t>{1, 2, 3, 4, 4, 5, 6}));
  for (const auto& mark : marks) EXPECT_FALSE(mark.second) << "every step at the routine pass";
  EXPECT_TRUE(seen.Completed());
}

Routine Failing(RxRoutines* t, bool inFirstStep) {
  t->Mark();
  // The co_await makes this function a coroutine even when the branch isn't taken, so the
  // exception leaves the routine's first step and not the call that creates it.
  if (!inFirstStep) co_await engine::WaitForSeconds{0.1f};
  throw std::out_of_range("level 12 has no board");
}

// The exception passes through two routines: out of the child into this co_await, and from here,
// uncaught, to whoever runs the parent.
Routine AwaitingFailingChild(RxRoutines* t) {
  co_await engine::NextFrame{};
  co_await Failing(t, false);
}

TEST_F(RxRoutines, AnExceptionInTheRoutineReachesOnErrorAndIsNotLogged) {
  struct Case {
    const char* name;
    std::function<Routine(RxRoutines*)> make;
  };
  std::vector<Case> cases = {
      {"in the first step", [](RxRoutines* t) { return Failing(t, true); }},
      {"in a later step", [](RxRoutines* t) { return Failing(t, false); }},
      {"in an awaited routine", [](RxRoutines* t) { return AwaitingFailingChild(t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::Recorder<Unit> seen(FromCoroutine([this, &c] { return c.make(this); }));
    // Half a second is 32 frames, enough for the slowest case: one frame of waiting and then 0.1
    // s, or 6.4 frames, in the child.
    RunFor(0.5f);
    EXPECT_EQ(seen.Error(), "level 12 has no board");
    EXPECT_TRUE(seen.Values().empty());
    // An error handed to an observer has been dealt with; logging it as well would report it
    // twice.
    EXPECT_TRUE(log().Problems().empty());
  }
}

/// Marks after each kind of wait, so that frames and phases can be compared between two ways of running it.
Routine EveryWait(RxRoutines* t) {
  std::uint64_t begin = Time::frameCount();
  t->Mark();
  co_await engine::WaitForEndOfFrame{};
  t->Mark();
  co_await engine::NextFrame{};
  t->Mark();
  co_await engine::WaitForEndOfFrame{};
  t->Mark();
  // 0.05 s is 3.2 frames, so the wait ends within a frame and not exactly on its border.
  co_await engine::WaitForSeconds{0.05f};
  t->Mark();
  co_await MarkTwiceAFrameApart(t);
  // Counted from the routine's own start, so the condition means the same whatever frame the
  // routine was launched in.
  co_await engine::WaitUntil{[begin] { return Time::frameCount() >= begin + 9; }};
  t->Mark();
}

// Started between frames, it makes its call in the next frame, once that frame is past its end.
// That is the one launch point that CallOnce isn't used for here.
Routine AtTheEndOfTheNextFrame(std::function<void()> call) {
  co_await engine::NextFrame{};
  co_await engine::WaitForEndOfFrame{};
  call();
}

// Runs the same routine twice for each launch point, once with StartCoroutine and once through
// FromCoroutine, and requires equal marks. No frames are written down as expected: StartCoroutine
// sets the standard.
TEST_F(RxRoutines, WaitsEndInTheSameFramesAndPhasesAsWithStartCoroutine) {
  using testkit::CallOnce;
  struct Case {
    const char* name;
    std::function<void(RxRoutines*, std::function<void()>)> launch;
  };
  std::vector<Case> cases = {
      {"between frames", [](RxRoutines*, std::function<void()> start) { start(); }},
      {"inside an Update", [](RxRoutines*, auto start) { CallOnce::Next(CallOnce::Phase::Update, start); }},
      {"inside a LateUpdate", [](RxRoutines*, auto start) { CallOnce::Next(CallOnce::Phase::LateUpdate, start); }},
      {"at the end of a frame",
       [](RxRoutines* t, auto start) { t->host->StartCoroutine(AtTheEndOfTheNextFrame(start)); }},
  };
  /// (frame from the launch, past the end of frame) of each mark.
  auto runMarks = [this](const Case& c, std::function<void()> start) {
    RunFrames(1);  // both runs start from the same state between frames
    marks.clear();
    std::uint64_t launched = Time::frameCount();
    c.launch(this, std::move(start));
    // The launch comes at most one frame in, and the last wait ends about nine frames after that,
    // so 14 frames see the routine out.
    RunFrames(14);
    auto relative = marks;
    // The second run starts at a higher frame count, so the marks can be compared only relative to
    // each launch.
    for (auto& mark : relative) mark.first -= launched;
    return relative;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto direct = runMarks(c, [this] { host->StartCoroutine(EveryWait(this)); });
    Disposable subscription;
    auto observed = runMarks(c, [this, &subscription] {
      subscription = FromCoroutine([this] { return EveryWait(this); }).Subscribe([](Unit) {});
    });
    // EveryWait makes six marks and its child two. Without this check, two runs that both stopped
    // early would count as equal.
    EXPECT_EQ(direct.size(), 8u);
    EXPECT_EQ(observed, direct);
  }
}

TEST_F(RxRoutines, AwaitedObservableResumesTheRoutineAfterItCompletes) {
  struct Case {
    const char* name;
    Observable<Unit> awaited;
    std::vector<std::uint64_t> expectedMarks;
  };
  std::vector<Case> cases = {
      // The timer fires in frame 16's timer phase, after the routines: the routine goes on in frame 17.
      {"a quarter-second timer", Timer(0.25f).AsUnitObservable(), {0, 17}},
      {"completed already: no wait at all", Return(Unit{}), {0, 0}},
      {"a value without completion is no end", Never<Unit>().Concat(Return(Unit{})), {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunFrames(1);
    marks.clear();
    std::uint64_t start = Time::frameCount();
    // The lambda captures nothing and takes its stream as a parameter, because the closure is a
    // temporary that is gone before the routine resumes.
    host->StartCoroutine([](RxRoutines* t, Observable<Unit> awaited) -> Routine {
      t->Mark();
      co_await WaitForCompletion(awaited);
      t->Mark();
    }(this, c.awaited));
    // 32 frames, well past the resumption in frame 17.
    RunFor(0.5f);
    std::vector<std::uint64_t> relative;
    for (auto frame : MarkFrames()) relative.push_back(frame - start);
    EXPECT_EQ(relative, c.expectedMarks);
    // In the last case Concat never gets past Never, so the routine is still suspended and has to
    // be stopped here.
    host->StopAllCoroutines();
  }
}

TEST_F(RxRoutines, AwaitedErrorIsRethrownInTheRoutine) {
  Subject<int> failed;
  // The subject has failed before anything listens, so the await must still learn of the error
  // when it subscribes.
  failed.OnError(std::make_exception_ptr(std::runtime_error("download failed")));
  std::string caught;
  host->StartCoroutine([](Observable<int> awaited, std::string* caught) -> Routine {
    try {
      co_await WaitForCompletion(awaited);
    } catch (const std::runtime_error& error) {
      *caught = error.what();
    }
  }(failed.AsObservable(), &caught));
  // No frame has been stepped: the error was thrown at the co_await inside StartCoroutine itself.
  EXPECT_EQ(caught, "download failed");

  // Failing later, it ends the routine: FromCoroutine passes it on, a plain routine has it logged.
  Subject<int> later;
  testkit::Recorder<Unit> seen(FromCoroutine([stream = later.AsObservable()] {
    return [](Observable<int> awaited) -> Routine { co_await WaitForCompletion(awaited); }(stream);
  }));
  host->StartCoroutine(
      [](Observable<int> awaited) -> Routine { co_await WaitForCompletion(awaited); }(later.AsObservable()));
  // Both routines are suspended on the same subject by now, so a single OnError reaches them both.
  Step();
  later.OnError(std::make_exception_ptr(std::runtime_error("connection lost")));
  // The error doesn't resume the routines by itself; the test gives them a step to run on and
  // rethrow it.
  Step();
  EXPECT_EQ(seen.Error(), "connection lost");
  // One entry for two failed routines: the one behind FromCoroutine gave its error to the
  // recorder.
  EXPECT_EQ(log().Problems(), (std::vector<std::string>{"std.runtime_error: connection lost"}));

  // Failing after the routine suspended, the error still arrives at the co_await, where the routine can catch it.
  Subject<int> retried;
  std::string caughtLater;
  host->StartCoroutine([](Observable<int> awaited, std::string* caught) -> Routine {
    try {
      co_await WaitForCompletion(awaited);
    } catch (const std::runtime_error& error) {
      *caught = error.what();
    }
  }(retried.AsObservable(), &caughtLater));
  Step();
  retried.OnError(std::make_exception_ptr(std::runtime_error("timed out")));
  Step();
  EXPECT_EQ(caughtLater, "timed out");
  // Still the entry from the step before, since an error caught inside the routine adds none.
  EXPECT_EQ(log().Problems().size(), 1u);
}

TEST_F(RxRoutines, RoutineGoneFirstDisposesTheAwaitedSubscription) {
  Subject<int> pending;
  engine::Coroutine routine = host->StartCoroutine(
      [](Observable<int> awaited) -> Routine { co_await WaitForCompletion(awaited); }(pending.AsObservable()));
  // The await subscribed during the first step, inside StartCoroutine.
  EXPECT_TRUE(pending.HasObservers());
  routine.Stop();
  // The subscription belongs to the suspended wait, and the check comes after a step so that the
  // stopped routine has had a frame to be cleared away.
  Step();
  EXPECT_FALSE(pending.HasObservers());
}

Routine DisposeOwnGroup(RxRoutines* t, CompositeDisposable* group) {
  // FromCoroutine takes the first step inside Subscribe, before the handle has been added to the
  // group. Without this wait the routine would dispose a group that doesn't hold it yet.
  co_await engine::NextFrame{};
  group->Dispose();
  t->Mark();  // the rest of this step still runs
  // Disposal can't cut a running step short; it takes effect here, at the next suspension, so the
  // mark below is never made.
  co_await engine::NextFrame{};
  t->Mark();
}

TEST_F(RxRoutines, RoutineDisposingTheGroupThatHoldsItsOwnSubscription) {
  struct Case {
    const char* name;
    std::function<Observable<Unit>(std::function<Routine()>)> make;
  };
  for (const Case& c : {Case{"FromCoroutine", FromCoroutine}, Case{"FromMicroCoroutine", FromMicroCoroutine}}) {
    SCOPED_TRACE(c.name);
    marks.clear();
    auto group = std::make_unique<CompositeDisposable>();
    bool completed = false;
    std::uint64_t start = Time::frameCount();
    group->Add(c.make([this, &group] {
                  return DisposeOwnGroup(this, group.get());
                }).Subscribe([](Unit) {}, {}, [&completed] { completed = true; }));
    // A second member behind the routine's own gives the group something left to dispose after it
    // has stopped the routine that is calling it.
    group->Add(Subject<int>().AsObservable().Subscribe([](int) {}));
    RunFrames(4);
    ASSERT_EQ(marks.size(), 1u);
    // FromCoroutine marks in frame 1. The light-weight runner starts in frame 1 and so marks in
    // frame 2.
    EXPECT_LE(marks[0].first - start, 2u);
    // Being disposed isn't the same as finishing: the observer hears no completion.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(group->IsDisposed());
    group.reset();
    RunFrames(1);
    EXPECT_EQ(world().routines().Count() + world().microRoutines().Count(), 0u);
  }
}

}  // namespace
}  // namespace rx
