// The tween scripts: the scale pulse there and back, the endless speed-based swing (and the speed it cannot use),
// chains of scripts with a circle in them, the scripted steps of an interface element that hide a pooled view at
// the end, and the sprite and mesh fades.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "animation/effects/From3DToCanvas.h"
#include "animation/tweens/RxFadeMesh.h"
#include "animation/tweens/RxFadeSpriteRenderer.h"
#include "animation/tweens/TweenScaleScript.h"
#include "animation/tweens/TweenScript.h"
#include "animation/tweens/UITweenScript.h"
#include "kernel/pools/Pool.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/math/Ease.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Runs scale, move, interface and fade scripts on a simulated clock and checks where each one
// stands at chosen moments. Make applies a test's settings before the component registers, which
// matters because start positions and start colours are remembered from that point. Tween or
// StartScript then begins the motion, RunFor advances it, and ResetTween brings the remembered or
// configured start back. Expected values follow from distance, speed and duration, with a few
// frames of tolerance where motion is under way. Warnings are checked through the fixture's log.
class MotionScripts : public AnimatorFixture {
 protected:
  static float X(engine::Component* c) { return c->transform()->localPosition().x; }
};

TEST_F(MotionScripts, AScalePulseGoesFromItsStartToItsEndAndWithYoyoBackAgain) {
  auto* pulse = Make<tovan::TweenScaleScript>([](tovan::TweenScaleScript& s) {
    s.time = 0.5f;
    s.ease = engine::Ease::Linear;
    s.yoyo = true;
  });
  pulse->Tween();
  EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, 0.5f);
  RunFor(0.25f);
  // Scale runs from 0.5 to 1 in half a second, so 0.25 s gives 0.75. The tolerance is the change
  // that two frames make at that rate.
  EXPECT_NEAR(pulse->transform()->localScale().x, 0.75f, 0.5f * 2 * kFrame / 0.5f);
  RunFor(0.25f);
  EXPECT_NEAR(pulse->transform()->localScale().x, 1.0f, 0.5f * 2 * kFrame / 0.5f);
  // The way back takes another half second. The two extra frames let the pulse finish, so the
  // check can ask for the exact start value.
  RunFor(0.5f + 2 * kFrame);
  EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, 0.5f) << "back where it began";
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, 0.5f) << "twice, then done";

  // Without yoyo the same script stops at its end value, and only ResetTween takes it back to 0.5.
  pulse->yoyo = false;
  pulse->Tween();
  RunFor(0.5f + 2 * kFrame);
  EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, 1.0f);
  pulse->ResetTween();
  EXPECT_FLOAT_EQ(pulse->transform()->localScale().x, 0.5f);
}

TEST_F(MotionScripts, TheSwingRunsBetweenItsPointsAtItsSpeedForEver) {
  auto* swing = Make<tovan::TweenScript>([](tovan::TweenScript& s) {
    s.to2 = {4.0f, 0.0f, 0.0f};
    s.speed = 2.0f;
  });
  swing->Tween();
  EXPECT_FLOAT_EQ(X(swing), 0.0f);
  struct Mark {
    float at, x;
  };
  float now = 0.0f;
  // 4 units at 2 units a second make 2 s for each leg and 4 s for a full round. The mark at 9 s is
  // two rounds and 1 s more, so x is 2 again, as at 1 s.
  for (const Mark& m :
       {Mark{1.0f, 2.0f}, Mark{2.0f, 4.0f}, Mark{3.0f, 2.0f}, Mark{4.0f, 0.0f}, Mark{6.0f, 4.0f}, Mark{9.0f, 2.0f}}) {
    // Marks are absolute times while RunFor takes a duration, so only the difference to the last
    // mark is run.
    RunFor(m.at - now);
    now = m.at;
    EXPECT_NEAR(X(swing), m.x, 4.0f * 2 * kFrame / 2.0f) << "at " << m.at << " s";
  }
  swing->gameObject()->SetActive(false);
  swing->gameObject()->SetActive(true);
  const float stopped = X(swing);
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(X(swing), stopped) << "a disable ends the swing";
}

