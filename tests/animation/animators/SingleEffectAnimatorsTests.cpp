// The single-effect animators: the scale-in per axis and its out-and-back form, the flight toward a target at a
// speed, the sprite resize, the shine sweep with its pauses, the scroll view switched off on real time, and the
// skeletal players that have no runtime to play on.
#include <cmath>

#include <gtest/gtest.h>

#include "animation/animators/AnimatorSpriteResizeScript.h"
#include "animation/animators/RxMoveTowards.h"
#include "animation/animators/RxScaleIn.h"
#include "animation/animators/RxShinny.h"
#include "animation/animators/RxSkeletonPlay.h"
#include "animation/animators/RxTurnOffScrollRectThenFocus.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/ShineEffect.h"
#include "platform/rx/Operators.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Runs each animator through its public calls and reads the result from the scene: scale,
// position, size, redraw count or log. Timing is checked in two ways, by counting frames until an
// In completes or by running a set time and comparing with a tolerance of a few frames. The
// animators get deactiveAfterOut = false in most tests so that their objects stay on for the
// checks.
class SingleEffects : public AnimatorFixture {
 protected:
  /// Frames until the In subscribed through the animator's observable ends.
  template <class A>
  int FramesOfIn(A* animator, int limit = 2000) {
    bool done = false;
    // The empty handlers ignore values and errors; completion alone ends the count.
    rx::Disposable in = animator->IO_AnimatorIn().Subscribe([](const rx::Unit&) {}, {}, [&done] { done = true; });
    const int frames = FramesUntil([&done] { return done; }, limit);
    // The subscription refers to the local done, so it must be gone before this function returns.
    in.Dispose();
    return frames;
  }
  static engine::Vector3 Scale(engine::Component* c) { return c->transform()->localScale(); }
};

// The target is the scale the object has when it is set up, here 2, so it is assigned in the
// callback before the animator can record it.
TEST_F(SingleEffects, AScaleInGrowsEachAxisByItsOwnEaseOrCurveToTheDesignedScale) {
  auto* scale = Make<tovan::RxScaleIn>([](tovan::RxScaleIn& s) {
    s.settings.deactiveAfterOut = false;
    s.transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    s.scaleIn.value = {0.0f, 0.0f, 0.0f};
    s.scaleIn.time = 0.5f;
    s.scaleIn.easeX = engine::Ease::Linear;
    s.scaleIn.easeY = engine::Ease::InQuad;
    s.scaleIn.easeZ = engine::Ease::OutQuad;
  });
  scale->Animator_In();
  // Even a start delay of 0 takes a frame, so right after the call the animator has been reset but
  // has not begun its In.
  EXPECT_EQ(scale->state, tovan::RxAnimatorState::Reset);
  Step();
  EXPECT_EQ(Scale(scale), engine::Vector3(0.0f, 0.0f, 0.0f)) << "the In starts at scaleIn.value";
  RunFor(0.25f);
  const engine::Vector3 half = Scale(scale);
  // The x axis is linear, so it tells the true progress p whatever frame the check falls on. The
  // other axes are compared with that p: at p = 0.5, y would be 0.5 and z 1.5.
  const float p = half.x / 2.0f;
  EXPECT_NEAR(p, 0.5f, 2 * kFrame / 0.5f);
  EXPECT_NEAR(half.y, 2.0f * p * p, 1e-5f) << "in-quad";
  EXPECT_NEAR(half.z, 2.0f * (1.0f - (1.0f - p) * (1.0f - p)), 1e-5f) << "out-quad";
  RunFor(0.25f + 2 * kFrame);
  EXPECT_EQ(Scale(scale), engine::Vector3(2.0f, 2.0f, 2.0f));

  scale->scaleIn.useCurve = true;
  // The curve ends at 0.5, so x runs from 0 to 0 + (2 - 0) * 0.5 = 1 and is not pulled on to 2.
  scale->scaleIn.curveX = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
  // A frame for the start delay of 0, then 0.5 s of frames.
  EXPECT_EQ(FramesOfIn(scale), 1 + 32);
  EXPECT_FLOAT_EQ(Scale(scale).x, 1.0f) << "the curve's end is where the axis stays: half way";
}

