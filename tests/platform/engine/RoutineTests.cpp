// Routines: every wait kind, their clocks, nesting, and stopping (also from inside the routine's own step).
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Drives coroutine routines frame by frame and compares the frame numbers they record with the
// expected ones. Each test starts routine bodies on behaviours, or on the world's micro runner,
// lets frames pass with Step, RunFrames or RunFor, then checks the marks, the log and the number
// of routines left. A body runs up to its first wait when it is started on a behaviour, and
// afterwards moves on as frames run. The bodies capture nothing and take the fixture or other
// state as parameters, and the later tests stop, destroy or start routines while others are under
// way.
class RoutineHost : public Behaviour {};

class Routines : public testkit::EngineFixture {
 public:
  // gtest builds a new fixture object for each test, so every test starts with no marks and a host
  // of its own.
  void SetUp() override {
    EngineFixture::SetUp();
    host = GameObject::Create("host")->AddComponent<RoutineHost>();
  }
  /// Frame number (counted from this test's start) at which each mark was reached.
  std::vector<std::uint64_t> marks;
  void Mark() { marks.push_back(Time::frameCount()); }
  RoutineHost* host = nullptr;
};

TEST_F(Routines, FirstStepRunsInsideStartCoroutineAndNextFrameResumesOneFrameLater) {
  // The fixture comes in as an argument, not a capture. Parameters are copied into the coroutine
  // frame, while a capture would live in the temporary lambda, which is gone once this statement
  // ends and before the body resumes.
  host->StartCoroutine([](Routines* t) -> Routine {
    t->Mark();
    co_await NextFrame{};
    t->Mark();
    co_await NextFrame{};
    t->Mark();
  }(this));
  // No frame has run yet, so a mark at 0 shows that the first step ran within the call itself.
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{0}));
  RunFrames(3);
  // Frames 1 and 2 each resume one wait; the third frame finds nothing left to run and adds no
  // mark.
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{0, 1, 2}));
}

TEST_F(Routines, WaitKindsTable) {
  struct Case {
    const char* name;
    std::function<Routine(Routines*)> make;
    float timeScale;
    std::uint64_t expectedFrame;  // frame of the mark after the wait
  };
  // 64 frames are one second.
  std::vector<Case> cases = {
      {"zero seconds lasts one frame",
       [](Routines* t) -> Routine {
         // A wait of no length still suspends, so the mark lands on frame 1 and not on frame 0.
         co_await WaitForSeconds{0.0f};
         t->Mark();
       },
       1.0f, 1},
      {"half a second",
       [](Routines* t) -> Routine {
         co_await WaitForSeconds{0.5f};
         t->Mark();
       },
       1.0f, 32},
      {"scaled wait at half speed",
       [](Routines* t) -> Routine {
         // At scale 0.5 a frame adds 1/128 s of scaled time, so half a second takes 0.5 * 128 = 64
         // frames.
         co_await WaitForSeconds{0.5f};
         t->Mark();
       },
       0.5f, 64},
      {"real-time wait ignores the time scale",
       [](Routines* t) -> Routine {
         // Scaled time stands still at scale 0, yet 0.5 s of real time is still 0.5 * 64 = 32
         // frames.
         co_await WaitForSecondsRealtime{0.5f};
         t->Mark();
       },
       0.0f, 32},
      {"end of frame resumes in the same frame",
       [](Routines* t) -> Routine {
         // This wait brings the routine to frame 1. The end-of-frame wait then finishes inside
         // that frame; a wait that cost a frame of its own would mark 2.
         co_await NextFrame{};
         co_await WaitForEndOfFrame{};
         t->Mark();
       },
       1.0f, 1},
  };
  // The cases share one host and one running frame counter, so each clears the marks and measures
  // from its own start frame.
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    marks.clear();
    SetTimeScale(c.timeScale);
    std::uint64_t start = Time::frameCount();
    host->StartCoroutine(c.make(this));
    // This must exceed the longest wait, 64 frames, or a routine still waiting would put its mark
    // into the next case.
    RunFrames(80);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0] - start, c.expectedFrame);
  }
}