TEST_F(MotionScripts, FromTheStartPositionTheSwingFirstTravelsToItsFirstPoint) {
  auto* swing = Make<tovan::TweenScript>([](tovan::TweenScript& s) {
    // Set inside the callback, so this is the position the script remembers. The move to 7 further
    // down comes after registration and must not replace it.
    s.transform()->SetLocalPosition({-2.0f, 0.0f, 0.0f});
    s.to2 = {4.0f, 0.0f, 0.0f};
    s.speed = 2.0f;
    s.fromStartPos = true;
  });
  swing->transform()->SetLocalPosition({7.0f, 0.0f, 0.0f});
  swing->Tween();
  EXPECT_FLOAT_EQ(X(swing), -2.0f) << "the position at registration";
  // The way from -2 to the first point at 0 is 2 units, or 1 s at this speed, so half a second
  // reaches -1. After that come 2 s to x = 4 and 2 s back to 0. The swing does not return to -2,
  // which is only its way in.
  RunFor(0.5f);
  EXPECT_NEAR(X(swing), -1.0f, 2 * kFrame * 2.0f);
  RunFor(0.5f + 2 * kFrame);
  RunFor(2.0f);
  EXPECT_NEAR(X(swing), 4.0f, 4 * kFrame * 2.0f);
  RunFor(2.0f);
  EXPECT_NEAR(X(swing), 0.0f, 4 * kFrame * 2.0f) << "then between its points";
  // The reset goes to the remembered position and not to the first point, which would be 0.
  swing->ResetTween();
  EXPECT_FLOAT_EQ(X(swing), -2.0f);
}

TEST_F(MotionScripts, ASwingWithoutSpeedStaysAtItsStartAndSaysSo) {
  // The duration of a leg is distance over speed: 3 units at speed 0 never end, and a negative
  // speed gives a negative time. In both cases the script is put at its first point, 1, and stays
  // there.
  for (float speed : {0.0f, -1.0f}) {
    auto* swing = Make<tovan::TweenScript>([speed](tovan::TweenScript& s) {
      s.to1 = {1.0f, 0.0f, 0.0f};
      s.to2 = {4.0f, 0.0f, 0.0f};
      s.speed = speed;
    });
    swing->Tween();
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(X(swing), 1.0f) << speed;
  }
  // One message from each of the two swings, although each ran for a full second, so the warning
  // does not repeat by frame.
  EXPECT_EQ(log().Count("needs a speed above 0"), 2);
}

TEST_F(MotionScripts, AChainStartsAndResetsEveryScriptInItAndACircleIsCutOnce) {
  auto make = [this](const char* name) {
    return Make<tovan::TweenScaleScript>(
        [](tovan::TweenScaleScript& s) {
          s.time = 0.25f;
          s.ease = engine::Ease::Linear;
        },
        name);
  };
  tovan::TweenScaleScript* first = make("first");
  tovan::TweenScaleScript* second = make("second");
  tovan::TweenScaleScript* third = make("third");
  first->others = {second};
  // This closes the circle: first leads to second, and second leads to third and back to first.
  // Without a cut, starting or resetting the chain would call itself without end.
  second->others = {third, first};
  first->Tween();
  // Time for one pulse only. All three reach full scale within it, so the scripts of a chain run
  // side by side; one after another they would need 0.75 s.
  RunFor(0.25f + 2 * kFrame);
  for (auto* script : {first, second, third}) EXPECT_FLOAT_EQ(script->transform()->localScale().x, 1.0f);
  EXPECT_EQ(log().Count("tween script first is reached again through second's others"), 1);
  first->ResetTween();
  for (auto* script : {first, second, third}) EXPECT_FLOAT_EQ(script->transform()->localScale().x, 0.5f);
  // Two in total, one from Tween and one from ResetTween: each walk through the chain finds the
  // circle anew and reports it once.
  EXPECT_EQ(log().Count("is reached again"), 2);
}