TEST_F(SingleEffects, TheYoyoFormGoesOutAndBackWithoutASnapToTheEnd) {
  auto* scale = Make<tovan::RxScaleIn>([](tovan::RxScaleIn& s) {
    s.settings.deactiveAfterOut = false;
    s.yoyo = true;
    s.scaleIn.value = {3.0f, 3.0f, 3.0f};
    s.scaleIn.time = 0.3f;
  });
  scale->Animator_In();
  Step();
  EXPECT_FLOAT_EQ(Scale(scale).x, 3.0f) << "the first frame shows scaleIn.value";
  RunFor(0.15f);
  // Half of the 0.3 s play covers the 2 units between scale 1 and 3, so two frames of slack allow
  // 2 * 2 / 64 / 0.15, about 0.42.
  EXPECT_NEAR(Scale(scale).x, 3.0f, 2.0f * 2 * kFrame / 0.15f) << "out by the middle";
  // Ends the play in progress so that the count below starts with a fresh one.
  scale->StopAnim();
  const int frames = FramesOfIn(scale);
  // After the frame of the start delay, 0.3 s is 19.2 frames: the In ends on the 20th, at p = 20 / 19.2, where
  // w = 1 - |2p mod 2 - 1| is not 0.
  EXPECT_EQ(frames, 1 + 20);
  // p = 0.3125 / 0.3, about 1.042, so 2p mod 2 is about 0.083, w is about 0.083 and the scale
  // stays near 1.167 instead of 1.
  const float p = 20.0f * kFrame / 0.3f;
  const float w = 1.0f - std::abs(std::fmod(2.0f * p, 2.0f) - 1.0f);
  EXPECT_GT(w, 0.0f);
  EXPECT_NEAR(Scale(scale).x, 1.0f + 2.0f * w, 1e-4f) << "left where the last frame put it";
}

// The speed is left at its default; 100 units in 2 s make it 50 per second.
TEST_F(SingleEffects, AMoveTowardsArrivesAtSpeedTimesTimeFollowingItsTarget) {
  engine::Transform* target = engine::GameObject::Create("Target")->transform();
  target->SetPosition({100.0f, 0.0f, 0.0f});
  auto* move = Make<tovan::RxMoveTowards>([target](tovan::RxMoveTowards& m) {
    m.settings.deactiveAfterOut = false;
    m.targetTransforms = target;
  });
  const int frames = FramesOfIn(move);
  EXPECT_NEAR(frames * kFrame, 2.0f, 2 * kFrame) << "100 units at 50 per second";
  EXPECT_NEAR(move->transform()->position().x, 100.0f, 0.1f);

  move->transform()->SetPosition({0.0f, 0.0f, 0.0f});
  move->Animator_In();
  RunFor(1.0f);
  // By now the object is about half way along x. A target read once at the start would keep it on
  // that axis with y at 0, so any clear rise in y proves the later read.
  target->SetPosition({0.0f, 100.0f, 0.0f});
  RunFor(1.0f);
  EXPECT_GT(move->transform()->position().y, 10.0f) << "the target's place is read every frame";
}

// A missing target must not hang whoever waits for the In: it completes within two frames, leaves
// the object in place and logs one message.
TEST_F(SingleEffects, AMoveTowardsWithNothingToFlyToSaysSoAndEnds) {
  auto* move = Make<tovan::RxMoveTowards>([](tovan::RxMoveTowards& m) { m.settings.deactiveAfterOut = false; });
  EXPECT_EQ(move->GetTarget(), nullptr);
  EXPECT_LE(FramesOfIn(move), 2);
  EXPECT_EQ(move->transform()->position(), engine::Vector3::zero());
  EXPECT_EQ(log().Count("has no target and no Gold location to fly to"), 1);
}

