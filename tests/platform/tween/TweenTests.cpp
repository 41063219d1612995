// Tweens: eases, delay, loops, clocks, callbacks, kills, targets and routine waits, stepped through the World.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/math/AnimationCurve.h"
#include "platform/rx/CompletionWait.h"
#include "platform/rx/Disposable.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/To.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenObservable.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTargets.h"
#include "tests/support/EngineFixture.h"

namespace tween {
namespace {

using engine::Ease;
using engine::Vector3;

// Makes tweens, steps the engine by a counted number of frames, then compares the value, the state
// of the handle and the callbacks that ran. A default frame lasts 1/64 s, so frame counts give
// exact fractions: 16 frames are a quarter of a second. Number drives the fixture's own float,
// while the shortcuts drive a transform or a component. Tests with a table run their cases on one
// fixture, so counters are reset and a tween must have ended before the next case begins. The
// tolerance here absorbs float rounding.
constexpr float kTolerance = 1e-5f;

// Adds nothing to Behaviour; the tests need a component on which to start routines.
class TweenHost : public engine::Behaviour {};

// The test framework builds a new fixture for each test, so value and completions start at zero
// there, but not between the cases of a table.
class Tweens : public testkit::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    host = engine::GameObject::Create("host")->AddComponent<TweenHost>();
    mover = engine::GameObject::Create("mover")->transform();
  }