class UiTweens : public MotionScripts {
 protected:
  // Builds a script with an image on the same object for the fades to act on. The callback holds
  // the list by reference and moves from it, so it has to run before this method returns.
  tovan::UITweenScript* Script(std::vector<tovan::TweenData> data) {
    return Make<tovan::UITweenScript>([&data](tovan::UITweenScript& s) {
      s.data = std::move(data);
      s.img = s.gameObject()->AddComponent<engine::ui::Image>();
    });
  }
  // Fills one entry of a script's list and leaves both delays at their defaults for the caller to
  // change. Its name hides the frame-advancing Step() used in the other tests, so time moves only
  // through RunFor in this fixture.
  static tovan::TweenData Step(tovan::TweenTarget target, engine::Vector2 position, float time,
                               tovan::TweenFade fade = tovan::TweenFade::NoFade) {
    tovan::TweenData step;
    step.tweenTarget = target;
    step.position = position;
    step.time = time;
    step.fade = fade;
    return step;
  }
};

TEST_F(UiTweens, StepsMoveInWorldAndLocalSpaceAddStayAndFadeThenTheObjectHides) {
  using tovan::TweenTarget;
  engine::Transform* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetPosition({100.0f, 0.0f, 0.0f});
  // Each move is followed by a pause of 0.25 s, in which the test looks at where it ended.
  auto moveThenPause = [](TweenTarget target, engine::Vector2 position, tovan::TweenFade fade) {
    tovan::TweenData step = Step(target, position, 0.5f, fade);
    step.delayAfter = 0.25f;
    return step;
  };
  // With each 0.5 s move and its pause, the steps begin at 0, 0.75, 1.5 and 2.25 s, and the stay
  // ends at 2.75 s. The test looks at 0.25, 0.65, 1.4, 2.15, 2.65 and 3 s: once in the first move,
  // three times in a pause, then shortly before and after the end.
  tovan::UITweenScript* script =
      Script({moveThenPause(TweenTarget::WorldPosition, {10.0f, 20.0f}, tovan::TweenFade::FadeOut),
              moveThenPause(TweenTarget::LocalPosition, {1.0f, 2.0f}, tovan::TweenFade::NoFade),
              moveThenPause(TweenTarget::AddPosition, {5.0f, 0.0f}, tovan::TweenFade::NoFade),
              Step(TweenTarget::StayDoNothing, {}, 0.5f, tovan::TweenFade::FadeIn)});
  script->transform()->SetParent(parent, false);
  script->visibleOnReset = true;
  // A dim start value makes the reset visible: with visibleOnReset set, StartScript has to raise
  // alpha to 1 before the first fade begins.
  script->img->SetAlpha(0.2f);
  script->StartScript();
  EXPECT_FLOAT_EQ(script->img->color().a, 1.0f) << "the reset shows the image";
  RunFor(0.25f);
  // Half way through the move, out-quad has done 0.75 of the change, so alpha should be about
  // 0.25. A linear fade would show 0.5 and miss the tolerance.
  EXPECT_NEAR(script->img->color().a, 1.0f - engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.07f)
      << "the fade runs with the move, on the tween clock's default ease";
  auto expectAt = [&](engine::Vector3 local, const char* step) {
    const engine::Vector3 at = script->transform()->localPosition();
    EXPECT_NEAR(at.x, local.x, 1e-3f) << step;
    EXPECT_NEAR(at.y, local.y, 1e-3f) << step;
  };
  RunFor(0.65f - 0.25f);
  // The parent stands at x = 100, so world x 10 is local 10 - 100 = -90. The next step names local
  // coordinates and ignores the parent.
  expectAt({-90.0f, 20.0f, 0.0f}, "world (10, 20) under a parent at x 100");
  EXPECT_FLOAT_EQ(script->img->color().a, 0.0f);
  RunFor(0.75f);
  expectAt({1.0f, 2.0f, 0.0f}, "local (1, 2)");
  RunFor(0.75f);
  // AddPosition counts from where the previous step ended: 1 + 5 = 6, with y still 2.
  expectAt({6.0f, 2.0f, 0.0f}, "5 added");
  RunFor(0.5f);
  EXPECT_TRUE(script->gameObject()->activeSelf()) << "still staying";
  RunFor(0.35f);
  expectAt({6.0f, 2.0f, 0.0f}, "the stay");
  EXPECT_FLOAT_EQ(script->img->color().a, 1.0f) << "faded in over the stay";
  EXPECT_FALSE(script->gameObject()->activeSelf());
}

