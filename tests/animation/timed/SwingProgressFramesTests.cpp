// Ping-pong swings (counted, endless, none, no length), the progress handler's unclamped curve and the toggle pop,
// and the frame script's sequences, the empty sequence, the ping-pong's toggles and
// hide (played to the end while disabled) and the idle that ends on disable.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/frames/RxFrameAnimationScript.h"
#include "animation/frames/RxHandClickToggle.h"
#include "animation/pingpong/BaseRxPingPong.h"
#include "animation/progress/RxProgressScriptHandler.h"
#include "animation/progress/RxTogglePopProgress.h"
#include "platform/math/AnimationCurve.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// The swing moves x between 0 and 10 along a straight curve, so x is ten times the progress and
// the tests can read the progress from the position.
class PingPong : public AnimatorFixture {
 protected:
  // times counts half-cycles, and a negative number means no end. startT is the progress at the
  // start, so 0.5 starts at x = 5. The default duration of one half-cycle, 0.25 s, is 16 frames.
  tovan::RxPingPongMove* MakeSwing(int times, float startT, float duration = 0.25f) {
    return Make<tovan::RxPingPongMove>([=](tovan::RxPingPongMove& a) {
      a.settings.deactiveAfterOut = false;
      a.times = times;
      a.startT = startT;
      a.duration = duration;
      a.fromValue = {0.0f, 0.0f, 0.0f};
      a.toValue = {10.0f, 0.0f, 0.0f};
      a.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    });
  }
  static float X(tovan::BaseRxPingPong* swing) { return swing->transform()->localPosition().x; }
};

TEST_F(PingPong, TwoHalfCyclesGoForwardBackAndEndAtTheStart) {
  tovan::RxPingPongMove* swing = MakeSwing(2, 0.0f);
  swing->Animator_In();
  float highest = 0.0f;
  // 16 frames are the forward half-cycle. The 20 further down cover the 16 of the way back with 4
  // to spare.
  for (int frame = 0; frame < 16; ++frame) {
    Step();
    highest = std::max(highest, X(swing));
  }
  EXPECT_GT(highest, 9.0f) << "the forward half-cycle reaches toValue";
  // Still moving after the first half-cycle, so reaching toValue does not count as the end.
  EXPECT_EQ(swing->state, tovan::RxAnimatorState::MovingIn);
  RunFrames(20);
  EXPECT_FLOAT_EQ(X(swing), 0.0f);
  EXPECT_EQ(swing->state, tovan::RxAnimatorState::Idle);
}

TEST_F(PingPong, NegativeTimesSwingsForEver) {
  tovan::RxPingPongMove* swing = MakeSwing(-1, 0.0f);
  swing->Animator_In();
  // 5 s are 20 half-cycles, enough to show that the negative count is not used up.
  RunFor(5.0f);
  EXPECT_EQ(swing->state, tovan::RxAnimatorState::MovingIn);
}

TEST_F(PingPong, NoHalfCyclesOrNoLengthWritesTheStartPoseAndEnds) {
  struct Case {
    int times;
    // The last case joins an endless count with a negative length: the length has to be checked as
    // well, or such a swing would have no end.
    float duration;
  } cases[] = {{0, 0.25f}, {3, 0.0f}, {-1, -1.0f}};
  for (const Case& c : cases) {
    tovan::RxPingPongMove* swing = MakeSwing(c.times, 0.5f, c.duration);
    // Far from the swing's range, so the start pose must really be written: 0 + 0.5 * 10 = 5.
    swing->transform()->SetLocalPosition({99.0f, 0.0f, 0.0f});
    swing->Animator_In();
    RunFrames(2);
    EXPECT_FLOAT_EQ(X(swing), 5.0f) << "times " << c.times << " duration " << c.duration;
    EXPECT_EQ(swing->state, tovan::RxAnimatorState::Idle) << "times " << c.times << " duration " << c.duration;
  }
}

using Progress = AnimatorFixture;