TEST_F(SingleEffects, ASpriteResizeTweensInFromItsStartAndOutToItsEnd) {
  auto* resize = Make<tovan::AnimatorSpriteResizeScript>([](tovan::AnimatorSpriteResizeScript& r) {
    r.settings.deactiveAfterOut = false;
    r.spriteRenderer = r.gameObject()->AddComponent<engine::SpriteRenderer>();
    r.startSize = {4.0f, 2.0f};
    r.animatorInFrom = {0.0f, 0.0f};
    r.animatorOutTo = {8.0f, 1.0f};
  });
  auto size = [resize] { return resize->spriteRenderer->size; };
  resize->Animator_In();
  // No frame has run yet, so the call itself puts the sprite at animatorInFrom; otherwise the rest
  // size would show for a frame.
  EXPECT_EQ(size(), engine::Vector2(0.0f, 0.0f));
  RunFor(0.25f);
  EXPECT_NEAR(size().x, 2.0f, 4.0f * 2 * kFrame / 0.5f);
  RunFor(0.25f + 2 * kFrame);
  EXPECT_EQ(size(), engine::Vector2(4.0f, 2.0f));
  resize->Animator_Out();
  RunFor(0.5f + 2 * kFrame);
  EXPECT_EQ(size(), engine::Vector2(8.0f, 1.0f));

  EXPECT_TRUE(resize->HasIn());
  resize->ResetAnimation(false);
  EXPECT_EQ(size(), engine::Vector2(4.0f, 2.0f)) << "with an In the reset shows the rest size";
  // HasIn follows timeIn. With no In, the same reset gives the size of animatorInFrom instead of
  // startSize.
  resize->timeIn = 0.0f;
  EXPECT_FALSE(resize->HasIn());
  resize->ResetAnimation(false);
  EXPECT_EQ(size(), engine::Vector2(0.0f, 0.0f));
}

class Shine : public SingleEffects {
 protected:
  // This Make hides the fixture's template of the same name, which is why the call inside is
  // qualified. The effect is added before Reset because Reset is what looks for it on the object.
  tovan::RxShinny* Make(float time, float delay) {
    return AnimatorFixture::Make<tovan::RxShinny>([time, delay](tovan::RxShinny& s) {
      s.settings.deactiveAfterOut = false;
      s.time = time;
      s.delay = delay;
      s.gameObject()->AddComponent<engine::ui::ShineEffect>();
      s.Reset();
    });
  }
};

// A cycle starts with the pause, so with a delay of 2 and a time of 1 the sweeps begin at 2 s and
// 5 s. Between them the band rests at the end of its sweep, location 1.
TEST_F(Shine, TheBandSweepsForItsTimeThenPausesForItsDelayAgainAndAgain) {
  tovan::RxShinny* shine = Make(1.0f, 2.0f);
  ASSERT_TRUE(shine->shinyEffect) << "the editor's set-up found the effect";
  shine->Animator_In();
  struct Mark {
    float at;
    bool moving;
    float location;
  };
  float now = 0.0f;
  std::uint64_t redraws = 0;
  // Paused for 2 s, a sweep from 2 s to 3 s, paused to 5 s, a sweep again.
  for (const Mark& m : {Mark{1.0f, false, 0.0f}, Mark{1.9f, false, 0.0f}, Mark{2.5f, true, 0.5f},
                        Mark{2.9f, true, 0.9f}, Mark{4.5f, false, 1.0f}, Mark{5.5f, true, 0.5f}}) {
    RunFor(m.at - now);
    now = m.at;
    // Comparing the count across a single frame tells a moving band from a resting one, which the
    // location alone cannot do.
    const std::uint64_t before = shine->shinyEffect->redrawCount();
    Step();
    // The extra Step has used up a frame; without counting it each later mark would be reached one
    // frame later than the last.
    now += kFrame;
    EXPECT_EQ(shine->shinyEffect->redrawCount() > before, m.moving) << "at " << m.at << " s";
    EXPECT_NEAR(shine->shinyEffect->location, m.location, 3 * kFrame) << "at " << m.at << " s";
    redraws = shine->shinyEffect->redrawCount();
  }
  // One full sweep is 64 frames and the last mark lies half way through the second, so about 96
  // redraws are expected; more than 64 needs both.
  EXPECT_GT(redraws, 64u) << "a redraw on every frame of both sweeps";
}

