// The sprite-sheet, fill and blink animators: the frame chosen by time with halves to the even frame, looping, an
// index past the animations, random sets; the fill there and back (the base swaps the routines with reverse); the
// blink's yoyo tweens, counted or endless.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "animation/animators/RxAnimatorBlinkSpriteRenderer.h"
#include "animation/animators/RxAnimatorSpriteSheet.h"
#include "animation/animators/RxImageFillAnimator.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tweens.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

tovan::ScriptAnimationData Frames(const std::string& prefix, int count, float time) {
  tovan::ScriptAnimationData data;
  data.time = time;
  for (int i = 0; i < count; ++i) {
    data.sprites.push_back(std::make_shared<engine::Sprite>(prefix + std::to_string(i), 16.0f, 16.0f));
  }
  return data;
}

class SpriteSheet : public AnimatorFixture {
 protected:
  tovan::RxAnimatorSpriteSheet* MakeSheet(bool loop) {
    return Make<tovan::RxAnimatorSpriteSheet>([loop](tovan::RxAnimatorSpriteSheet& s) {
      s.settings.deactiveAfterOut = false;
      s.spriteRenderer = s.gameObject()->AddComponent<engine::SpriteRenderer>();
      s.animations = {Frames("walk", 5, 0.5f)};
      s.loop = loop;
    });
  }
  static std::string Shown(tovan::RxAnimatorSpriteSheet* s) {
    return s->spriteRenderer->sprite ? s->spriteRenderer->sprite->name() : "";
  }
};

TEST_F(SpriteSheet, FiveFramesInHalfASecondRoundHalvesToTheEvenFrame) {
  tovan::RxAnimatorSpriteSheet* sheet = MakeSheet(false);
  sheet->Animator_In();
  // The light-weight runner takes the first step at its next pass: t counts from that frame.
  std::vector<std::string> byStep;
  for (int step = 0; step <= 34; ++step) {
    Step();
    byStep.push_back(Shown(sheet));
  }
  // The routine's k-th step (frame index k - 1) has t = k / 64, so f = 8t = k / 8.
  struct Case {
    int k;
    const char* frame;
  };
  for (const Case& c :
       {Case{1, "walk0"}, Case{4, "walk0"}, Case{5, "walk1"}, Case{11, "walk1"}, Case{12, "walk2"}, Case{20, "walk2"},
        Case{21, "walk3"}, Case{27, "walk3"}, Case{28, "walk4"}, Case{35, "walk4"}}) {
    EXPECT_EQ(byStep[static_cast<std::size_t>(c.k - 1)], c.frame) << "t = " << c.k << "/64";
  }
  EXPECT_FALSE(world().microRoutines().Count() > 0) << "without loop it ends on the last frame";
}

TEST_F(SpriteSheet, ALoopStartsOverAndAnIndexPastTheAnimationsEndsThePhaseWithAnError) {
  tovan::RxAnimatorSpriteSheet* sheet = MakeSheet(true);
  sheet->Animator_In();
  RunFrames(33 + 5);
  EXPECT_EQ(Shown(sheet), "walk1") << "the second play";
  EXPECT_TRUE(log().Problems().empty());

  sheet->SetIndex(3);
  sheet->Animator_In();
  RunFrames(3);
  EXPECT_EQ(log().Problems().size(), 1u);
  EXPECT_TRUE(log().Contains("sprite animation 3 of 1"));
}

TEST_F(SpriteSheet, RandomSetsMayPlayADifferentAnimationForTheSameIndex) {
  tovan::RxAnimatorSpriteSheet* sheet = MakeSheet(false);
  sheet->listRandoms = {{{Frames("red", 2, 0.1f)}}, {{Frames("blue", 2, 0.1f)}}};
  engine::Random::InitState(7);
  std::set<std::string> firsts;
  for (int play = 0; play < 12; ++play) {
    sheet->Animator_In();
    Step();
    firsts.insert(Shown(sheet));
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"blue0", "red0"}));
}

