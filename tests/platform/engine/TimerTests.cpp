// Timers: due times on each clock, the next-frame rule, cancellation, repetition and owners.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timers.h"
#include "platform/engine/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Checks when timers fire by recording the frame number of each call. The fixture's helper
// schedules a callback that appends the current frame to a list, and the tests run frames and
// compare the list with the due times. They cover the three clocks, cancelling, repeating, and
// timers tied to an object that is destroyed.
class Timing : public testkit::EngineFixture {
 protected:
  std::vector<std::uint64_t> fired;
  // A period of 0 makes the timer fire once; without an owner it depends on no object's life.
  TimerHandle Schedule(TimerClock clock, float due, float period = 0.0f, const Object* owner = nullptr) {
    return world().timers().Schedule(
        clock, due, [this] { fired.push_back(Time::frameCount()); }, period, owner);
  }
};

TEST_F(Timing, DueTimesByClock) {
  struct Case {
    const char* name;
    TimerClock clock;
    float due;
    float timeScale;
    std::vector<std::uint64_t> expected;  // frames, 64 to the second
  };
  std::vector<Case> cases = {
      {"zero fires on the next frame", TimerClock::Scaled, 0.0f, 1.0f, {1}},
      {"negative fires on the next frame", TimerClock::Scaled, -1.0f, 1.0f, {1}},
      {"a quarter second", TimerClock::Scaled, 0.25f, 1.0f, {16}},
      {"scaled stands still at time scale 0", TimerClock::Scaled, 0.25f, 0.0f, {}},
      {"unscaled runs at time scale 0", TimerClock::Unscaled, 0.25f, 0.0f, {16}},
      {"real time runs at time scale 0", TimerClock::Realtime, 0.25f, 0.0f, {16}},
      {"unscaled zero fires on the next frame", TimerClock::Unscaled, 0.0f, 0.0f, {1}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    fired.clear();
    SetTimeScale(c.timeScale);
    std::uint64_t start = Time::frameCount();
    Schedule(c.clock, c.due);
    EXPECT_TRUE(fired.empty());  // never inside the call
    // More than twice the longest due time, 0.25 s or 16 frames, so a one-shot timer that fired
    // again would show.
    RunFrames(40);
    // The frame counter runs on from case to case, so the numbers are made relative to this case's
    // start.
    for (auto& frame : fired) frame -= start;
    EXPECT_EQ(fired, c.expected);
    // The timer that stood still at time scale 0 is still pending here; cancelling keeps it out of
    // the later cases.
    world().timers().CancelAll();
  }
}

TEST_F(Timing, CancellingBeforeTheDueTimeMeansNoCall) {
  TimerHandle handle = Schedule(TimerClock::Scaled, 0.1f);
  EXPECT_TRUE(handle.IsPending());
  // Three frames are about 0.047 s, so the timer is still short of its 0.1 s.
  RunFrames(3);
  handle.Cancel();
  RunFor(1.0f);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(handle.IsPending());
}

TEST_F(Timing, RepeatingTimerKeepsItsPeriodWithoutDrift) {
  // 0.3 s frames against a 1 s period: ticks at 1.2, 2.1, 3.0, not 1.2, 2.4, 3.6.
  Schedule(TimerClock::Scaled, 1.0f, 1.0f);
  // Each next due time is the last due time plus the period, not the firing time plus the period:
  // 1.0 fires at 1.2 (frame 4), 2.0 at 2.1 (frame 7) and 3.0 at 3.0 (frame 10).
  for (int i = 0; i < 10; ++i) Step(0.3f);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{4, 7, 10}));
}

TEST_F(Timing, TimerWithAnOwnerDropsItselfWhenTheOwnerIsDestroyed) {
  GameObject* owner = GameObject::Create("owner");
  Schedule(TimerClock::Scaled, 0.5f, 0.0f, owner);
  Object::Destroy(owner);
  RunFor(1.0f);
  EXPECT_TRUE(fired.empty());
  // The timer is gone from the list as well, not merely silent.
  EXPECT_EQ(world().timers().PendingCount(), 0u);
}

TEST_F(Timing, InvokeRepeatingStopsWithItsObject) {
  class Repeater : public Behaviour {};
  auto* repeater = GameObject::Create("r")->AddComponent<Repeater>();
  int count = 0;
  repeater->InvokeRepeating([&count] { ++count; }, 0.25f, 0.25f);
  RunFor(1.0f);
  // Calls at 0.25, 0.5, 0.75 and 1.0 s; the first comes after the delay, not at once.
  EXPECT_EQ(count, 4);
  EXPECT_TRUE(repeater->IsInvoking());
  Object::Destroy(repeater->gameObject());
  RunFor(1.0f);
  EXPECT_EQ(count, 4);
}

}  // namespace
}  // namespace engine
