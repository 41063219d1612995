// The move, scale and fade animator: its worked cases (slide in from below, pop out, an idle channel's extra wait,
// a fade that keeps touches off, a pause in an In-then-Out), on real time so they also play at time scale 0.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "animation/base/RxAnimator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/game/animation/base/PopupAnchor.h"
#include "tests/support/game/RootScene.h"

namespace animtest {
namespace {

using tovan::RxAnimator;
using tovan::RxAnimatorState;

// Adds two readings to the animator fixture, so the tests compare poses and times and not the
// tweens behind them.
class MoveScaleFade : public AnimatorFixture {
 protected:
  static engine::Vector2 Anchored(RxAnimator* animator) {
    return animator->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  }
  /// Seconds of real time from now until the next after-in callback (or -1 after `limit` seconds).
  float SecondsToCallBack(CallBacks& seen, float limit = 5.0f) {
    float start = engine::Time::realtimeSinceStartup();
    size_t before = seen.values.size();
    // The limit becomes a whole number of frames, cut down by the cast. A frame is 1/64 s (0.2 s
    // holds 12.8 of them), so the default 5 s gives 320 frames.
    FramesUntil([&] { return seen.values.size() > before; }, static_cast<int>(limit / kFrame));
    // The size is checked again because the wait can also end at its limit; times.back() would
    // then be an old callback's time, or undefined on an empty list.
    return seen.values.size() > before ? seen.times.back() - start : -1.0f;
  }
};

class AtTimeScale : public MoveScaleFade, public ::testing::WithParamInterface<float> {
 protected:
  void SetUp() override {
    MoveScaleFade::SetUp();
    SetTimeScale(GetParam());
  }
};

// Timeline: the move runs from 0 to 0.3 s, the extra wait of 0.2 s follows, and the callback comes
// at 0.5 s. During the wait the pose is final but the animator still counts as busy.
TEST_P(AtTimeScale, ASlideFromBelowResetsThereMovesBackInTheTimeAndWaitsItsExtraDelay) {
  CallBacks seen;
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    a.moveIn.active = true;
    a.moveIn.value = {0.0f, -500.0f, 0.0f};
    a.moveIn.time = 0.3f;
    a.moveIn.beforeAfterDelay = 0.2f;
    a.settings.afterInCallBack = 1;
  });
  EXPECT_FALSE(animator->gameObject()->activeSelf()) << "hidden until an In moves it";
  animator->Prepare();
  EXPECT_EQ(Anchored(animator), (engine::Vector2{0.0f, -500.0f}));

  animator->Animator_In();
  EXPECT_TRUE(animator->gameObject()->activeSelf());
  EXPECT_EQ(animator->state, RxAnimatorState::MovingIn);
  EXPECT_TRUE(animator->IsAnimating());
  RunFor(0.15f);
  // The tolerance is two frames of travel: 500 units in 0.3 s is about 1667 a second, so about 52
  // units at 1/64 s a frame.
  EXPECT_NEAR(Anchored(animator).y, -250.0f, 500.0f * 2 * kFrame / 0.3f) << "linear, halfway";
  RunFor(0.15f + kFrame);
  EXPECT_EQ(Anchored(animator), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_TRUE(animator->IsAnimating()) << "busy through the extra wait";
  EXPECT_TRUE(seen.values.empty());

  float total = 0.3f + kFrame + SecondsToCallBack(seen);
  EXPECT_NEAR(total, 0.5f, 2 * kFrame);
  EXPECT_EQ(animator->state, RxAnimatorState::Idle);
  EXPECT_FALSE(animator->IsAnimating());
}

TEST_P(AtTimeScale, APopOutGrowsForHalfItsTimeAndComesBackToTheScaleItHad) {
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    a.scaleOut.active = true;
    a.scaleOut.pop = true;
    a.scaleOut.value = {1.2f, 1.2f, 1.2f};
    a.scaleOut.time = 0.4f;
    a.settings.deactiveAfterOut = false;
  });
  // Set after the animator was made, so the 0.8 at the end has to come from the scale at the start
  // of the Out.
  animator->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  bool done = false;
  std::ignore = animator->IO_AnimatorOut().Subscribe([](const rx::Unit&) {}, {}, [&] { done = true; });
  EXPECT_EQ(animator->state, RxAnimatorState::MovingOut);
  RunFrames(1);  // the Out waits a frame before its tweens
  float peak = 0.0f;
  float seconds = 0.0f;
  while (seconds < 0.4f + 2 * kFrame) {
    Step();
    seconds += kFrame;
    peak = std::max(peak, animator->transform()->localScale().x);
    // One sample gets in here: frame 13, at 0.203 s, lies 0.003 s from the turn, within half a
    // frame (0.0078 s). Frames 12 and 14 are more than 0.012 s off.
    if (std::abs(seconds - 0.2f) < kFrame / 2) {
      EXPECT_NEAR(animator->transform()->localScale().x, 1.2f, 0.05f);
    }
  }
  // The turn at 0.2 s falls between frames (12.8 of them), so the highest sample is within a frame's growth.
  EXPECT_LE(peak, 1.2f + 1e-4f);
  // Growing by 0.4 in 0.2 s is 2 a second, so one frame adds 2 * kFrame, about 0.031; the highest
  // sample may miss the turn by that much.
  EXPECT_GE(peak, 1.2f - 2.0f * kFrame);
  EXPECT_NEAR(animator->transform()->localScale().x, 0.8f, 1e-4f) << "back to the scale the Out began with";
  FramesUntil([&] { return done; });
  EXPECT_TRUE(done);
  EXPECT_EQ(animator->state, RxAnimatorState::Reset);
}