TEST_F(Routines, ScaledWaitStandsStillAtTimeScaleZero) {
  SetTimeScale(0.0f);
  host->StartCoroutine([](Routines* t) -> Routine {
    co_await WaitForSeconds{0.1f};
    t->Mark();
  }(this));
  // Five seconds of frames add nothing to scaled time, so the whole 0.1 s is still to be waited
  // when the scale returns to 1.
  RunFor(5.0f);
  EXPECT_TRUE(marks.empty());
  SetTimeScale(1.0f);
  RunFor(0.2f);
  EXPECT_EQ(marks.size(), 1u);
}

TEST_F(Routines, WaitUntilAndWaitWhile) {
  bool open = false;
  // The gate is passed by address so that the test can change it between frames; the local
  // outlives the routine, which ends at frame 7.
  host->StartCoroutine([](Routines* t, bool* gate) -> Routine {
    co_await WaitUntil{[gate] { return *gate; }};
    t->Mark();
    co_await WaitWhile{[gate] { return *gate; }};
    t->Mark();
  }(this, &open));
  RunFrames(3);
  EXPECT_TRUE(marks.empty());
  open = true;
  Step();
  // Three frames found the gate shut; the fourth is the first to test it open. The routine goes
  // straight on to the second wait, whose condition now holds it.
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{4}));
  RunFrames(2);
  open = false;
  Step();
  // Frames 5 and 6 pass with the gate open, and frame 7 is the first to find it shut.
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{4, 7}));
}

TEST_F(Routines, AwaitingAChildRunsItToItsEnd) {
  auto child = [](Routines* t) -> Routine {
    t->Mark();
    co_await NextFrame{};
    t->Mark();
  };
  host->StartCoroutine([](Routines* t, auto makeChild) -> Routine {
    // The child's first step runs at once, as part of the parent's own first step. The parent goes
    // on in the very frame in which the child ends, which gives 0 and 1 from the child and another
    // 1 from the parent.
    co_await makeChild(t);
    t->Mark();
  }(this, child));
  RunFrames(2);
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{0, 1, 1}));
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
  host->StartCoroutine([](Routines* t) -> Routine {
    co_await NextFrame{};
    // The exception leaves the body in the middle of frame 1, so the mark below is out of reach
    // and would show up only if the routine somehow went on.
    throw std::out_of_range("no such level");
    t->Mark();
  }(this));
  RunFrames(3);
  EXPECT_TRUE(marks.empty());
  // The log entry joins the exception's type, written with a dot, and its message; the frames
  // after it run on as usual.
  EXPECT_EQ(log().Messages(LogType::Exception), (std::vector<std::string>{"std.out_of_range: no such level"}));
  EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(Routines, DeactivationStopsRoutinesButDisablingTheBehaviourDoesNot) {
  host->StartCoroutine([](Routines* t) -> Routine {
    // The loop has no end of its own, so only a stop from outside can bring the count to zero.
    for (;;) {
      co_await NextFrame{};
      t->Mark();
    }
  }(this));
  host->SetEnabled(false);
  RunFrames(2);
  // Frames 1 and 2 both left a mark although the behaviour was disabled before them.
  EXPECT_EQ(marks.size(), 2u);
  host->gameObject()->SetActive(false);
  RunFrames(2);
  EXPECT_EQ(marks.size(), 2u);
  EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectLogsAndStartsNothing) {
  host->gameObject()->SetActive(false);
  Coroutine handle = host->StartCoroutine([](Routines* t) -> Routine {
    t->Mark();
    // Without a coroutine keyword in its body the lambda would be a plain function that returns no
    // Routine; this one makes it a coroutine with a single step.
    co_return;
  }(this));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(marks.empty());
  EXPECT_EQ(log().Count(LogType::Error), 1);
}

