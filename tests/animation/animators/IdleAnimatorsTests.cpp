// The idle animators: breathing scale and alpha, the loop count shared by channels that wrap in
// different frames, the starting phase, the
// pulse hold, periods of 0 that must not turn to NaN, real-time channels while paused, the scale cycle's order,
// the toggle blink, and the random triggers of a state machine with a fixed seed.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/RxIdleAnimator.h"
#include "animation/animators/RxIdleScaleSequenceAnimator.h"
#include "animation/animators/RxIdleTurnOnOff.h"
#include "animation/animators/RxRandomAnimationIdle.h"
#include "platform/core/Random.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/AnimatorController.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

using tovan::AnimatorLoopType;
using tovan::RxAnimatorState;
using tovan::RxIdleAnimator;

// Builds idle animators on fresh objects, starts them with Animator_In, steps simulated frames and
// compares scale, alpha, position or angle with the value expected at that moment. A channel runs
// forward through its period and then backward, so expected values are points on a triangle wave,
// with a tolerance of about two frames of travel. MakeIdle applies the settings before its
// construction scope closes. The second fixture, RandomTriggers, does the same for animators that
// fire state machine triggers, read back from the machine's recorded calls.
class IdleAnimators : public AnimatorFixture {
 protected:
  /// An idle animator that stays shown between loops, on an object with a canvas group.
  RxIdleAnimator* MakeIdle(const std::function<void(RxIdleAnimator&)>& configure) {
    engine::ConstructionScope scope;
    engine::GameObject* object = engine::GameObject::Create("Idle");
    object->AddComponent<engine::ui::CanvasGroup>();
    auto* idle = object->AddComponent<RxIdleAnimator>();
    idle->settings.deactiveAfterOut = false;
    configure(*idle);
    return idle;
  }
  static float ScaleX(engine::Component* c) { return c->transform()->localScale().x; }
  static float Alpha(engine::Component* c) { return c->gameObject()->GetComponent<engine::ui::CanvasGroup>()->alpha(); }
};

TEST_F(IdleAnimators, ScaleBreathesToItsTopInOneSecondAndBackAndOutRestoresTheRegisteredScale) {
  RxIdleAnimator* idle = MakeIdle([](RxIdleAnimator& a) {
    a.scale = true;
    a.fade = true;
    // This scale is the one that Animator_Out brings back. The loop does not multiply it: it
    // writes 1 to 1.1 directly, so the samples below are near 1 and not near 3.
    a.transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
  });
  idle->Animator_In();
  EXPECT_EQ(idle->state, RxAnimatorState::MovingIn);
  EXPECT_TRUE(idle->IsAnimating());
  // The start delay of 0 lasts a frame; then every frame advances the channels by one frame time.
  struct Sample {
    float at, scale, alpha;
  };
  float now = 0.0f;
  // Scale goes from 1 to 1.1 and alpha from 1 to 0 in one second, then both return. At 2.75 s the
  // third pass is 0.75 of the way forward: scale 1 + 0.1 * 0.75 = 1.075, alpha 1 - 0.75 = 0.25.
  for (const Sample& s : {Sample{0.5f, 1.05f, 0.5f}, Sample{1.0f, 1.1f, 0.0f}, Sample{1.5f, 1.05f, 0.5f},
                          Sample{2.0f, 1.0f, 1.0f}, Sample{2.75f, 1.075f, 0.25f}}) {
    // RunFor takes a duration, so only the time since the last sample is run.
    RunFor(s.at - now);
    now = s.at;
    EXPECT_NEAR(ScaleX(idle), s.scale, 0.1f * 2 * kFrame) << s.at;
    EXPECT_NEAR(Alpha(idle), s.alpha, 2 * kFrame) << s.at;
  }
  idle->Animator_Out();
  // Checked before any frame runs: Out restores scale and alpha within the call.
  EXPECT_FLOAT_EQ(ScaleX(idle), 3.0f);
  EXPECT_FLOAT_EQ(Alpha(idle), 1.0f);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(idle), 3.0f) << "the loop has ended";
  EXPECT_EQ(idle->state, RxAnimatorState::Idle);
  EXPECT_FALSE(idle->IsAnimating());
}