class FillAnimator : public AnimatorFixture {
 protected:
  tovan::RxImageFillAnimator* MakeFill(bool reverse) {
    engine::ui::Image* image = MakeUi<engine::ui::Image>({0, 0});
    engine::ConstructionScope scope;
    auto* fill = image->gameObject()->AddComponent<tovan::RxImageFillAnimator>();
    fill->settings.deactiveAfterOut = false;
    fill->settings.reverse = reverse;
    return fill;
  }
  static float Fill(tovan::RxImageFillAnimator* f) { return f->_image->fillAmount(); }
};

TEST_F(FillAnimator, FillsZeroToOneInThreeSecondsAlongTheSCurve) {
  tovan::RxImageFillAnimator* fill = MakeFill(false);
  fill->Animator_In();
  EXPECT_FLOAT_EQ(Fill(fill), 0.0f);
  RunFor(0.75f);
  EXPECT_GT(Fill(fill), 0.05f);
  EXPECT_LT(Fill(fill), 0.25f) << "slow at first";
  RunFor(0.75f);
  EXPECT_NEAR(Fill(fill), 0.5f, 0.03f);
  RunFor(1.6f);
  EXPECT_FLOAT_EQ(Fill(fill), 1.0f);
}

TEST_F(FillAnimator, WithReverseTheInIsAFrameAndTheOutEmptiesTheImage) {
  tovan::RxImageFillAnimator* fill = MakeFill(true);
  fill->Animator_In();
  EXPECT_FLOAT_EQ(Fill(fill), 1.0f) << "the reset of a reversed fill";
  RunFor(1.0f);
  EXPECT_FLOAT_EQ(Fill(fill), 1.0f);
  fill->Animator_Out();
  RunFor(1.5f);
  EXPECT_NEAR(Fill(fill), 0.5f, 0.03f);
  RunFor(1.6f);
  EXPECT_FLOAT_EQ(Fill(fill), 0.0f);
}

class BlinkAnimator : public AnimatorFixture {
 protected:
  /// Over `seconds` of frames: how often the alpha went down to (near) 0, and the frame count up to the last one
  /// with the sprite's tween running.
  std::pair<int, int> Watch(tovan::RxAnimatorBlinkSpriteRenderer* blink, float seconds) {
    int dips = 0;
    int lastTweening = 0;
    bool down = false;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      Step();
      const float a = blink->spriteRenderer->color.a;
      if (a < 0.05f && !down) ++dips;
      down = a < 0.05f;
      if (tween::IsTweening(blink->spriteRenderer.Get())) lastTweening = frame + 1;
    }
    return {dips, lastTweening};
  }
  tovan::RxAnimatorBlinkSpriteRenderer* MakeBlink(int loop) {
    return Make<tovan::RxAnimatorBlinkSpriteRenderer>([loop](tovan::RxAnimatorBlinkSpriteRenderer& b) {
      b.settings.deactiveAfterOut = false;
      b.spriteRenderer = b.gameObject()->AddComponent<engine::SpriteRenderer>();
      b.loop = loop;
      b.delayEach = 0.2f;
    });
  }
};

TEST_F(BlinkAnimator, ThreeBlinksFadeOutAndBackWithPausesThenEndAtTheStartingAlpha) {
  tovan::RxAnimatorBlinkSpriteRenderer* blink = MakeBlink(3);
  blink->Animator_In();
  auto [dips, framesToEnd] = Watch(blink, 3.0f);
  EXPECT_EQ(dips, 3);
  // Three blinks of 0.6 s and their 0.2 s pauses: the last tween ends near 2.2 s.
  EXPECT_NEAR(framesToEnd * kFrame, 0.6f * 3 + 0.2f * 2, 8 * kFrame);
  EXPECT_FLOAT_EQ(blink->spriteRenderer->color.a, 1.0f);
}

TEST_F(BlinkAnimator, ALoopOfMinusOneBlinksOnUntilReplaced) {
  tovan::RxAnimatorBlinkSpriteRenderer* blink = MakeBlink(-1);
  blink->Animator_In();
  RunFor(8.0f);
  auto [dips, lastTweening] = Watch(blink, 4.0f);
  EXPECT_EQ(dips, 5) << "0.8 s a blink, still going after 8 s";
  EXPECT_GT(lastTweening, static_cast<int>(3.5f / kFrame));
}

}  // namespace
}  // namespace animtest