TEST_P(AtTimeScale, AnInactiveChannelsExtraWaitStillCounts) {
  CallBacks seen;
  RxAnimator* animator = MakeUi<RxAnimator>({10.0f, 20.0f}, [](RxAnimator& a) {
    a.moveIn.active = true;
    a.moveIn.value = {10.0f, -300.0f, 0.0f};
    a.moveIn.time = 0.3f;
    a.fadeIn.beforeAfterDelay = 1.0f;
    a.settings.afterInCallBack = 2;
  });
  animator->Animator_In();
  // The waits run side by side: the longer one, max(0.3, 1.0) = 1.0 s, sets the time. Two frames
  // of tolerance rule out both the move's 0.3 s and a sum of 1.3 s.
  EXPECT_NEAR(SecondsToCallBack(seen), 1.0f, 2 * kFrame);
  EXPECT_EQ(Anchored(animator), (engine::Vector2{10.0f, 20.0f}));
}

// Timeline: in until 0.25 s, callback, pause until 2.25 s, out until 2.5 s. The x value goes from
// -400 to 0 and then on to 400.
TEST_P(AtTimeScale, AnInThenOutPausesBetweenItsInCallBackAndItsOut) {
  CallBacks seen;
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    a.moveIn.active = true;
    a.moveIn.value = {-400.0f, 0.0f, 0.0f};
    a.moveIn.time = 0.25f;
    a.moveOut.active = true;
    a.moveOut.value = {400.0f, 0.0f, 0.0f};
    a.moveOut.time = 0.25f;
    a.settings.delayAfterOut = 2.0f;
    a.settings.afterInCallBack = 3;
  });
  animator->Animator_InThenOut();
  EXPECT_NEAR(SecondsToCallBack(seen), 0.25f, 2 * kFrame);
  // This stops at about 2.15 s, 0.1 s short of the pause's end; the next run reaches about 2.65 s,
  // beyond the end of the Out.
  RunFor(1.9f);
  EXPECT_EQ(Anchored(animator).x, 0.0f) << "still pausing";
  EXPECT_TRUE(animator->gameObject()->activeSelf());
  RunFor(0.5f);
  EXPECT_EQ(Anchored(animator).x, 400.0f);
  RunFrames(2);
  EXPECT_FALSE(animator->gameObject()->activeSelf()) << "hidden when the Out ends";
  EXPECT_EQ(animator->state, RxAnimatorState::Reset);
}

// Each of the four AtTimeScale tests runs at scale 1 and at 0. At 0 a scaled clock stands still,
// so a tween or wait driven by it would not get anywhere.
INSTANTIATE_TEST_SUITE_P(GameRunningAndPaused, AtTimeScale, ::testing::Values(1.0f, 0.0f));

TEST_F(MoveScaleFade, AFadeInOnACanvasGroupKeepsTouchesOffUntilItEnds) {
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    // The group's own alpha, 0.9 and not 1, is the value the fade must end at; StartAlpha reports
    // it.
    a.gameObject()->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.9f);
    a.fadeIn.active = true;
    a.fadeIn.value = 0.0f;
    a.fadeIn.time = 0.5f;
  });
  auto* group = animator->gameObject()->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_FLOAT_EQ(animator->StartAlpha(), 0.9f);
  animator->Prepare();
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  animator->Animator_In();
  RunFor(0.25f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_NEAR(group->alpha(), 0.45f, 0.05f);
  RunFor(0.25f + 2 * kFrame);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(group->alpha(), 0.9f);

  // Prepare brings back the hidden pose, so the checks after SetAtIn show what that call restores
  // without a tween.
  animator->Prepare();
  animator->SetAtIn(false);
  EXPECT_TRUE(group->blocksRaycasts) << "a jump to the shown pose takes touches again";
  EXPECT_FLOAT_EQ(group->alpha(), 0.9f);
}