TEST_F(IdleAnimators, TheLoopCountIsSharedByAllChannels) {
  RxIdleAnimator* idle = MakeIdle([](RxIdleAnimator& a) {
    a.scale = true;
    a.fade = true;
    // Both channels take 1 s, so they wrap together at 1 s and bring the count to 2. The third
    // wrap comes at 2 s, between the two checks at 1.9 s and 2.1 s.
    a.loopCount = 3;
  });
  idle->Animator_In();
  RunFor(1.9f);
  EXPECT_TRUE(idle->IsAnimating()) << "two wraps after the first period";
  RunFor(0.2f);
  EXPECT_FALSE(idle->IsAnimating()) << "the third wrap, in the second period, ends it";
  EXPECT_EQ(idle->state, RxAnimatorState::Idle);
  EXPECT_FLOAT_EQ(ScaleX(idle), 1.0f);
}

// Scale over 1 s and fade over 0.75 s wrap in different frames: fade at 0.75 s, scale at 1 s, fade at 1.5 s. Each
// wrap counts once toward the shared loop count, on game time, and turns back only its own channel.
TEST_F(IdleAnimators, ChannelsWrappingInDifferentFramesCountOnceEachAndTurnOnlyThemselves) {
  struct Case {
    int loopCount;
    float timeScale;
    float endsAt;  // real seconds; below 0: still running after 5 s
  };
  // Wraps fall at 0.75, 1 and 1.5 s of game time, so a count of 2 ends at 1 s and a count of 3 at
  // 1.5 s. At half speed 1.5 s of game time takes 3 s of real time, and at time scale 0 no wrap
  // comes. A loop count of 0 has no end.
  const Case cases[] = {{2, 1.0f, 1.0f}, {3, 1.0f, 1.5f}, {3, 0.5f, 3.0f}, {3, 0.0f, -1.0f}, {0, 1.0f, -1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("loop count " + std::to_string(c.loopCount) + " at time scale " + std::to_string(c.timeScale));
    SetTimeScale(c.timeScale);
    RxIdleAnimator* idle = MakeIdle([&c](RxIdleAnimator& a) {
      a.scale = true;
      a.fade = true;
      a.fadeTime = 0.75f;
      a.loopCount = c.loopCount;
    });
    idle->Animator_In();
    // Taken out here so that the frames counted below start with the channels.
    Step();  // the start delay of 0 lasts a frame
    if (c.loopCount == 0) {
      // After 1.25 s scale is 0.25 s into its way back: 1.1 - 0.025 = 1.075. Fade is 0.5 s into
      // its 0.75 s way back, so alpha has risen to 2/3.
      RunFor(1.25f);
      EXPECT_NEAR(ScaleX(idle), 1.075f, 0.1f * 2 * kFrame) << "scale on its way back since 1 s";
      EXPECT_NEAR(Alpha(idle), 1.0f - 1.0f / 3.0f, 2 * kFrame / 0.75f) << "fade on its way back since 0.75 s";
    }
    // The limit of 320 frames is 5 s, which lets the cases without an end fall through to the
    // check below.
    const int frames = FramesUntil([idle] { return !idle->IsAnimating(); }, 5 * 64);
    if (c.endsAt < 0) {
      EXPECT_TRUE(idle->IsAnimating());
    } else {
      EXPECT_NEAR(frames * kFrame, c.endsAt, 2 * kFrame);
      EXPECT_FLOAT_EQ(ScaleX(idle), 1.0f) << "reset at the end";
    }
    // The endless cases are still looping here and would otherwise run on beside the next case.
    idle->Animator_Out();
  }
  SetTimeScale(1.0f);
}

TEST_F(IdleAnimators, StartFromPlacesAMoverHalfWayBeforeTheDelayAndStartsEachChannelThere) {
  RxIdleAnimator* idle = MakeIdle([](RxIdleAnimator& a) {
    a.move = true;
    a.scale = true;
    a.startFrom = 0.5f;
    a.settings.delayBeforeIn = 1.0f;
  });
  idle->Animator_In();
  // The mover covers 10 units, so a start of 0.5 puts it at 5. This holds at once, while the 1 s
  // delay has yet to run.
  EXPECT_NEAR(idle->transform()->localPosition().x, 5.0f, 1e-4f);
  RunFor(1.0f);
  EXPECT_NEAR(ScaleX(idle), 1.05f, 0.1f * 2 * kFrame);
  RunFor(1.0f);
  // The move takes 3 s and began at its half, 1.5 s. One second later it stands at 2.5 s of 3,
  // about 8.33.
  EXPECT_NEAR(idle->transform()->localPosition().x, 10.0f * 2.5f / 3.0f, 10.0f * 2 * kFrame / 3.0f);
}

TEST_F(IdleAnimators, APulseSnapsToItsTopAndHoldsEveryPeriodEvenWithTheChannelsOff) {
  RxIdleAnimator* idle = MakeIdle([](RxIdleAnimator& a) {
    // Setting this time is enough to enter pulse mode: neither `scale` nor `fade` is switched on,
    // yet both values move. The forward pass takes the whole 2 s, so scale is half way at 1 s.
    a.idleTime = 2.0f;
    // Serves as the hold at the top, from 2 s to 2.5 s. The check near 2.43 s still sees the exact
    // top, and the one near 2.63 s sees the way back.
    a.settings.delayAfterOut = 0.5f;
  });
  idle->Animator_In();
  RunFor(1.0f);
  EXPECT_NEAR(ScaleX(idle), 1.05f, 0.1f * 2 * kFrame) << "pulse mode drives scale whatever `scale` says";
  RunFor(1.0f + 2 * kFrame);
  EXPECT_FLOAT_EQ(ScaleX(idle), 1.1f);
  EXPECT_FLOAT_EQ(Alpha(idle), 0.0f);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(ScaleX(idle), 1.1f) << "held";
  RunFor(0.2f);
  EXPECT_LT(ScaleX(idle), 1.1f) << "the backward pass after the hold";
}

TEST_F(IdleAnimators, PeriodsOfZeroLastOneFrameAndNeverGiveNaN) {
  for (bool pulse : {false, true}) {
    RxIdleAnimator* idle = MakeIdle([pulse](RxIdleAnimator& a) {
      a.scale = true;
      a.fade = true;
      // Dividing elapsed time by a period of 0 could give 0/0. Each frame must instead land
      // exactly on one end, 1 or 1.1, with nothing between.
      a.scaleTime = 0.0f;
      a.fadeTime = 0.0f;
      if (pulse) a.idleTime = 0.0f;
    });
    idle->Animator_In();
    std::vector<float> scales;
    for (int frame = 0; frame < 4; ++frame) {
      Step();
      scales.push_back(ScaleX(idle));
      EXPECT_TRUE(std::isfinite(Alpha(idle))) << "pulse " << pulse;
    }
    for (float s : scales) EXPECT_TRUE(s == 1.0f || s == 1.1f) << "pulse " << pulse << ": " << s;
    // Compares the second and third samples because the first step belongs to the start delay.
    EXPECT_NE(scales[1], scales[2]) << "a ping-pong of one frame each way";
    idle->Animator_Out();
  }
}

TEST_F(IdleAnimators, RealTimeChannelsMoveWhileThePausedSpinStands) {
  RxIdleAnimator* idle = MakeIdle([](RxIdleAnimator& a) {
    // Covers the scale channel but not the spin, which stays on game time. With time stopped the
    // scale reaches its half in 0.5 s while the angle is still 0.
    a.unscaledTime = true;
    a.scale = true;
    a.rotateAdd = true;
    a.rotateSpeed = 90.0f;
    a.rotateCoordinate = RxIdleAnimator::RotateCoordinate::Z;
  });
  SetTimeScale(0.0f);
  idle->Animator_In();
  RunFor(0.5f);
  EXPECT_NEAR(ScaleX(idle), 1.05f, 0.1f * 2 * kFrame);
  EXPECT_FLOAT_EQ(idle->transform()->localEulerAngles().z, 0.0f);
  SetTimeScale(1.0f);
  RunFor(0.5f);
  // Only the 0.5 s since time resumed count: 90 degrees a second gives 45.
  EXPECT_NEAR(idle->transform()->localEulerAngles().z, 45.0f, 90.0f * 2 * kFrame);
}

TEST_F(IdleAnimators, TheScaleSequenceCyclesFromItsFirstElementAndStartsAgainAfterAnOut) {
  auto* cycle = Make<tovan::RxIdleScaleSequenceAnimator>([](tovan::RxIdleScaleSequenceAnimator& a) {
    a.settings.deactiveAfterOut = false;
    // Each element carries its scale and a leg of 0.5 s.
    for (float s : {1.0f, 2.0f, 3.0f}) a.sequences.push_back({{s, s, s}, 0.5f, tovan::LinearUnitCurve()});
  });
  // Four legs leave the cycle at 2, in the middle. A second round that kept its place would go on
  // toward 3, so starting at 1 again shows that the Out cleared it.
  for (int round = 0; round < 2; ++round) {
    cycle->Animator_In();
    EXPECT_FLOAT_EQ(ScaleX(cycle), 1.0f);
    std::vector<float> ends;
    for (int leg = 0; leg < 4; ++leg) {
      RunFor(0.5f);
      // Rounded to a tenth so that the leg ends can be compared as a whole vector.
      ends.push_back(std::round(ScaleX(cycle) * 10.0f) / 10.0f);
    }
    EXPECT_EQ(ends, (std::vector<float>{2.0f, 3.0f, 1.0f, 2.0f})) << round;
    cycle->Animator_Out();
    RunFor(0.1f);
    EXPECT_FALSE(cycle->IsAnimating());
  }
}

TEST_F(IdleAnimators, ASingleScaleElementChangesNothing) {
  auto* still = Make<tovan::RxIdleScaleSequenceAnimator>([](tovan::RxIdleScaleSequenceAnimator& a) {
    a.settings.deactiveAfterOut = false;
    // With no second element there is nothing to move toward, so the object keeps its own scale of
    // 1 and does not even take on the 2.
    a.sequences = {{{2.0f, 2.0f, 2.0f}, 0.5f, tovan::LinearUnitCurve()}};
  });
  still->Animator_In();
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(ScaleX(still), 1.0f);
}

TEST_F(IdleAnimators, TurnOnOffBlinksItsTogglesOnThenOffUntilReplaced) {
  Toggled* toggle = Make<Toggled>();
  auto* blink = Make<tovan::RxIdleTurnOnOff>([toggle](tovan::RxIdleTurnOnOff& a) {
    a.settings.deactiveAfterOut = false;
    // Keeps the In itself from setting the toggle, so the first recorded true comes from the
    // blink.
    a.settings.toggleTrueOnIn = false;
    a.timeOff = 0.5f;
    a.toggles = {toggle};
  });
  blink->Animator_In();
  EXPECT_EQ(toggle->values, (std::vector<bool>{true}));
  // The on time is left at its default, and the switch to off shows after 1 s. The off time of 0.5
  // s set above then leads to the next true.
  RunFor(1.0f + kFrame);
  EXPECT_EQ(toggle->values, (std::vector<bool>{true, false}));
  RunFor(0.5f);
  EXPECT_EQ(toggle->values, (std::vector<bool>{true, false, true}));
  // Stopped while on: the toggle is left as it is and no fourth value arrives in 2 s.
  blink->StopAnim();
  RunFor(2.0f);
  EXPECT_EQ(toggle->values.size(), 3u);
}

class RandomTriggers : public AnimatorFixture {
 protected:
  // Entries are name, flag bits, shortest wait and longest wait. The bits matter only to
  // RandomByFlag, so the other tests pass 0. The machine's controller declares the same names as
  // the entries.
  tovan::RxRandomAnimationIdle* MakeRandom(tovan::RxRandomAnimationIdle::RandomType type,
                                           std::vector<tovan::StringIntFloatFloat> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const auto& t : triggers) controller->parameters.push_back({t.valueStr});
    return Make<tovan::RxRandomAnimationIdle>([&](tovan::RxRandomAnimationIdle& a) {
      a.settings.deactiveAfterOut = false;
      a.animator = a.gameObject()->AddComponent<engine::Animator>();
      a.animator->runtimeAnimatorController = controller;
      a.triggers = triggers;
      a.randomType = type;
    });
  }
  /// The triggers set, in order.
  static std::vector<std::string> Fired(tovan::RxRandomAnimationIdle* idle) {
    std::vector<std::string> fired;
    for (const std::string& call : idle->animator->calls()) {
      if (call.starts_with("SetTrigger ")) fired.push_back(call.substr(11));
    }
    return fired;
  }
};