// The handler adds the frame's time before it writes. 0.5 s therefore gives 32 values, from 2 *
// 1/32 = 0.0625 up to 2, with no 0 in front.
TEST_F(Progress, HandlerFeedsTheCurveUnclampedFromTheFirstFrame) {
  RecordedProgress* display = Make<RecordedProgress>();
  tovan::RxProgressScriptHandler* handler =
      Make<tovan::RxProgressScriptHandler>([&](tovan::RxProgressScriptHandler& a) {
        a.settings.deactiveAfterOut = false;
        a.progresses = {display};
        a.time = 0.5f;
        a.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
      });
  Step();  // a frame has run, so the frame time is one frame's
  handler->Animator_In();
  // 8 frames more than the run needs, so a value fed after the end would break the count of 32.
  RunFrames(40);
  ASSERT_EQ(display->values.size(), 32u);
  EXPECT_FLOAT_EQ(display->values.front(), 2.0f * kFrame / 0.5f) << "the first value is for one frame's time";
  EXPECT_FLOAT_EQ(display->values.back(), 2.0f) << "the curve's value is not clamped to 1";
  EXPECT_EQ(handler->state, tovan::RxAnimatorState::Idle);
  EXPECT_FALSE(handler->busy);
}

// At a speed of 2 per second the climb takes 0.5 s, or 32 frames, and the hold of 0.25 s another
// 16. The checks stand just before and just after these points.
TEST_F(Progress, TogglePopClimbsHoldsDescendsAndASameValueRetriggerClimbsAgain) {
  RecordedProgress* display = Make<RecordedProgress>();
  tovan::RxTogglePopProgress* pop = Make<tovan::RxTogglePopProgress>([&](tovan::RxTogglePopProgress& a) {
    a.progressScripts = {display};
    a.speed = 2.0f;
    a.delayAfterIn = 0.25f;
  });
  pop->OnChanged(true);
  // One frame short of the top; the next 2 frames pass it.
  RunFrames(31);
  EXPECT_FALSE(pop->Turning());
  RunFrames(2);
  EXPECT_TRUE(pop->Turning()) << "the top is reached after 0.5 s";
  const float top = pop->Progress();
  // 47 frames after the start, still inside the hold. The 12 frames that follow lead past its end
  // and into the way down.
  RunFrames(14);
  EXPECT_FLOAT_EQ(pop->Progress(), top) << "held at the top";
  RunFrames(12);
  EXPECT_LT(pop->Progress(), top) << "on the way down";
  // Only the value that started the pop can trigger it again while it runs.
  pop->OnChanged(false);
  EXPECT_TRUE(pop->Turning()) << "the other value is dropped";
  pop->OnChanged(true);
  // Read after the trigger and before the next frame, so the rise measured below belongs to that
  // frame alone.
  const float turnedAt = pop->Progress();
  Step();
  EXPECT_GT(pop->Progress(), turnedAt) << "the same value climbs again";
  RunFor(3.0f);
  EXPECT_FALSE(pop->IsTweening());
  EXPECT_FLOAT_EQ(display->values.front(), 0.0f);
  EXPECT_TRUE(display->reversed.front());
}

// The script shows sprites on a renderer of its own object. The tests record the sprite names as
// they change and compare their order, and in some cases the frame of each change, with the
// interval counted in frames of 1/64 s.
class Frames : public AnimatorFixture {
 protected:
  tovan::RxFrameAnimationScript* MakeFrames(int sprites, float interval) {
    return Make<tovan::RxFrameAnimationScript>([=](tovan::RxFrameAnimationScript& s) {
      s.targetRenderer = s.gameObject()->AddComponent<engine::SpriteRenderer>();
      tovan::RxFrameData first;
      first.key = "wave";
      first.interval = interval;
      first.times = 3;
      for (int i = 0; i < sprites; ++i) {
        first.sprites.push_back(std::make_shared<engine::Sprite>("f" + std::to_string(i), 8.0f, 8.0f));
      }
      // Copied from the first entry, so interval and times are the same; only the key and the
      // sprites differ.
      tovan::RxFrameData idle = first;
      idle.key = "idle";
      idle.sprites = {std::make_shared<engine::Sprite>("idle", 8.0f, 8.0f)};
      s.data = {first, idle};
    });
  }
  static std::string Shown(tovan::RxFrameAnimationScript* s) {
    // Before the first sprite is shown the renderer holds none, which reads as an empty name.
    return s->targetRenderer->sprite ? s->targetRenderer->sprite->name() : "";
  }
  /// The sprite names as they change, over `frames` frames.
  std::vector<std::string> Changes(tovan::RxFrameAnimationScript* s, int frames, std::vector<int>* at = nullptr) {
    std::vector<std::string> shown;
    // Starts from the sprite on show now, so one that the play call itself put up is not reported.
    // Frames in `at` count from 1.
    std::string last = Shown(s);
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      if (Shown(s) != last) {
        last = Shown(s);
        shown.push_back(last);
        if (at) at->push_back(frame);
      }
    }
    return shown;
  }
};