TEST_F(MoveScaleFade, AnOutFadeStopsTouchesAtItsStartAndHidesTheObjectAtItsEnd) {
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    a.gameObject()->AddComponent<engine::ui::CanvasGroup>();
    a.fadeOut.active = true;
    a.fadeOut.value = 0.2f;
    a.fadeOut.time = 0.3f;
  });
  auto* group = animator->gameObject()->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_TRUE(animator->gameObject()->activeSelf()) << "no In: not hidden at registration";
  animator->Animator_Out();
  RunFrames(1);
  EXPECT_FALSE(group->blocksRaycasts);
  RunFor(0.3f + kFrame);
  EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
  RunFrames(2);
  EXPECT_FALSE(animator->gameObject()->activeSelf());
}

}  // namespace
}  // namespace animtest

namespace animtest {
namespace {

class MoveWithLocations : public MoveScaleFade {
 protected:
  void SetUp() override {
    MoveScaleFade::SetUp();
    scene = testkit::RootScene::Build();
    Step();
  }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(MoveWithLocations, AnInStartsAtTheLocationAndAnOutEndsThere) {
  ShowPopupAnchor(*scene, {300.0f, 400.0f, 0.0f});
  RxAnimator* animator = nullptr;
  {
    engine::ConstructionScope scope;
    engine::Transform* holder = engine::GameObject::Create("Holder")->transform();
    // The offset parent tells world from local space: the anchor's position taken as a local one
    // would put the panel at {400, 400, 0} in the world.
    holder->SetPosition({100.0f, 0.0f, 0.0f});
    animator = engine::ui::RectTransform::Create("Panel", holder)->gameObject()->AddComponent<RxAnimator>();
    for (tovan::RxAnimatorMove* move : {&animator->moveIn, &animator->moveOut}) {
      move->active = true;
      move->type = tovan::AnimatorMoveType::LocationManager;
      move->time = 0.3f;
    }
    animator->settings.deactiveAfterOut = false;
  }
  const engine::Vector3 anchor{300.0f, 400.0f, 0.0f};
  animator->Prepare();
  EXPECT_EQ(animator->transform()->position(), anchor) << "the In starts at the location";
  animator->Animator_In();
  RunFor(0.5f);
  EXPECT_EQ(animator->transform()->position(), (engine::Vector3{100.0f, 0.0f, 0.0f})) << "back where it was placed";
  animator->Animator_Out();
  RunFor(0.5f);
  EXPECT_EQ(animator->transform()->position(), anchor) << "the Out ends at the location";
}

class AnimatorSounds : public MoveScaleFade {
 protected:
  void SetUp() override {
    MoveScaleFade::SetUp();
    scene = testkit::RootScene::Build([](testkit::RootScene& s) {
      s.audio->soundDictionary = {{1, std::make_shared<engine::AudioClip>("whoosh", 0.2f), 1.0f}};
    });
    Step();
  }
  size_t Plays() const { return scene->oneShotSource->plays().size(); }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(AnimatorSounds, TheInSoundOnStartMoveWaitsForTheMoveDelay) {
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    a.moveIn.active = true;
    a.moveIn.value = {0.0f, -100.0f, 0.0f};
    a.moveIn.delay = 0.25f;
    a.settings.whenSoundStartIn = tovan::WhenSoundStart::OnStartMove;
    a.settings.animInSound = 1;
  });
  animator->Animator_In();
  EXPECT_EQ(Plays(), 0u);
  // The checks bracket the 0.25 s delay: silent at two frames before it, played by two frames
  // after it.
  RunFor(0.25f - 2 * kFrame);
  EXPECT_EQ(Plays(), 0u);
  RunFor(4 * kFrame);
  EXPECT_EQ(Plays(), 1u);
}

TEST_F(AnimatorSounds, ADelayedSoundOfAHiddenAnimatorNeverPlays) {
  RxAnimator* animator = MakeUi<RxAnimator>({0.0f, 0.0f}, [](RxAnimator& a) {
    a.moveIn.active = true;
    a.settings.animInSound = 1;
  });
  // The active In leaves the object hidden at registration, so this request is made while it is
  // hidden. Showing it next, well before the 0.5 s are over, does not bring the sound back.
  animator->StartInSound(0.5f);
  animator->Activate();
  RunFor(1.0f);
  EXPECT_EQ(Plays(), 0u) << "the object's state counts when the sound is asked for";
  // The same call on a shown object does play, so the silence above comes from the hidden state
  // and not from the set-up.
  animator->StartInSound(0.5f);
  RunFor(0.5f + 2 * kFrame);
  EXPECT_EQ(Plays(), 1u);
}

}  // namespace
}  // namespace animtest