TEST_F(RandomTriggers, SequenceFiresTheNextEntryEachAfterItsOwnWait) {
  auto* idle = MakeRandom(tovan::RxRandomAnimationIdle::RandomType::Sequence,
                          {{"a", 0, 0.5f, 0.5f}, {"b", 0, 0.25f, 0.25f}, {"c", 0, 1.0f, 1.0f}});
  idle->Animator_In();
  // The first entry is the starting point and is not fired: the animator moves on to "b", waits
  // that entry's 0.25 s and then fires it. Equal wait limits leave nothing to chance, so the times
  // are 0.25, 1.25, 1.75 and 2 s.
  RunFor(0.25f + kFrame);
  EXPECT_EQ(Fired(idle), (std::vector<std::string>{"b"}));
  RunFor(1.0f);
  EXPECT_EQ(Fired(idle), (std::vector<std::string>{"b", "c"}));
  RunFor(0.5f + 0.25f + kFrame);
  EXPECT_EQ(Fired(idle), (std::vector<std::string>{"b", "c", "a", "b"}));
}

TEST_F(RandomTriggers, RandomPicksRepeatWithTheSeedAndFlagsPickOnlyNamedEntries) {
  std::vector<std::vector<std::string>> runs;
  for (int run = 0; run < 2; ++run) {
    // Seeded anew before each animator is made, so both runs draw the same numbers from their
    // first wait on.
    engine::Random::InitState(42);
    auto* idle = MakeRandom(tovan::RxRandomAnimationIdle::RandomType::RandomIndex,
                            {{"a", 0, 0.0f, 0.1f}, {"b", 0, 0.0f, 0.1f}, {"c", 0, 0.0f, 0.1f}});
    idle->Animator_In();
    RunFor(1.0f);
    runs.push_back(Fired(idle));
    // The generator is shared, so a first animator left running would take draws away from the
    // second run.
    idle->StopAnim();
  }
  // Even at the longest wait of 0.1 s plus one frame for each pick, 8 picks take about 0.93 s and
  // fit into the second that was run.
  EXPECT_GE(runs[0].size(), 8u);
  EXPECT_EQ(runs[0], runs[1]);

  // Entry 0 leads to 1 or 2, entry 1 and 2 back to 0.
  auto* flags = MakeRandom(tovan::RxRandomAnimationIdle::RandomType::RandomByFlag,
                           {{"a", 0b110, 0.0f, 0.0f}, {"b", 0b001, 0.0f, 0.0f}, {"c", 0b001, 0.0f, 0.0f}});
  // Bit n permits entry n, so 0b110 permits 1 and 2, and 0b001 permits 0.
  flags->Animator_In();
  RunFrames(40);
  std::vector<std::string> fired = Fired(flags);
  ASSERT_GE(fired.size(), 30u) << "a wait of 0 lasts a frame";
  for (std::size_t i = 0; i < fired.size(); ++i) {
    // Entry 0 is where the walk starts and is not fired, so position 0 holds "b" or "c" and "a"
    // falls on the odd positions.
    EXPECT_EQ(fired[i] == "a", i % 2 == 1) << i << " " << fired[i];
  }
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(RandomTriggers, AFlagPastTheTriggersOrNoFlagAtAllEndsThePhaseWithAnError) {
  // 0b1000 sets only bit 3, one past the last index 2, and 0 sets none. Both belong to the
  // starting entry, so the very first pick fails.
  for (int bits : {0b1000, 0}) {
    // Emptied each round, since the count below must belong to this round alone.
    log().Clear();
    auto* idle = MakeRandom(tovan::RxRandomAnimationIdle::RandomType::RandomByFlag,
                            {{"a", bits, 0.0f, 0.0f}, {"b", 0b001, 0.0f, 0.0f}, {"c", 0b001, 0.0f, 0.0f}});
    idle->Animator_In();
    RunFrames(5);
    EXPECT_TRUE(Fired(idle).empty()) << bits;
    // Five frames give one message, not five: the phase ends with the error and does not try
    // again.
    EXPECT_EQ(log().Problems().size(), 1u) << bits;
    EXPECT_TRUE(log().Contains("outside the 3 triggers")) << bits;
  }
}

}  // namespace
}  // namespace animtest