TEST_F(Shine, ASweepOfNoLengthShowsTheCurvesEndOncePerPauseWithoutBlockingTheFrame) {
  tovan::RxShinny* shine = Make(0.0f, 0.25f);
  shine->Animator_In();
  RunFor(2.0f);
  EXPECT_FLOAT_EQ(shine->shinyEffect->location, 1.0f);
  // Two seconds hold at most eight pauses of 0.25 s; the lower bound leaves room for the frames
  // lost at the start and between pauses.
  EXPECT_GE(shine->shinyEffect->redrawCount(), 6u);
  EXPECT_LE(shine->shinyEffect->redrawCount(), 8u) << "one band per pause of 0.25 s";
}

TEST_F(SingleEffects, TheScrollViewComesBackAfterItsRealSecondsAlsoWhilePaused) {
  auto* off = Make<tovan::RxTurnOffScrollRectThenFocus>([](tovan::RxTurnOffScrollRectThenFocus& o) {
    o.settings.deactiveAfterOut = false;
    auto* scroll = engine::ui::RectTransform::Create("Scroll")->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->content = engine::ui::RectTransform::Create("Content", scroll->transform());
    o.scrollRect = scroll;
  });
  EXPECT_EQ(off->Content(), off->scrollRect->content.Get());
  // With the time scale at 0, scaled time stands still, so a wait on it would never end. The two
  // checks around 1 s bracket the default duration by two frames on each side.
  SetTimeScale(0.0f);
  off->Animator_In();
  EXPECT_FALSE(off->scrollRect->enabled());
  RunFor(1.0f - 2 * kFrame);
  EXPECT_FALSE(off->scrollRect->enabled());
  RunFor(4 * kFrame);
  EXPECT_TRUE(off->scrollRect->enabled());
}

TEST_F(SingleEffects, SkeletalPlayersWithoutARuntimeSayItOnceAndEndEachPhaseAfterAFrame) {
  auto* play = Make<tovan::RxSkeletonPlay>({}, "Hero");
  auto* mix = Make<tovan::RxSkeletonRandomIdleMix>({}, "Idle");
  auto* play2 = Make<tovan::RxSkeletonPlay2>({}, "Plain");
  // All three are handled as RxSkeletonPlay2, the base the other two share. Each gets three Ins,
  // an Out and an in-then-out, so a message logged per play would show up in the counts below.
  for (tovan::RxSkeletonPlay2* player : std::vector<tovan::RxSkeletonPlay2*>{play, mix, play2}) {
    EXPECT_FALSE(player->HasIn());
    EXPECT_FALSE(player->HasOut());
    EXPECT_TRUE(player->gameObject()->activeSelf()) << "no In: not hidden at registration";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FramesOfIn(player), 1) << player->name();
    player->Animator_Out();
    player->Animator_InThenOut();
    RunFrames(2);
  }
  EXPECT_EQ(log().Count("RxSkeletonPlay on Hero needs a skeletal-animation runtime"), 1);
  EXPECT_EQ(log().Count("RxSkeletonRandomIdleMix on Idle needs a skeletal-animation runtime"), 1);
  EXPECT_EQ(log().Count("needs a skeletal-animation runtime"), 2) << "the plain player is quiet";
  EXPECT_EQ(log().Count(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace animtest