  /// A float tween of `value` from `from` to `to` over `duration` seconds.
  Tween Number(float from, float to, float duration) {
    // Set before the tween exists, because the tween reads its start through the getter, and not
    // before its delay is over. Two Number tweens alive together share this one float and write
    // over each other.
    value = from;
    return To([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }

  TweenHost* host = nullptr;
  engine::Transform* mover = nullptr;
  float value = 0.0f;
  int completions = 0;
};

TEST_F(Tweens, EaseValuesAtFixedFractions) {
  struct Case {
    Ease ease;
    int frames;  // of 1/64 s, over a one-second tween
    float from;
    float to;
    float expected;
  };
  // Expected values are from + (to - from) * ease(t). InOutCubic at 16 frames has t = 0.25 and
  // gives 4 * 0.25^3 = 0.0625; OutQuad from 10 to 30 at half time gives 10 + 20 * 0.75 = 25.
  const std::vector<Case> cases = {
      {Ease::Linear, 16, 0.0f, 1.0f, 0.25f},
      {Ease::InQuad, 32, 0.0f, 1.0f, 0.25f},
      {Ease::OutQuad, 32, 0.0f, 1.0f, 0.75f},
      // A tween never given an ease runs the library's default, OutQuad.
      {Ease::Unset, 32, 0.0f, 1.0f, 0.75f},
      {Ease::InOutCubic, 16, 0.0f, 1.0f, 0.0625f},
      {Ease::InOutCubic, 48, 0.0f, 1.0f, 0.9375f},
      {Ease::InSine, 32, 0.0f, 1.0f, 0.29289322f},
      {Ease::OutBounce, 32, 0.0f, 1.0f, 0.765625f},
      // Overshooting eases leave the range: the blend is not clamped.
      {Ease::InBack, 32, 0.0f, 1.0f, -0.0876975f},
      {Ease::OutBack, 32, 0.0f, 1.0f, 1.0876975f},
      {Ease::OutQuad, 32, 10.0f, 30.0f, 25.0f},
      {Ease::Linear, 64, 10.0f, 30.0f, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " after " + std::to_string(c.frames) + " frames");
    Tween t = Number(c.from, c.to, 1.0f);
    // Unset is not passed to SetEase; leaving the call out is what makes that case run the
    // default.
    if (c.ease != Ease::Unset) t.SetEase(c.ease);
    RunFrames(c.frames);
    EXPECT_NEAR(value, c.expected, kTolerance);
    // Cases checked halfway leave a tween that still has time to run, and it would go on writing
    // value during the next case.
    t.Kill();
  }
}

TEST_F(Tweens, CurveEaseUsesTheCurveValuesAsTheyAre) {
  // A pop: up to twice the change at the middle, back to the start at the end.
  engine::AnimationCurve pop{{0.0f, 0.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}};
  Number(1.0f, 2.0f, 1.0f).SetEase(pop).OnComplete([this] { ++completions; });
  RunFrames(32);
  // The curve value scales the change: 1 + (2 - 1) * 2 = 3, beyond the end value of 2.
  EXPECT_NEAR(value, 3.0f, kTolerance);
  RunFrames(32);
  // The curve ends on 0, so the finished tween rests at 1 + 1 * 0 = 1 and not on the 2 it was
  // given; OnComplete runs all the same.
  EXPECT_NEAR(value, 1.0f, kTolerance);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, NothingMovesInsideTheCallAndTheFirstStepAdvancesOneFrame) {
  Tween t = Number(0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(t.IsActive());
  Step();
  EXPECT_NEAR(value, 1.0f / 64.0f, kTolerance);
}

TEST_F(Tweens, DelayWaitsThenReadsTheStartValue) {
  mover->SetLocalPosition({1.0f, 0.0f, 0.0f});
  DOLocalMoveX(mover, 5.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  RunFrames(16);
  // Moved by someone else during the delay: the tween starts from here.
  mover->SetLocalPosition({3.0f, 7.0f, 0.0f});
  // These frames use up the rest of the 32-frame delay, so the position is still exactly what was
  // set from outside.
  RunFrames(16);
  EXPECT_EQ(mover->localPosition(), Vector3(3.0f, 7.0f, 0.0f));
  RunFrames(32);
  // Halfway from 3 to 5. A start read when the tween was made would give 1 + 4 * 0.5 = 3 instead.
  EXPECT_NEAR(mover->localPosition().x, 4.0f, kTolerance);
  // The tween writes x alone, so the y set during the delay stays.
  EXPECT_NEAR(mover->localPosition().y, 7.0f, kTolerance);
  RunFrames(32);
  EXPECT_NEAR(mover->localPosition().x, 5.0f, kTolerance);
}

TEST_F(Tweens, LoopsTable) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    // Values of a linear 0 -> 4 tween of 0.5 s per loop, sampled every quarter second.
    std::vector<float> samples;
    bool activeAtEnd;
  };
  // A loop takes 32 frames, so the samples fall on the middle and the end of each loop. At a
  // loop's end Restart already shows the next loop's start, hence the 0 in its second sample; only
  // the last loop rests on 4. A repeated last sample shows that a finished tween stays put.
  const std::vector<Case> cases = {
      {"yoyo of two loops ends where it began", 2, LoopType::Yoyo, {2, 4, 2, 0, 0}, false},
      {"yoyo of three loops ends at the end", 3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4}, false},
      {"restart jumps back for each loop", 2, LoopType::Restart, {2, 0, 2, 4, 4}, false},
      {"endless yoyo keeps going", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completions = 0;
    Tween t =
        Number(0.0f, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([this] { ++completions; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.samples.size(); ++i) {
      RunFrames(16);
      seen.push_back(value);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.samples[i], kTolerance) << "sample " << i;
    EXPECT_EQ(t.IsActive(), c.activeAtEnd);
    EXPECT_EQ(completions, c.activeAtEnd ? 0 : 1);
    // Needed for the endless case, which would otherwise keep writing value; on a tween that has
    // ended it changes nothing.
    t.Kill();
  }
}

TEST_F(Tweens, LoopsSpannedByOneLongFrameLandOnTheRightValue) {
  // One frame of 1.25 s over a 0.5 s yoyo: two loops done, a quarter into the third, which runs forward.
  Tween t = Number(0.0f, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  // Raised before the step, since a frame's delta is capped at this maximum and the tween has to
  // receive the 1.25 s whole.
  engine::Time::SetMaximumDeltaTime(2.0f);
  Step(1.25f);
  // 1.25 / 0.5 = 2.5 loops, so the third, forward loop is at half of its range: 4 * 0.5 = 2.
  EXPECT_NEAR(value, 2.0f, kTolerance);
  EXPECT_EQ(t.CompletedLoops(), 2);
}

TEST_F(Tweens, TimeScaleZeroStopsScaledTweensOnly) {
  float scaled = 0.0f;
  float independent = 0.0f;
  To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  // SetUpdate(true) puts this tween on the unscaled clock, so a time scale of zero does not stop
  // it.
  Tween free =
      To([&] { return independent; }, [&](float v) { independent = v; }, 1.0f, 0.5f).SetUpdate(true).OnComplete([this] {
        ++completions;
      });
  SetTimeScale(0.0f);
  RunFor(1.0f);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(independent, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(free.IsActive());
  // The scaled tween was waiting, not lost.
  SetTimeScale(1.0f);
  // Exactly the scaled tween's full length: it reaches 1 only if none of its time was used up
  // while the scale was zero.
  RunFor(0.5f);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(Tweens, HalfTimeScaleHalvesTheScaledClock) {
  Number(0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
  SetTimeScale(0.5f);
  // RunFor counts unscaled seconds, so one second here moves the scaled clock by half a second.
  RunFor(1.0f);
  EXPECT_NEAR(value, 0.5f, kTolerance);
}

TEST_F(Tweens, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
  Tween t = Number(0.0f, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
  RunFrames(16);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  // More time than the tween had left, so one still running would reach 1 and call OnComplete.
  RunFor(2.0f);
  EXPECT_NEAR(value, 0.25f, kTolerance);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, KillWithCompletingJumpsToTheEndOnce) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float delay;
    float expected;
  };
  // The end depends on the loops: with two yoyo loops the last one runs backwards, so completing
  // lands on the start, 0.
  const std::vector<Case> cases = {
      {"plain", 1, LoopType::Restart, 0.0f, 1.0f},
      {"even yoyo ends at its start", 2, LoopType::Yoyo, 0.0f, 0.0f},
      {"still in its delay: the start is read first", 1, LoopType::Restart, 5.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completions = 0;
    Tween t =
        Number(0.0f, 1.0f, 1.0f).SetLoops(c.loops, c.type).SetDelay(c.delay).OnComplete([this] { ++completions; });
    // An eighth of a second: under way in the first two cases, still far inside the 5 s delay in
    // the third.
    RunFrames(8);
    t.Kill(true);
    // The first call ended the tween, so this one must neither move the value nor call OnComplete
    // a second time.
    t.Kill(true);
    EXPECT_NEAR(value, c.expected, kTolerance);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(Tweens, ZeroLengthTweenCompletesOnTheNextStepNotInsideTheCall) {
  // The scale of 0 shows that a zero-length tween needs a step, but no time on the scaled clock.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(timeScale);
    SetTimeScale(timeScale);
    completions = 0;
    // The first round leaves mover at the end position, which would hide a tween that does nothing
    // in the second.
    mover->SetLocalPosition({0.0f, 0.0f, 0.0f});
    Tween t = DOLocalMove(mover, {2.0f, 3.0f, 4.0f}, 0.0f).OnComplete([this] { ++completions; });
    EXPECT_EQ(mover->localPosition(), Vector3::zero());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(t.IsActive());
    Step();
    EXPECT_EQ(mover->localPosition(), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(Tweens, CompletionAwaitedByARoutine) {
  std::vector<std::uint64_t> marks;
  Tween t = DOScale(mover, 2.0f, 0.25f);
  // The lambda captures nothing on purpose: the closure is a temporary that is gone after this
  // statement, while the routine runs on. Parameters live in the routine's own frame, so the tween
  // handle is passed by value, and marks by reference to a local that outlives the wait.
  host->StartCoroutine([](Tween tween, std::vector<std::uint64_t>& marks) -> engine::Routine {
    co_await tween.WaitForCompletion();
    marks.push_back(engine::Time::frameCount());
  }(t, marks));
  RunFrames(16);
  // The tween completes in frame 16's animation phase; routines run before it, so the wait ends in frame 17.
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(marks.empty());
  Step();
  EXPECT_EQ(marks, (std::vector<std::uint64_t>{17}));
  EXPECT_EQ(mover->localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(Tweens, KilledTweenReleasesItsWaitingRoutine) {
  bool resumed = false;
  Tween t = DOScale(mover, 2.0f, 10.0f);
  host->StartCoroutine([](Tween tween, bool& resumed) -> engine::Routine {
    co_await tween.WaitForCompletion();
    resumed = true;
  }(t, resumed));
  RunFrames(2);
  t.Kill();
  // The tween has run 2 frames of its 10 seconds, so only the kill can have ended the wait; the
  // routine goes on at the next step.
  Step();
  EXPECT_TRUE(resumed);
}

TEST_F(Tweens, CompletionAsAnObservableTable) {
  enum class End { RunsOut, KillCompleting, Kill, DestroyTarget, Unsubscribe };
  struct Case {
    const char* name;
    End end;
    int values;
    int completions;
  };
  // A value on the stream means that the tween completed. A tween killed without completing, or
  // whose target is destroyed, ends the stream with no value, so subscribers are not left waiting;
  // after unsubscribing, neither is heard.
  const std::vector<Case> cases = {
      {"runs to its end", End::RunsOut, 1, 1},
      {"completed by Kill(true)", End::KillCompleting, 1, 1},
      {"killed without completing", End::Kill, 0, 1},
      {"its target destroyed", End::DestroyTarget, 0, 1},
      {"unsubscribed before its end", End::Unsubscribe, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, because one of the cases destroys its target.
    mover = engine::GameObject::Create("mover")->transform();
    // These two locals count for one case only; the local completions hides the fixture's member
    // of the same name.
    int values = 0;
    int completions = 0;
    Tween t = DOScale(mover, 2.0f, 0.25f);
    rx::Disposable watching =
        OnCompleteAsObservable(t).Subscribe([&](const rx::Unit&) { ++values; }, {}, [&] { ++completions; });
    switch (c.end) {
      case End::RunsOut:
        break;
      case End::KillCompleting:
        t.Kill(true);
        break;
      case End::Kill:
        t.Kill();
        break;
      case End::DestroyTarget:
        engine::Object::Destroy(mover->gameObject());
        break;
      case End::Unsubscribe:
        watching.Dispose();
        break;
    }
    // Twice the tween's length, so a tween that still could complete has done so before the counts
    // are compared.
    RunFor(0.5f);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(completions, c.completions);
  }
  // Subscribing to a tween that has ended already completes at once, without a value.
  int lateCompletions = 0;
  Tween ended = Number(0.0f, 1.0f, 0.0f);
  // A zero-length tween ends on the next step, so the handle is already inactive when it is
  // subscribed to.
  Step();
  rx::Disposable late =
      OnCompleteAsObservable(ended).Subscribe([](const rx::Unit&) { FAIL(); }, {}, [&] { ++lateCompletions; });
  EXPECT_EQ(lateCompletions, 1);
}

TEST_F(Tweens, RoutineAwaitsTheCompletionStream) {
  bool resumed = false;
  Tween t = DOLocalMoveY(mover, 1.0f, 0.5f);
  host->StartCoroutine([](Tween tween, bool& resumed) -> engine::Routine {
    co_await rx::WaitForCompletion(OnCompleteAsObservable(tween));
    resumed = true;
  }(t, resumed));
  RunFor(0.5f);
  EXPECT_FALSE(t.IsActive());
  // The tween ends in the last of the 32 frames, after that frame's routines have run, so the wait
  // is over one step later.
  Step();
  EXPECT_TRUE(resumed);
  EXPECT_EQ(mover->localPosition().y, 1.0f);
}

TEST_F(Tweens, KillByTargetTouchesOnlyThatTargetsTweens) {
  engine::Transform* other = engine::GameObject::Create("other")->transform();
  Tween move = DOLocalMove(mover, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([this] { ++completions; });
  Tween scale = DOScale(mover, 3.0f, 1.0f).OnComplete([this] { ++completions; });
  Tween elsewhere = DOScale(other, 3.0f, 1.0f);
  Tween free = Number(0.0f, 1.0f, 1.0f);
  // A To tween has no target of its own; SetTarget ties it to mover, so that Kill(mover) finds it
  // too.
  Tween tied = Number(0.0f, 1.0f, 1.0f).SetTarget(mover);
  RunFrames(4);
  EXPECT_TRUE(IsTweening(mover));
  // The three are move, scale and tied; elsewhere belongs to another transform and free to no
  // target.
  EXPECT_EQ(Kill(mover), 3);
  EXPECT_FALSE(move.IsActive() || scale.IsActive() || tied.IsActive());
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_TRUE(free.IsActive());
  EXPECT_FALSE(IsTweening(mover));
  EXPECT_EQ(completions, 0);
  // The tween named free is still running without a target, yet a null argument does not match it.
  EXPECT_EQ(Kill(nullptr), 0);

  // With completing: jumps to the end and calls OnComplete.
  EXPECT_EQ(Kill(other, true), 1);
  EXPECT_EQ(other->localScale(), Vector3(3.0f, 3.0f, 3.0f));
  // Only free is left, as elsewhere has just been completed.
  EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(Tweens, DestroyedTargetKillsItsTweenWithoutCompleting) {
  auto* group = engine::GameObject::Create("panel")->AddComponent<testing::AlphaTarget>();
  Tween fade = DOFade(group, 0.0f, 1.0f).OnComplete([this] { ++completions; });
  // This tween targets the transform and the fade targets the component; destroying the game
  // object takes both with it.
  Tween move = DOMove(group->transform(), {1.0f, 1.0f, 1.0f}, 1.0f).OnComplete([this] { ++completions; });
  RunFrames(4);
  engine::Object::Destroy(group->gameObject());
  // Two frames are far too few for the one-second tweens to run out, so if they are inactive the
  // destroyed object ended them.
  RunFrames(2);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, CallbacksMayMakeAndKillTweens) {
  std::vector<std::string> events;
  Tween second;
  // OnComplete chains the next leg; it starts at the following step, not in the step that made it.
  Number(0.0f, 1.0f, 1.0f / 64.0f).SetEase(Ease::Linear).OnComplete([&] {
    events.push_back("first done");
    // Number sets value to 10 at once, while the first tween is still in its completion callback.
    // The handle goes into a local declared outside, since the OnUpdate below needs it in a later
    // step.
    second = Number(10.0f, 20.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
      events.push_back("second step");
      // Kills the tween from within its own update, so the third step below must not add another
      // event.
      second.Kill();
    });
  });
  // A slot freed before the step, so the tween made during the step reuses a slot the step has yet to visit.
  To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).Kill();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"first done"}));
  // Exactly 10: had the new tween moved in the step that made it, value would already be 10 + 10 /
  // 64.
  EXPECT_EQ(value, 10.0f);
  Step();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"first done", "second step"}));
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, CallbackMayReplaceOrRemoveItself) {
  std::vector<std::string> calls;
  Tween removing = Number(0.0f, 1.0f, 1.0f);
  removing.OnUpdate([&] {
    calls.push_back("remove");
    // Clears the callback while it is running; the tween itself goes on, only without one.
    removing.OnUpdate(nullptr);
  });
  Tween replacing = Number(0.0f, 1.0f, 1.0f);
  replacing.OnUpdate([&] {
    calls.push_back("first");
    // The replacement is first called in the next frame. Frame 1 records "remove" and "first",
    // frames 2 and 3 record "second".
    replacing.OnUpdate([&] { calls.push_back("second"); });
  });
  RunFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"remove", "first", "second", "second"}));
}

TEST_F(Tweens, FailingCallbackIsLoggedOnceAndEndsItsTween) {
  int updates = 0;
  Tween t = DOScale(mover, 2.0f, 1.0f).OnUpdate([&] {
    ++updates;
    // The exception must not leave the step: it is logged, its tween ends, and other tweens run
    // on.
    throw std::runtime_error("broken listener");
  });
  Tween healthy = Number(0.0f, 1.0f, 1.0f);
  RunFrames(5);
  // One call in five frames shows that the tween ended at the first throw and did not fail again
  // in each frame.
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(healthy.IsActive());
  ASSERT_EQ(log().Problems().size(), 1u);
  EXPECT_NE(log().Problems()[0].find("broken listener"), std::string::npos);
  // The log entry carries the name of the target's game object, which tells whose tween failed.
  EXPECT_EQ(log().entries().back().context, "mover");
}

TEST_F(Tweens, PauseHoldsTheClock) {
  Tween t = Number(0.0f, 1.0f, 1.0f).SetEase(Ease::Linear);
  RunFrames(16);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  RunFrames(16);
  EXPECT_NEAR(value, 0.25f, kTolerance);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  RunFrames(16);
  // 32 running frames out of 64. Had the 16 paused frames counted, value would be 0.75.
  EXPECT_NEAR(value, 0.5f, kTolerance);
}

TEST_F(Tweens, HandleOfAnEndedTweenNeverNamesALaterOne) {
  Tween old = Number(0.0f, 1.0f, 0.0f);
  Step();
  // Made after the old tween ended, so it may take over the place that one freed; the old handle
  // must still not reach it.
  Tween fresh = Number(0.0f, 1.0f, 1.0f);
  old.Kill();
  // With the old tween gone, setters on its handle have no effect, and fresh keeps its own loops.
  old.SetLoops(-1);
  EXPECT_FALSE(old.IsActive());
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old == fresh);
}

TEST_F(Tweens, MissingTargetLogsAndGivesAnEmptyHandle) {
  // The empty handle still takes the chained calls and ignores them, so callers need no check
  // between the shortcut and its settings.
  Tween t = DOMove(nullptr, Vector3::one(), 1.0f).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
  // A typed null rather than nullptr, because DOFade works out from the pointer's type how to
  // reach the alpha.
  testing::GraphicTarget* none = nullptr;
  Tween fade = DOFade(none, 0.0f, 1.0f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(log().Messages(engine::LogType::Error),
            (std::vector<std::string>{"TWEEN: DOMove needs a target, got null; no tween was made",
                                      "TWEEN: DOFade needs a target, got null; no tween was made"}));
  RunFrames(2);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, SetTargetKeepsAShortcutsOwnTarget) {
  engine::Transform* other = engine::GameObject::Create("other")->transform();
  // DOScale has already set mover as the target, so this call changes nothing and logs a warning.
  DOScale(mover, 2.0f, 1.0f).SetTarget(other);
  EXPECT_EQ(
      log().Messages(engine::LogType::Warning),
      (std::vector<std::string>{"TWEEN: SetTarget is only for tweens without a target; the tween keeps its own"}));
  EXPECT_TRUE(IsTweening(mover));
  EXPECT_FALSE(IsTweening(other));
}

TEST_F(Tweens, TransformShortcutsDriveTheirProperty) {
  engine::Transform* parent = engine::GameObject::Create("parent")->transform();
  parent->SetPosition({10.0f, 0.0f, 0.0f});
  // With false the local values are kept rather than the world position, so the parent's x of 10
  // is added to mover's.
  mover->SetParent(parent, false);
  mover->SetLocalPosition({1.0f, 2.0f, 3.0f});
  // World and local moves of single axes run together without undoing each other.
  DOMoveX(mover, 15.0f, 0.5f);
  DOLocalMoveY(mover, -2.0f, 0.5f);
  DOLocalMoveZ(mover, 0.0f, 0.5f);
  RunFor(0.5f);
  EXPECT_EQ(mover->position(), Vector3(15.0f, -2.0f, 0.0f));
  // The parent stands at x = 10 without rotation or scaling, so world x 15 is local x 5, while y
  // and z are the same in both spaces.
  EXPECT_EQ(mover->localPosition(), Vector3(5.0f, -2.0f, 0.0f));
  DOMove(mover, {0.0f, 1.0f, 0.0f}, 0.5f);
  DOScale(mover, {1.0f, 2.0f, 3.0f}, 0.5f);
  RunFor(0.5f);
  EXPECT_EQ(mover->position(), Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(mover->localScale(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(Tweens, RotationModesTable) {
  struct Case {
    const char* name;
    Vector3 start;
    Vector3 end;
    RotateMode mode;
    float halfwayZ;
  };
  // Fast takes the smaller turn: from 0 to 270 it goes by -90, so halfway is -45, read as 315;
  // from 350 to 10 it goes by +20 and passes 0. FastBeyond360 blends the numbers themselves: 270 /
  // 2 = 135.
  const std::vector<Case> cases = {
      {"fast takes the short way round", {0, 0, 0}, {0, 0, 270}, RotateMode::Fast, 315.0f},
      {"fast across zero", {0, 0, 350}, {0, 0, 10}, RotateMode::Fast, 0.0f},
      {"beyond 360 blends the angles as given", {0, 0, 0}, {0, 0, 270}, RotateMode::FastBeyond360, 135.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mover->SetLocalEulerAngles(c.start);
    DOLocalRotate(mover, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
    RunFrames(32);
    float z = mover->localEulerAngles().z;
    // Compared as a difference of angles, since 0 and 359.9999 are almost the same rotation but
    // far apart as numbers.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(z, c.halfwayZ), 0.0f, 1e-3f) << z;
    RunFrames(32);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(mover->localEulerAngles().z, c.end.z), 0.0f, 1e-3f);
  }
  // World rotation under a turned parent.
  engine::Transform* parent = engine::GameObject::Create("parent")->transform();
  parent->SetLocalEulerAngles({0, 90, 0});
  mover->SetParent(parent, false);
  DORotate(mover, {0, 180, 0}, 0.5f);
  RunFor(0.5f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(mover->eulerAngles().y, 180.0f), 0.0f, 1e-3f);
  // The parent is turned by 90, so a world angle of 180 leaves 180 - 90 = 90 for the local one.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(mover->localEulerAngles().y, 90.0f), 0.0f, 1e-3f);
}

TEST_F(Tweens, WidgetShortcutsDriveTheirProperty) {
  auto* group = engine::GameObject::Create("group")->AddComponent<testing::AlphaTarget>();
  auto* image = engine::GameObject::Create("image")->AddComponent<testing::GraphicTarget>();
  image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
  DOFade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOFade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOFillAmount(image, 3.0f, 1.0f).SetEase(Ease::Linear);
  // X and Y are separate tweens on one position; each must write only its own axis, or the later
  // would undo the earlier.
  DOAnchorPosX(image, 100.0f, 1.0f).SetEase(Ease::Linear);
  DOAnchorPosY(image, -50.0f, 1.0f).SetEase(Ease::Linear);
  DOSize(image, {3.0f, 5.0f}, 1.0f).SetEase(Ease::Linear);
  RunFrames(32);
  EXPECT_NEAR(group->alpha(), 0.5f, kTolerance);
  // A fade changes the alpha only; the colour's other channels stay as they are, also when changed meanwhile.
  EXPECT_EQ(image->color(), engine::Color(1.0f, 0.5f, 0.25f, 0.5f));
  // Changed in the middle of the fade, keeping the alpha it has reached. The final colour has the
  // new blue, so the fade takes the other channels from the target at each step rather than from
  // its start.
  image->SetColor({0.0f, 0.0f, 1.0f, image->color().a});
  // The fill's end is clamped to 1.
  EXPECT_NEAR(image->fillAmount(), 1.0f, kTolerance);
  EXPECT_EQ(image->anchoredPosition(), engine::Vector2(50.0f, -25.0f));
  // From the initial size of 1 by 1: 1 + 2 * 0.5 = 2 and 1 + 4 * 0.5 = 3.
  EXPECT_EQ(image->size(), engine::Vector2(2.0f, 3.0f));
  RunFrames(32);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_EQ(image->color(), engine::Color(0.0f, 0.0f, 1.0f, 0.0f));
  EXPECT_EQ(image->anchoredPosition(), engine::Vector2(100.0f, -50.0f));

  DOColor(image, engine::Color::red(), 0.5f).SetEase(Ease::Linear);
  RunFrames(16);
  // Unlike a fade, DOColor blends every channel: halfway from (0, 0, 1, 0) to red (1, 0, 0, 1),
  // alpha included.
  EXPECT_EQ(image->color(), engine::Color(0.5f, 0.0f, 0.5f, 0.5f));
}

TEST_F(Tweens, SpriteRendererFieldsTakeTheSameShortcuts) {
  // The scene's sprite renderer keeps colour and size as public fields rather than accessors.
  auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
  DOFade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
  DOSize(sprite, {3.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
  RunFrames(32);
  EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
  EXPECT_EQ(sprite->size, engine::Vector2(2.0f, 1.0f));
  // Stops the fade and the resize halfway; a fade still running would write the alpha that DOColor
  // drives next.
  EXPECT_EQ(Kill(sprite), 2);
  DOColor(sprite, engine::Color::black(), 0.5f).SetEase(Ease::Linear);
  RunFor(0.5f);
  EXPECT_EQ(sprite->color, engine::Color::black());
}

TEST_F(Tweens, FloatHandsEveryValueToItsCallback) {
  std::vector<float> values;
  Float(4.0f, 0.0f, 4.0f / 64.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
  RunFrames(6);
  // Four frames of 1/64 s give four values. The start, 4, is not handed over, and the two extra
  // frames add nothing after the end.
  EXPECT_EQ(values, (std::vector<float>{3.0f, 2.0f, 1.0f, 0.0f}));
}

TEST_F(Tweens, OversizedCallbacksWorkTheSame) {
  // Captures too big for a tween's own slot: the plugin lives on the heap and is freed with the tween.
  std::array<float, 64> weights{};
  weights.fill(2.0f);
  std::vector<float> values;
  Tween kept = Float(0.0f, 1.0f, 2.0f / 64.0f, [weights, &values](float v) {
                 values.push_back(v * weights[63]);
               }).SetEase(Ease::Linear);
  // Killed before its end, so the oversized callback is released by a kill here, and by completion
  // in the tween above.
  Tween killed = Float(0.0f, 1.0f, 1.0f, [weights](float) { (void)weights; });
  RunFrames(3);
  killed.Kill();
  // Progress 0.5 and 1 times the captured weight of 2, so the copied array arrives intact.
  EXPECT_EQ(values, (std::vector<float>{1.0f, 2.0f}));
  EXPECT_FALSE(kept.IsActive());
  EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(Tweens, StaticsResetDropsEveryTween) {
  Number(0.0f, 1.0f, 1.0f);
  DOScale(mover, 2.0f, 1.0f);
  EXPECT_EQ(ActiveCount(), 2);
  EXPECT_EQ(KillAll(), 2);
  Tween t = Number(0.0f, 1.0f, 1.0f);
  // Made after KillAll and still running, so the reset alone has to drop it; its handle outlives
  // the reset and must then report inactive.
  Relaunch();
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace tween