TEST_F(Routines, RoutineThatStopsItselfOrDestroysItsOwnerMidStepIsClean) {
  // Under AddressSanitizer a frame destroyed while it runs would be reported here.
  auto handle = std::make_shared<Coroutine>();
  *handle = host->StartCoroutine([](Routines* t, std::shared_ptr<Coroutine> self) -> Routine {
    co_await NextFrame{};
    // Stopping from within does not cut the running step short: the next mark is still made, and
    // the routine ends at the wait after it.
    self->Stop();
    t->Mark();
    co_await NextFrame{};
    t->Mark();
  }(this, handle));
  auto* other = GameObject::Create("other")->AddComponent<RoutineHost>();
  other->StartCoroutine([](Routines* t, GameObject* owner) -> Routine {
    co_await NextFrame{};
    // The owner of the running routine goes away here, yet the step carries on to its mark.
    Object::DestroyImmediate(owner);
    t->Mark();
  }(this, other->gameObject()));
  RunFrames(4);
  // One mark from each routine, both in frame 1. A second mark from the first routine would mean
  // that its stop was lost.
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{1, 1}));
  EXPECT_FALSE(handle->IsRunning());
  EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(Routines, CoroutineHandleCanBeAwaited) {
  Coroutine inner = host->StartCoroutine([](Routines* t) -> Routine {
    co_await WaitForSeconds{0.25f};
    t->Mark();
  }(this));
  host->StartCoroutine([](Routines* t, Coroutine wait) -> Routine {
    co_await wait;
    t->Mark();
  }(this, inner));
  RunFrames(20);
  // The waiter was started after the routine it waits on, so it sees the end within the same pass.
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{16, 16}));
}

TEST_F(Routines, MicroRunnerTakesTheFirstStepAtItsNextPass) {
  // Unlike StartCoroutine, this start runs none of the body. The first step waits for the pass in
  // frame 1, so the marks are 1 and 2 where a host's routine would give 0 and 1.
  world().microRoutines().Start(
      [](Routines* t) -> Routine {
        t->Mark();
        co_await NextFrame{};
        t->Mark();
      }(this),
      nullptr, false);
  EXPECT_TRUE(marks.empty());
  RunFrames(2);
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{1, 2}));
}

TEST_F(Routines, AStoppedFrameGoesAfterThePassAndTheOthersKeepTheirOrderEvenWhenItStartsARoutineAsItGoes) {
  std::vector<char> order;
  // Writes its id once per step. With four rounds it writes at the start and in three passes, and
  // is then still suspended, so it counts as live at the end of the test.
  const auto ticker = [](std::vector<char>* seen, char id, int frames) -> Routine {
    for (int i = 0; i < frames; ++i) {
      seen->push_back(id);
      co_await NextFrame{};
    }
  };
  /// A local whose end starts a routine, as a frame's destructor may.
  struct StartsOnExit {
    RoutineHost* host;
    std::vector<char>* seen;
    // Runs when the coroutine frame holding this local is destroyed, which for a stopped routine
    // means while the runner is clearing it away.
    ~StartsOnExit() {
      host->StartCoroutine([](std::vector<char>* s) -> Routine {
        for (;;) {
          s->push_back('d');
          co_await NextFrame{};
        }
      }(seen));
    }
  };
  host->StartCoroutine(ticker(&order, 'a', 4));
  const Coroutine waiting = host->StartCoroutine([](RoutineHost* h, std::vector<char>* seen) -> Routine {
    const StartsOnExit onExit{h, seen};
    for (;;) {
      seen->push_back('b');
      co_await NextFrame{};
    }
  }(host, &order));
  host->StartCoroutine(ticker(&order, 'c', 4));
  // Drops the a, b and c written by the first steps inside StartCoroutine, so the list holds only
  // what the passes add.
  order.clear();
  Step();
  // Called between passes: b takes no further step, but its frame is not destroyed until the next
  // pass has run.
  waiting.Stop();
  RunFrames(2);
  // The stopped routine's frame goes once the second pass is over; the routine it starts on the way out takes its
  // first step at once, then runs after the others.
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'a', 'c', 'd', 'a', 'c', 'd'}));
  // The two tickers and the endless d are left; b is gone.
  EXPECT_EQ(world().routines().Count(), 3u);
}

}  // namespace
}  // namespace engine