TEST_F(Frames, OnceShowsEachFrameOneIntervalApartFromTheStart) {
  tovan::RxFrameAnimationScript* frames = MakeFrames(4, 0.125f);
  // PlayOnce waits one interval before its first sprite: 0.125 s is 8 frames, so f0 comes at frame
  // 8 and f3 at frame 32. The remaining frames up to 60 show that nothing follows.
  frames->PlayOnce(0);
  std::vector<int> at;
  EXPECT_EQ(Changes(frames, 60, &at), (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
  EXPECT_EQ(at, (std::vector<int>{8, 16, 24, 32}));
  EXPECT_FALSE(frames->IsPlaying());
}

TEST_F(Frames, HandClickTogglePlaysTheClickWhenOnAndTheIdleWhenOff) {
  using Type = tovan::RxHandClickToggle::FramePlayType;
  struct Case {
    Type type;
    // The sprites seen within 24 frames, one every 4. Idle has no end of its own, so its list is
    // simply cut off after 24 / 4 = 6 changes, two full rounds.
    std::vector<std::string> expected;
  } cases[] = {
      {Type::PingPongOnce, {"f0", "f1", "f2", "f1", "f0"}},
      {Type::Once, {"f0", "f1", "f2"}},
      {Type::OnceReverse, {"f2", "f1", "f0"}},
      {Type::Idle, {"f0", "f1", "f2", "f0", "f1", "f2"}},
      {Type::PingOnce, {"f0", "f1", "f2"}},
  };
  for (const Case& c : cases) {
    tovan::RxFrameAnimationScript* frames = MakeFrames(3, 0.0625f);
    auto* hand = frames->gameObject()->AddComponent<tovan::RxHandClickToggle>();
    // Needed before OnChanged: the toggle is handed no frame script, it only shares its object
    // with the one it drives.
    hand->LoadComponent();
    hand->whenClick = {c.type, 0};
    hand->whenIdle = {Type::Once, 1};
    hand->OnChanged(true);
    // The ping types show f0 inside the call, while the once types wait an interval first. The
    // current sprite is therefore put in front, and an empty name is dropped again below.
    std::vector<std::string> shown{Shown(frames)};
    for (const std::string& name : Changes(frames, 24)) shown.push_back(name);
    if (shown.front().empty()) shown.erase(shown.begin());
    EXPECT_EQ(shown, c.expected) << "type " << static_cast<int>(c.type);
    // In the Idle case the click sequence is still running here, so switching off has to replace
    // it and not only start after it.
    hand->OnChanged(false);
    EXPECT_EQ(Changes(frames, 8), (std::vector<std::string>{"idle"})) << "off plays the idle entry";
  }
  auto* hand = MakeFrames(3, 0.0625f)->gameObject()->AddComponent<tovan::RxHandClickToggle>();
  hand->LoadComponent();
  // A scoped enum can hold a number that none of its names has. Such a type must throw and not
  // play something else.
  hand->whenClick = {static_cast<Type>(7), 0};
  EXPECT_THROW(hand->OnChanged(true), std::out_of_range);
}

TEST_F(Frames, SequencesPlayInTheirOrder) {
  struct Case {
    const char* name;
    void (*play)(tovan::RxFrameAnimationScript&);
    // In the last case the arguments mean entry 0, idle entry 1 and 2 rounds. Its idle has a
    // single sprite, so "idle" is listed once however long it plays.
    std::vector<std::string> expected;
  } cases[] = {
      {"reverse", [](tovan::RxFrameAnimationScript& s) { s.PlayReverseOnce(0); }, {"f2", "f1", "f0"}},
      {"ping", [](tovan::RxFrameAnimationScript& s) { s.PlayPingOnce(0); }, {"f0", "f1", "f2"}},
      {"ping-pong", [](tovan::RxFrameAnimationScript& s) { s.PlayPingPongOnce(0); }, {"f0", "f1", "f2", "f1", "f0"}},
      {"once then idle",
       [](tovan::RxFrameAnimationScript& s) { s.PlayOnceThenIdle(0, 1, 2); },
       {"f0", "f1", "f2", "f0", "f1", "f2", "idle"}},
  };
  for (const Case& c : cases) {
    tovan::RxFrameAnimationScript* frames = MakeFrames(3, 0.0625f);
    c.play(*frames);
    std::vector<std::string> shown;
    std::string last;
    for (int frame = 0; frame < 80; ++frame) {
      // Read before each step, so a sprite shown by the play call itself is caught as well. The
      // same sprite shown twice in a row counts as one entry.
      if (Shown(frames) != last) {
        last = Shown(frames);
        shown.push_back(last);
      }
      Step();
    }
    EXPECT_EQ(shown, c.expected) << c.name;
  }
}

TEST_F(Frames, AnEmptySequenceIsLoggedAndEnds) {
  // No sprites and no interval: an idle that went on repeating this entry would use up no time, so
  // the run has to end itself.
  tovan::RxFrameAnimationScript* frames = MakeFrames(0, 0.0f);
  frames->StartIdle(0);
  RunFrames(3);
  EXPECT_FALSE(frames->IsPlaying());
  EXPECT_TRUE(log().Contains("has no sprites"));
}

// A ping with nothing to show lasts no time, but its closing steps still run in order: the toggle,
// the wait of 0.25 s, then hiding.
TEST_F(Frames, APingWithoutSpritesStillShowsTogglesAndHides) {
  tovan::RxFrameAnimationScript* frames = MakeFrames(0, 0.0625f);
  auto* toggle = frames->gameObject()->AddComponent<Toggled>();
  frames->pingPong.actionAfterPing = {toggle};
  frames->pingPong.deactiveWhenPingPong = true;
  frames->pingPong.delayAfterPing = 0.25f;
  frames->gameObject()->SetActive(false);
  frames->PlayPingOnce(0);
  EXPECT_TRUE(frames->gameObject()->activeSelf());
  RunFrames(2);
  EXPECT_EQ(toggle->values, std::vector<bool>{true});
  EXPECT_TRUE(frames->gameObject()->activeSelf()) << "shown through the wait after the ping";
  // Together with the 2 frames already run this is more than the wait of 0.25 s.
  RunFor(0.3f);
  EXPECT_FALSE(frames->gameObject()->activeSelf());
  EXPECT_EQ(Shown(frames), "");
}

// The ping-pong of three frames 4 frames apart, 16-frame waits after the ping and after the pong: the toggles come
// at the end of the ping, the object is hidden at the very end, and a disabled component plays on to that end.
TEST_F(Frames, APingPongTogglesAfterThePingHidesAtItsEndAndPlaysOnWhileDisabled) {
  struct Case {
    const char* name;
    bool pong;
    bool disabled;
    // Frame number and event, in the order in which they are expected.
    std::vector<std::pair<int, std::string>> expected;
  };
  // A ping shows f0 inside the play call, then a sprite every 4 frames. The toggle comes at 12 and
  // not at 8, because the last sprite also gets its full interval.
  const std::vector<std::pair<int, std::string>> ping = {{0, "shown"}, {0, "f0"}, {4, "f1"}, {8, "f2"}, {12, "toggle"}};
  auto with = [&ping](std::vector<std::pair<int, std::string>> rest) {
    std::vector<std::pair<int, std::string>> all = ping;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The wait after the ping ends at 12 + 16 = 28. A plain ping hides there. A ping-pong shows f1
  // at 32 and f0 at 36, gives f0 its 4 frames and waits 16 more, which makes 56.
  const Case cases[] = {
      {"ping", false, false, with({{28, "hidden"}})},
      {"ping, disabled", false, true, with({{28, "hidden"}})},
      {"ping-pong", true, false, with({{32, "f1"}, {36, "f0"}, {56, "hidden"}})},
      {"ping-pong, disabled", true, true, with({{32, "f1"}, {36, "f0"}, {56, "hidden"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tovan::RxFrameAnimationScript* frames = MakeFrames(3, 0.0625f);
    auto* toggle = frames->gameObject()->AddComponent<Toggled>();
    frames->pingPong.actionAfterPing = {toggle};
    frames->pingPong.deactiveWhenPingPong = true;
    frames->pingPong.delayAfterPing = 0.25f;
    frames->pingPong.delayAfterPong = 0.25f;
    // Hidden before the play, so that being shown is an event of its own.
    frames->gameObject()->SetActive(false);
    std::vector<std::pair<int, std::string>> seen;
    std::string shown;
    bool active = false;
    std::size_t toggles = 0;
    // Compares the object with what was last seen and notes each difference. Changes within one
    // frame are noted in a fixed order, visibility, sprite, toggle, which is why "shown" stands
    // before "f0" at frame 0.
    auto look = [&](int frame) {
      if (frames->gameObject()->activeSelf() != active) {
        active = !active;
        seen.emplace_back(frame, active ? "shown" : "hidden");
      }
      if (Shown(frames) != shown) {
        shown = Shown(frames);
        seen.emplace_back(frame, shown);
      }
      // Takes up all new toggle values, so two within one frame would both appear.
      for (; toggles < toggle->values.size(); ++toggles)
        seen.emplace_back(frame, toggle->values[toggles] ? "toggle" : "off");
    };
    if (c.pong) {
      frames->PlayPingPongOnce(0);
    } else {
      frames->PlayPingOnce(0);
    }
    // Disabled only after the play has begun: the run must go on and reach the same events at the
    // same frames.
    if (c.disabled) frames->SetEnabled(false);
    look(0);
    for (int frame = 1; frame <= 80; ++frame) {
      Step();
      look(frame);
    }
    // Checked first because the loop below indexes both lists together. Printing the whole list
    // shows which event is missing or extra, and the other cases still run.
    if (seen.size() != c.expected.size()) {
      ADD_FAILURE() << testing::PrintToString(seen);
      continue;
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].second, c.expected[i].second) << i;
      // The order must be exact, but an event may come one frame early or late.
      EXPECT_NEAR(seen[i].first, c.expected[i].first, 1) << seen[i].second;
    }
    EXPECT_FALSE(frames->IsPlaying());
  }
}

// Without an interval each sprite still stays for one frame, so none is skipped, and the first
// comes in the frame after the play call.
TEST_F(Frames, AZeroIntervalShowsOneFramePerFrame) {
  tovan::RxFrameAnimationScript* frames = MakeFrames(3, 0.0f);
  frames->PlayOnce(0);
  std::vector<int> at;
  EXPECT_EQ(Changes(frames, 10, &at), (std::vector<std::string>{"f0", "f1", "f2"}));
  EXPECT_EQ(at, (std::vector<int>{1, 2, 3}));
}

TEST_F(Frames, IdleEndsOnDisableButOnceGoesOn) {
  tovan::RxFrameAnimationScript* idle = MakeFrames(3, 0.0625f);
  idle->StartIdle(0);
  RunFrames(5);
  // No frame follows before the check, so disabling must end the idle at once.
  idle->SetEnabled(false);
  EXPECT_FALSE(idle->IsPlaying());
  tovan::RxFrameAnimationScript* once = MakeFrames(3, 0.0625f);
  once->PlayOnce(0);
  once->SetEnabled(false);
  // Three sprites 4 frames apart need 12 frames, so 20 see the disabled run through to its last
  // sprite.
  RunFrames(20);
  EXPECT_EQ(Shown(once), "f2");
}

}  // namespace
}  // namespace animtest