TEST_F(UiTweens, AStepTakesItsWaitsBeforeAndAfterAndAnEmptyListHidesAtOnce) {
  tovan::TweenData step = Step(tovan::TweenTarget::StayDoNothing, {}, 1.0f);
  step.delayBefore = 0.5f;
  step.delayAfter = 0.25f;
  tovan::TweenData next = Step(tovan::TweenTarget::LocalPosition, {8.0f, 0.0f}, 0.0f);
  tovan::UITweenScript* script = Script({step, next});
  script->StartScript();
  // The first step takes 0.5 s of waiting, 1 s of staying and 0.25 s of waiting, 1.75 s in all.
  // The second has no duration and jumps to 8 as soon as its turn comes.
  RunFor(1.75f - 2 * kFrame);
  EXPECT_FLOAT_EQ(X(script), 0.0f) << "the first step is not done yet";
  RunFor(8 * kFrame);
  EXPECT_FLOAT_EQ(X(script), 8.0f);

  tovan::UITweenScript* empty = Script({});
  empty->StartScript();
  // No frame is run in between, so an empty list has to hide the object within StartScript itself.
  EXPECT_FALSE(empty->gameObject()->activeSelf());
}

TEST_F(UiTweens, AScreenStepWithoutAnAnchorStaysForItsTimeAndGoesOn) {
  tovan::TweenData screen = Step(tovan::TweenTarget::ScreenPosition, {50.0f, 50.0f}, 0.5f);
  tovan::UITweenScript* script = Script({screen, Step(tovan::TweenTarget::LocalPosition, {3.0f, 0.0f}, 0.0f)});
  script->StartScript();
  // The step cannot find its target but still uses up its 0.5 s, so the steps after it keep their
  // timing. Up to then the object neither moves nor hides.
  RunFor(0.5f - 2 * kFrame);
  EXPECT_FLOAT_EQ(X(script), 0.0f);
  EXPECT_TRUE(script->gameObject()->activeSelf());
  RunFor(8 * kFrame);
  EXPECT_FLOAT_EQ(X(script), 3.0f) << "the run went on";
  EXPECT_FALSE(script->gameObject()->activeSelf());
  // A single message for the whole step, not one for each frame of it.
  EXPECT_EQ(log().Count("no screen anchor for Coin"), 1);
}

TEST_F(UiTweens, TheRunOfARentedViewHidesItAndItsPoolRentsItAgain) {
  // The prefab's setup puts the view and its script on one object and links them through
  // startScripts, so InvokeStartScripts on the rented view starts a run that hides the view
  // itself.
  engine::Prefab prefab("Coin", [](engine::GameObject& object) {
    auto* view = object.AddComponent<tovan::From3DToCanvas>();
    auto* script = object.AddComponent<tovan::UITweenScript>();
    tovan::TweenData stay;
    stay.tweenTarget = tovan::TweenTarget::StayDoNothing;
    stay.time = 0.25f;
    script->data = {stay};
    view->startScripts = {script};
  });
  tovan::Pool<tovan::From3DToCanvas> pool(tovan::PoolTemplate<tovan::From3DToCanvas>(prefab), nullptr, 0.0f);
  tovan::From3DToCanvas* coin = pool.Rent();
  ASSERT_NE(coin, nullptr);
  coin->InvokeStartScripts();
  RunFor(0.25f + 2 * kFrame);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  // The test never hands the coin back. That the script made it inactive is enough for the pool to
  // rent the same object again, and the size of 1 confirms that no second one was created.
  EXPECT_EQ(pool.Rent(), coin) << "the hidden view is free again";
  EXPECT_EQ(pool.All().size(), 1u);
}

class Fades : public MotionScripts {};

