// The step animator's fades, moves and flights on real time: what each target kind fades, where each move type
// lands, the followers, a flight's start speed and its acceleration, a missing or destroyed flight target, the
// hand-over while a fade goes on, and the order of the finishing steps.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "animation/steps/RxStepAnimator.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "tests/animation/base/AnimatorTestKit.h"
#include "tests/game/animation/base/PopupAnchor.h"
#include "tests/support/game/RootScene.h"

namespace animtest {
namespace {

// Builds step animators from small step records, starts them with Animator_In and samples alpha,
// position, scale and state as frames pass. The helpers fill one channel of a step, and the
// fixtures add what the animator needs around it: a kept pose at the end, or a scene with an
// anchor to fly to. Times are chosen so that samples fall half-way, just before or just after an
// event, often with the time scale at 0 to tell real time from game time. Kept must be applied
// before the run starts, as it changes how the run begins and ends.
tovan::StepAnimatorData FadeStep(float value, float time) {
  tovan::StepAnimatorData step;
  step.fade.active = true;
  step.fade.value = value;
  step.fade.time = time;
  return step;
}

// Turns on the move channel alone. For a LocationManager move the tests pass an empty value, since
// the place comes from the anchor.
tovan::StepAnimatorData MoveStep(tovan::AnimatorMoveType type, engine::Vector3 value, float time) {
  tovan::StepAnimatorData step;
  step.move.active = true;
  step.move.type = type;
  step.move.value = value;
  step.move.time = time;
  return step;
}

class StepChannels : public AnimatorFixture {
 protected:
  /// A step animator that keeps its object shown and its pose at the end of its steps.
  tovan::RxStepAnimator* Kept(tovan::RxStepAnimator* steps) {
    // Otherwise the finishing steps would hide the object once the run is over.
    steps->settings.deactiveAfterOut = false;
    steps->useCurrentPos = true;
    steps->useCurrentScale = true;
    return steps;
  }
};

TEST_F(StepChannels, AFadeTweensTheFirstTargetOnRealTimeAndTheRenderersToOpaque) {
  struct Case {
    const char* name;
    void (*add)(engine::GameObject&);
    float (*alpha)(engine::GameObject&);
  } cases[] = {
      {"canvas group", [](engine::GameObject& o) { o.AddComponent<engine::ui::CanvasGroup>(); },
       [](engine::GameObject& o) { return o.GetComponent<engine::ui::CanvasGroup>()->alpha(); }},
      {"image", [](engine::GameObject& o) { o.AddComponent<engine::ui::Image>(); },
       [](engine::GameObject& o) { return o.GetComponent<engine::ui::Image>()->alpha(); }},
      {"sprite renderer", [](engine::GameObject& o) { o.AddComponent<engine::SpriteRenderer>(); },
       [](engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->color.a; }},
  };
  // Stays at 0 through all the cases, so a tween counting game time would never leave its start.
  SetTimeScale(0.0f);
  for (const Case& c : cases) {
    auto* extra = engine::GameObject::Create("Extra")->AddComponent<engine::SpriteRenderer>();
    // Starts transparent because its fade goes up to 1 while the step's own target goes down to
    // 0.25.
    extra->color.a = 0.0f;
    tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([&](tovan::RxStepAnimator& a) {
      c.add(*a.gameObject());
      a.steps = {FadeStep(0.25f, 0.5f)};
      a.fadeRenderers = {extra};
    });
    engine::GameObject& object = *Kept(steps)->gameObject();
    steps->Animator_In();
    RunFor(0.25f);
    // The target goes from 1 to 0.25, so half-way it stands at 1 - 0.75 / 2 = 0.625. The extra
    // renderer, going from 0 to 1, stands at 0.5.
    EXPECT_NEAR(c.alpha(object), 0.625f, 0.02f) << c.name << ": half-way while paused";
    EXPECT_NEAR(extra->color.a, 0.5f, 0.02f) << c.name;
    RunFor(0.25f + 2 * kFrame);
    EXPECT_FLOAT_EQ(c.alpha(object), 0.25f) << c.name;
    EXPECT_FLOAT_EQ(extra->color.a, 1.0f) << c.name << ": the extra renderers go opaque, not to the value";
  }
}

TEST_F(StepChannels, ACanvasGroupCatchesTouchesAgainWhenItsFadeEnds) {
  tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([](tovan::RxStepAnimator& a) {
    a.gameObject()->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
    // The group is opaque already, so this fade changes nothing visible and the raycast flag is
    // what marks its end.
    a.steps = {FadeStep(1.0f, 0.25f)};
  });
  auto* group = Kept(steps)->gameObject()->GetComponent<engine::ui::CanvasGroup>();
  steps->Animator_In();
  // One frame before the end the flag must still be off; two frames later the fade is over.
  RunFor(0.25f - kFrame);
  EXPECT_FALSE(group->blocksRaycasts);
  RunFrames(2);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(StepChannels, AResetKillsTheFadeWhereItStands) {
  tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([](tovan::RxStepAnimator& a) {
    a.gameObject()->AddComponent<engine::ui::Image>();
    a.steps = {FadeStep(0.0f, 0.5f)};
  });
  auto* image = Kept(steps)->gameObject()->GetComponent<engine::ui::Image>();
  steps->Animator_In();
  RunFor(0.25f);
  steps->ResetAnimation(false);
  // Read after the reset. The fade from 1 to 0 is half-way at this point, near 0.5, and a
  // surviving tween would reach 0 during the next half second.
  const float stopped = image->alpha();
  RunFor(0.5f);
  EXPECT_GT(stopped, 0.4f);
  EXPECT_FLOAT_EQ(image->alpha(), stopped) << "neither finished nor put back";
}

TEST_F(StepChannels, MovesLandWhereTheirTypeSaysOnRealTime) {
  struct Case {
    const char* name;
    tovan::AnimatorMoveType type;
    bool local;
    bool ui;
    engine::Vector3 expected;
  } cases[] = {
      {"world", tovan::AnimatorMoveType::SpecificPosition, false, false, {3.0f, 4.0f, 0.0f}},
      {"local", tovan::AnimatorMoveType::SpecificPosition, true, false, {3.0f, 4.0f, 0.0f}},
      {"added to the start", tovan::AnimatorMoveType::AddPosition, true, false, {4.0f, 6.0f, 12.0f}},
      {"anchored", tovan::AnimatorMoveType::SpecificPosition, false, true, {3.0f, 4.0f, 0.0f}},
  };
  SetTimeScale(0.0f);
  for (const Case& c : cases) {
    engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
    // The shifted parent keeps world and local x 100 apart, so a move made in the wrong space
    // misses its expected place.
    parent->SetPosition({100.0f, 0.0f, 0.0f});
    auto configure = [&](tovan::RxStepAnimator& a) {
      a.moveLocal = c.local;
      a.startPos = {1.0f, 2.0f, 3.0f};
      a.steps = {MoveStep(c.type, {3.0f, 4.0f, 9.0f}, 0.5f)};
    };
    tovan::RxStepAnimator* steps =
        c.ui ? MakeUi<tovan::RxStepAnimator>({0.0f, 0.0f}, configure) : Make<tovan::RxStepAnimator>(configure);
    // With false the local values are kept, so the parent's offset isn't cancelled on attaching.
    steps->transform()->SetParent(parent, false);
    // Undoes one of the settings Kept has just made, so that the run starts from startPos. It has
    // to come after Kept.
    Kept(steps)->useCurrentPos = false;
    // Reads the position in the space the case moves in. An anchored position has two coordinates,
    // so z is filled in as 0.
    auto position = [&] {
      if (c.ui) {
        const engine::Vector2 anchored =
            steps->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
        return engine::Vector3{anchored.x, anchored.y, 0.0f};
      }
      return c.local ? steps->transform()->localPosition() : steps->transform()->position();
    };
    steps->Animator_In();
    RunFor(0.25f);
    const engine::Vector3 halfWay = position();
    RunFor(0.25f + 2 * kFrame);
    const engine::Vector3 end = position();
    EXPECT_NEAR(end.x, c.expected.x, 1e-4) << c.name;
    EXPECT_NEAR(end.y, c.expected.y, 1e-4) << c.name;
    EXPECT_NEAR(end.z, c.expected.z, 1e-4) << c.name;
    // On x the middle is (1 + 3) / 2 = 2, or (1 + 4) / 2 = 2.5 for the added move.
    EXPECT_NEAR(halfWay.x, (1.0f + c.expected.x) / 2.0f, 0.1f) << c.name << ": half-way while paused";
  }
}

TEST_F(StepChannels, FollowersCopyTheLocalPositionOnEveryTweenStep) {
  engine::GameObject* followerObject = engine::GameObject::Create("Follower");
  auto* follower = followerObject->AddComponent<tovan::RxAnimatorUpdatePos>();
  follower->updateX = true;
  follower->clamp = true;
  // The range ends at 2 while the tween goes on to 4, so the final check sees the clamp and the
  // earlier one a free value: after 0.125 s of 0.5 s, x is near 1.
  follower->clampX = {0.0f, 2.0f};
  // Only updateX is turned on, so the 7 on y must survive the steps in which the animated object's
  // y goes to 4.
  followerObject->transform()->SetLocalPosition({0.0f, 7.0f, 0.0f});
  tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([&](tovan::RxStepAnimator& a) {
    a.moveLocal = true;
    a.steps = {MoveStep(tovan::AnimatorMoveType::SpecificPosition, {4.0f, 4.0f, 0.0f}, 0.5f)};
    a._updatePoses = {follower};
  });
  Kept(steps)->Animator_In();
  RunFor(0.125f);
  const float early = followerObject->transform()->localPosition().x;
  EXPECT_GT(early, 0.5f);
  EXPECT_LT(early, 1.5f);
  RunFor(0.5f);
  EXPECT_EQ(followerObject->transform()->localPosition(), (engine::Vector3{2.0f, 7.0f, 0.0f}))
      << "x follows within its clamp; y is kept";
}

// Adds the scene in which an anchor can be shown as a flight target. No anchor is shown by
// default; the test for a missing target depends on that.
class StepFlight : public StepChannels {
 protected:
  void SetUp() override {
    StepChannels::SetUp();
    scene = testkit::RootScene::Build();
    Step();
  }
  engine::ui::RectTransform* ShowAnchorAt(engine::Vector3 at) { return ShowPopupAnchor(*scene, at); }
  /// Flies its steps (by default one to the gold anchor); an image to fade when `faded`.
  tovan::RxStepAnimator* MakeFlier(float velocity, std::vector<tovan::StepAnimatorData> steps = {},
                                   bool faded = false) {
    // The step's 0.3 s doesn't bound the flight: at 10 units a second a target 100 units away
    // takes far longer, and the flier is still moving after 40 frames.
    if (steps.empty()) steps = {MoveStep(tovan::AnimatorMoveType::LocationManager, {}, 0.3f)};
    return Make<tovan::RxStepAnimator>([&](tovan::RxStepAnimator& a) {
      if (faded) a.gameObject()->AddComponent<engine::ui::Image>();
      a.moveTowards = true;
      a.speed = 10.0f;
      a.moveTowardVelocity = velocity;
      a.steps = steps;
    });
  }
  static float X(tovan::RxStepAnimator* s) { return s->transform()->position().x; }
  std::unique_ptr<testkit::RootScene> scene;
};

TEST_F(StepFlight, KeepsItsStartSpeedOrGainsTheVelocityEachSecond) {
  struct Case {
    // With velocity 10 the speed grows by 10 * kFrame each frame, and the distance covered in a
    // frame by that times kFrame again. A velocity of 0.1 is expected to add nothing, so the
    // flight keeps its start speed.
    float velocity;
    float gainPerFrame;
  } cases[] = {{0.1f, 0.0f}, {10.0f, 10.0f * kFrame * kFrame}};
  ShowAnchorAt({100.0f, 0.0f, 0.0f});
  for (const Case& c : cases) {
    tovan::RxStepAnimator* flier = Kept(MakeFlier(c.velocity));
    // Starts at z 5 to show that the flight takes place at z 0.
    flier->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    float last = X(flier);
    std::vector<float> steps;
    auto record = [&] {
      // Frames without movement are left out, so the first entry is the first real step however
      // late the flight begins.
      if (X(flier) != last) steps.push_back(X(flier) - last);
      last = X(flier);
    };
    flier->Animator_In();
    // Also recorded before the first frame, in case the start call itself moves the object.
    record();
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      record();
    }
    // There are 41 samples, so at most three may be without movement.
    ASSERT_GE(steps.size(), 38u) << "velocity " << c.velocity;
    EXPECT_NEAR(steps.front(), 10.0f * kFrame, 1e-5) << "the first step is at the start speed";
    // Between the first and the last of n steps the gain is added n - 1 times.
    EXPECT_NEAR(steps.back() - steps.front(), (steps.size() - 1) * c.gainPerFrame, 1e-4) << "velocity " << c.velocity;
    EXPECT_FLOAT_EQ(flier->transform()->position().z, 0.0f);
    EXPECT_EQ(flier->state, tovan::RxAnimatorState::MovingIn);
  }
}

TEST_F(StepFlight, ArrivesOnTheTargetWithoutPassingIt) {
  ShowAnchorAt({2.0f, 1.0f, 0.0f});
  tovan::RxStepAnimator* flier = Kept(MakeFlier(0.0f));
  // At this speed a frame covers 100 * kFrame, more than half of the 2.24 units to the target, so
  // the second step has to be cut short to land exactly on it.
  flier->speed = 100.0f;
  flier->Animator_In();
  RunFrames(10);
  EXPECT_EQ(flier->transform()->position(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
  EXPECT_EQ(flier->state, tovan::RxAnimatorState::Idle);
}

TEST_F(StepFlight, AMissingTargetIsLoggedAndTheStepGoesOn) {
  // No anchor has been shown, so the lookup finds no target. The run must still end in Idle, with
  // the object where it was.
  tovan::RxStepAnimator* flier = Kept(MakeFlier(0.0f));
  flier->Animator_In();
  RunFrames(3);
  EXPECT_TRUE(log().Contains("null target"));
  EXPECT_EQ(flier->transform()->position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(flier->state, tovan::RxAnimatorState::Idle);
}

TEST_F(StepFlight, ATargetDestroyedMidFlightEndsTheFlightLogged) {
  engine::ui::RectTransform* anchor = ShowAnchorAt({100.0f, 0.0f, 0.0f});
  // Not passed through Kept, so the object is hidden at the end; that is how the test sees that
  // the finishing steps ran.
  tovan::RxStepAnimator* flier = MakeFlier(0.0f);
  flier->settings.delayAfterOut = 0.25f;
  flier->Animator_In();
  RunFrames(8);
  engine::Object::Destroy(anchor->gameObject());
  // Destroy takes effect with the frame, so the stopping place is read only after this step.
  Step();
  const float stopped = X(flier);
  RunFrames(4);
  EXPECT_TRUE(log().Contains("flight target destroyed"));
  EXPECT_FLOAT_EQ(X(flier), stopped);
  EXPECT_EQ(flier->state, tovan::RxAnimatorState::Idle) << "the run goes on to its finishing steps";
  // The four frames above already count towards the 0.25 s, so this wait ends well past the
  // hiding.
  RunFor(0.25f + kFrame);
  EXPECT_FALSE(flier->gameObject()->activeSelf());
}

TEST_F(StepFlight, AFlightHandsOverOnArrivalWhileItsFadeGoesOn) {
  ShowAnchorAt({1.0f, 0.0f, 0.0f});
  tovan::StepAnimatorData flyAndFade = MoveStep(tovan::AnimatorMoveType::LocationManager, {}, 0.3f);
  // The fade lasts 1 s but the flight only about 0.1 s, one unit at 10 units a second. The
  // hand-over therefore can't be waiting for the fade.
  flyAndFade.fade = FadeStep(0.0f, 1.0f).fade;
  tovan::StepAnimatorData grow;
  grow.scale.active = true;
  grow.scale.value = {2.0f, 2.0f, 2.0f};
  grow.scale.time = 0.25f;
  tovan::RxStepAnimator* flier = Kept(MakeFlier(0.0f, {flyAndFade, grow}, true));
  auto* image = flier->gameObject()->GetComponent<engine::ui::Image>();
  flier->Animator_In();
  // By now the flight has been over for about 0.15 s, so the scale is part of the way to 2, while
  // the fade has covered a quarter of its time.
  RunFor(0.25f);
  EXPECT_GT(flier->transform()->localScale().x, 1.0f) << "the second step began once the flight arrived";
  EXPECT_GT(image->alpha(), 0.5f) << "the fade still runs";
  // Brings the run to 1.25 s, past the end of the fade, which the later step must not have cut
  // off.
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(image->alpha(), 0.0f);
}

TEST_F(StepChannels, FinishingRunsIdleCallbackParticlesStopThenWaitTogglesHideAndReset) {
  Toggled* toggle = Make<Toggled>();
  auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
  auto* afterIn = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
  // Stopped by hand, so that its playing later can only come from the animator.
  afterIn->Stop();
  tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([&](tovan::RxStepAnimator& a) {
    a.startPos = {0.0f, 0.0f, 0.0f};
    a.steps = {MoveStep(tovan::AnimatorMoveType::SpecificPosition, {5.0f, 0.0f, 0.0f}, 0.5f)};
    a.settings.afterInCallBack = 2;
    a.settings.onStartParticleSystems = {particles};
    a.settings.afterInParticleSystems = {afterIn};
    a.settings.particleTimeAdjust = 0.25f;
    a.settings.delayAfterOut = 0.25f;
    a.settings.toggleOnOut = {toggle};
    a.settings.toggleOutValue = false;
  });
  // A snapshot taken inside the callback. By the end of that frame the particles have already
  // stopped, so sampling after the step would lose the order.
  struct AtCallBack {
    int frame;
    tovan::RxAnimatorState state;
    bool busy;
    bool particlesPlaying;
  };
  std::vector<AtCallBack> seen;
  // Captured by reference and advanced by the loop below, so each snapshot carries the frame in
  // which it was taken.
  int frame = 0;
  rx::Disposable watch =
      tovan::SubjectController::OnPointParameterCallBack().Subscribe([&](const tovan::PointParameter&) {
        seen.push_back({frame, steps->state, steps->busy, particles->isPlaying()});
      });
  steps->Animator_In();
  int burstFrame = -1;
  int toggleFrame = -1;
  bool stoppedAtCallBack = false;
  for (frame = 1; frame <= 80; ++frame) {
    Step();
    if (frame == 1) {
      EXPECT_TRUE(particles->isPlaying()) << "the start particles play from the start";
    }
    if (burstFrame < 0 && afterIn->isPlaying()) burstFrame = frame;
    // Sampled after the step that delivered the callback; together with the snapshot this brackets
    // the stop between the callback and the end of the same frame.
    if (!seen.empty() && seen[0].frame == frame) stoppedAtCallBack = !particles->isPlaying();
    if (toggleFrame < 0 && !toggle->values.empty()) {
      toggleFrame = frame;
      EXPECT_FALSE(steps->gameObject()->activeSelf()) << "hidden in the toggles' frame";
    }
  }
  // Checks that the callback came exactly once, and guards the seen[0] reads below.
  ASSERT_EQ(seen.size(), 1u);
  // Half a second is about 32 frames. The burst is due near frame 16, 0.25 s before the step ends,
  // and the toggles near frame 48, 0.25 s after it, well inside the 80 frames of the loop. Each
  // allows one frame of rounding.
  EXPECT_NEAR(seen[0].frame, 32, 1) << "the step lasts 0.5 s";
  EXPECT_NEAR(seen[0].frame - burstFrame, 16, 1) << "the burst starts particleTimeAdjust before the step ends";
  EXPECT_EQ(seen[0].state, tovan::RxAnimatorState::Idle);
  EXPECT_FALSE(seen[0].busy);
  EXPECT_TRUE(seen[0].particlesPlaying) << "the callback comes before the particles stop";
  EXPECT_TRUE(stoppedAtCallBack) << "stopped in the callback's frame";
  EXPECT_NEAR(toggleFrame - seen[0].frame, 16, 1) << "the toggles wait delayAfterOut on real time";
  EXPECT_EQ(toggle->values, (std::vector<bool>{false}));
  EXPECT_FALSE(particles->gameObject()->activeSelf()) << "the reset hides the start particles";
  EXPECT_EQ(steps->transform()->position(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "back at the start";
  // The subscriber holds references to locals of this test, so it must not outlive them.
  watch.Dispose();
}

TEST_F(StepChannels, AStepWithNoActiveChannelOnlyWaitsItsAfterDelay) {
  tovan::StepAnimatorData pause;
  // The delay is set on a move that isn't active: it still counts, and the step's length is this
  // delay alone.
  pause.move.beforeAfterDelay = 0.5f;
  tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([&](tovan::RxStepAnimator& a) {
    a.steps = {pause, FadeStep(0.0f, 0.25f)};
    a.gameObject()->AddComponent<engine::ui::Image>();
  });
  auto* image = Kept(steps)->gameObject()->GetComponent<engine::ui::Image>();
  // A place away from the origin, so that an inactive move wrongly applied would show.
  steps->transform()->SetPosition({1.0f, 1.0f, 1.0f});
  steps->Animator_In();
  RunFor(0.5f - kFrame);
  EXPECT_FLOAT_EQ(image->alpha(), 1.0f);
  EXPECT_EQ(steps->transform()->position(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
  // The total is now 0.625 s, half-way through the 0.25 s fade that follows the pause.
  RunFor(0.125f + kFrame);
  EXPECT_LT(image->alpha(), 1.0f) << "the next step began after 0.5 s";
}

TEST_F(StepChannels, APopStepHandsOverAfterOneTimeWhileItsScaleComesBack) {
  tovan::StepAnimatorData pop;
  pop.scale.active = true;
  // A pop goes out to the value and comes back by itself, 0.25 s each way. The step counts as done
  // after the way out, so the return overlaps the next step.
  pop.scale.pop = true;
  pop.scale.value = {2.0f, 2.0f, 2.0f};
  pop.scale.time = 0.25f;
  tovan::RxStepAnimator* steps = Make<tovan::RxStepAnimator>([&](tovan::RxStepAnimator& a) {
    a.steps = {pop, FadeStep(0.0f, 0.25f)};
    a.gameObject()->AddComponent<engine::ui::Image>();
  });
  Kept(steps)->Animator_In();
  auto* image = steps->gameObject()->GetComponent<engine::ui::Image>();
  // Two frames past the hand-over the scale has only just left 2, and the fade has just begun.
  RunFor(0.25f + 2 * kFrame);
  EXPECT_LT(image->alpha(), 1.0f) << "the fade step began";
  EXPECT_GT(steps->transform()->localScale().x, 1.5f) << "the pop is on its way back";
  // The total of 0.5 s and two frames is past the return, so the scale must be exactly 1 again.
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(steps->transform()->localScale().x, 1.0f) << "out and back in twice the time";
}

}  // namespace
}  // namespace animtest