TEST_F(Fades, ASpriteFadesFromOpaqueToClearAndItsResetBringsTheColourBack) {
  auto* fade = Make<tovan::RxFadeSpriteRenderer>([](tovan::RxFadeSpriteRenderer& f) {
    f.spriteRenderer = f.gameObject()->AddComponent<engine::SpriteRenderer>();
    f.spriteRenderer->color = engine::Color(1.0f, 0.5f, 0.25f, 0.8f);
    f.ease = engine::Ease::Linear;
  });
  fade->Tween();
  RunFor(0.5f);
  // The fade runs from 1 to 0 in one second whatever alpha the sprite had. Starting from its own
  // 0.8 it would be at 0.4 here.
  EXPECT_NEAR(fade->spriteRenderer->color.a, 0.5f, 2 * kFrame);
  EXPECT_FLOAT_EQ(fade->spriteRenderer->color.g, 0.5f) << "red, green and blue stay";
  fade->StopTween();
  RunFor(0.5f + 2 * kFrame);
  EXPECT_FLOAT_EQ(fade->spriteRenderer->color.a, 0.0f) << "the fade belongs to no transform: StopTween leaves it";
  fade->ResetTween();
  // The whole colour returns, including the 0.8 that the fade itself never passed through as a
  // start value.
  EXPECT_EQ(fade->spriteRenderer->color, engine::Color(1.0f, 0.5f, 0.25f, 0.8f));
}

TEST_F(Fades, AMeshFadeWaitsItsDelayAndChangesOnlyItsOwnRenderersCopyOfTheMaterial) {
  auto shared = std::make_shared<engine::Material>("Glass");
  shared->SetColor("_BaseColor", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::MeshRenderer>();
  other->sharedMaterial = shared;
  // The material is assigned in the callback because the script reads its start colour and makes
  // its copy before Make returns, as the two checks ahead of Tween show.
  auto* fade = Make<tovan::RxFadeMesh>([shared](tovan::RxFadeMesh& f) {
    f.meshRenderer = f.gameObject()->AddComponent<engine::MeshRenderer>();
    f.meshRenderer->sharedMaterial = shared;
    f.from = 1.0f;
    f.to = 0.0f;
    f.delay = 0.5f;
  });
  auto color = [fade] { return fade->meshRenderer->material().GetColor("_BaseColor"); };
  EXPECT_EQ(fade->startColor, engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_NE(fade->meshRenderer->sharedMaterial, shared) << "a copy made for this renderer";
  fade->Tween();
  // Stops one frame before the half second delay ends. The next run covers that frame, the one
  // second fade and two frames of slack, so alpha must then be exactly 0.
  RunFor(0.5f - kFrame);
  EXPECT_EQ(color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f)) << "unchanged through the delay";
  RunFor(1.0f + 2 * kFrame);
  EXPECT_FLOAT_EQ(color().a, 0.0f);
  EXPECT_FLOAT_EQ(color().b, 0.6f);
  EXPECT_FLOAT_EQ(shared->GetColor("_BaseColor").a, 1.0f) << "the shared material is left alone";
  // The other renderer must still hold the very same material object, so the copy replaced the
  // material on the fading renderer alone.
  EXPECT_EQ(other->sharedMaterial, shared);
  fade->ResetTween();
  EXPECT_EQ(color(), engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
  // Replaces all four channels, alpha included, unlike the fade, which leaves red, green and blue
  // as they were.
  fade->SetColor();
  EXPECT_EQ(color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(Fades, AFadeWithoutItsRendererSaysSoAndDoesNothing) {
  auto* mesh = Make<tovan::RxFadeMesh>();
  auto* sprite = Make<tovan::RxFadeSpriteRenderer>();
  mesh->Tween();
  sprite->Tween();
  // Longer than a fade of one second, so an update that touched the absent renderer would have had
  // time to raise an exception.
  RunFor(1.5f);
  mesh->ResetTween();
  sprite->ResetTween();
  // One message each over Tween, the run and ResetTween together.
  EXPECT_EQ(log().Count("has no mesh renderer to fade"), 1);
  EXPECT_EQ(log().Count("has no sprite to fade"), 1);
  EXPECT_EQ(log().Count(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace animtest
