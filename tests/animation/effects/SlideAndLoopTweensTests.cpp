// The slide and loop tweens: slides in from and out to the data's coordinates with their eases, the placed position
// recorded once, the delay on game time, the slide on enable, and the endless there-and-back move that lives while its
// object is enabled.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "animation/effects/TweenAnimationScript.h"
#include "animation/effects/TweenOnEnable.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Plays slides and an endless loop and samples their positions at chosen times. Each slide test
// builds its tween through `Slide`, so they share one geometry: placed at (30, 100), coming in
// from -2000 and going out to 3000 on the axis of the move type. A slide's starting position is
// checked right after the call, before a frame runs, and its resting position is compared exactly,
// two frames after its 0.35 s are over. Samples taken on the way allow for two frames of travel.
class Slides : public AnimatorFixture {
 protected:
  tovan::TweenAnimationScript* Slide(tovan::TweenAnimationScript::TweenType type, bool onEnable = false) {
    // The fields are set in the callback because the slide on enable starts while the object is
    // being made; set afterwards, `tweenOnEnable` and the coordinates would come too late for that
    // first slide.
    return MakeUi<tovan::TweenAnimationScript>({30.0f, 100.0f}, [type, onEnable](tovan::TweenAnimationScript& s) {
      s.rectTransform = engine::ui::RectTransform::Of(&s);
      s.moveType = type;
      s.dataIn.positionValue = -2000.0f;
      s.dataOut.positionValue = 3000.0f;
      s.tweenOnEnable = onEnable;
    });
  }
};

TEST_F(Slides, ASlideInStartsAtTheDataCoordinateAndEasesBackToThePlacedOne) {
  tovan::TweenAnimationScript* slide = Slide(tovan::TweenAnimationScript::TweenType::MoveY);
  EXPECT_EQ(slide->dataIn.ease, engine::Ease::OutSine);
  EXPECT_EQ(slide->dataOut.ease, engine::Ease::InSine);
  slide->TweenIn();
  EXPECT_EQ(slide->rectTransform->anchoredPosition(), engine::Vector2(30.0f, -2000.0f));
  RunFor(0.175f);
  const float y = slide->rectTransform->anchoredPosition().y;
  const float sineOut = std::sin(0.5f * std::numbers::pi_v<float> / 2.0f);
  // At half time sine-out has covered sin(45 degrees) = 0.707 of the way, so y is about -515. The
  // limit of 187.5 still tells it from a linear slide (-950) and from sine-in (about -1385).
  EXPECT_NEAR(y, -2000.0f + 2100.0f * sineOut, 2100.0f * 2 * kFrame / 0.35f) << "sine-out at half time";
  // 0.35 s is not a whole number of frames, so the two extra ones make sure that the slide has
  // written its exact end value.
  RunFor(0.175f + 2 * kFrame);
  EXPECT_EQ(slide->rectTransform->anchoredPosition(), engine::Vector2(30.0f, 100.0f));
}

TEST_F(Slides, AfterASlideOutTheSlideInStillReturnsToThePositionFirstRecorded) {
  tovan::TweenAnimationScript* slide = Slide(tovan::TweenAnimationScript::TweenType::MoveX);
  slide->TweenIn();
  RunFor(0.35f + 2 * kFrame);
  EXPECT_EQ(slide->rectTransform->anchoredPosition(), engine::Vector2(30.0f, 100.0f));
  slide->TweenOut();
  RunFor(0.35f + 2 * kFrame);
  EXPECT_EQ(slide->rectTransform->anchoredPosition(), engine::Vector2(3000.0f, 100.0f));
  // Moves y as well, which a slide along x does not animate, to show that the next slide in
  // restores both coordinates from the record.
  slide->rectTransform->SetAnchoredPosition({3000.0f, 500.0f});
  slide->TweenIn();
  EXPECT_EQ(slide->rectTransform->anchoredPosition(), engine::Vector2(-2000.0f, 100.0f)) << "the recorded y";
  RunFor(0.35f + 2 * kFrame);
  EXPECT_EQ(slide->rectTransform->anchoredPosition(), engine::Vector2(30.0f, 100.0f)) << "not where the out left it";
}

// Each slide waits its own delay, on game time like the slide itself: 0.25 s, then 0.35 s of a linear slide.
TEST_F(Slides, EachSlideWaitsItsDelayOnGameTime) {
  struct Case {
    float timeScale;
    float doneAt0_2s, doneAt0_65s, doneAt1_3s;
  };
  // At time scale 0.5, 0.65 s of running is 0.325 s of game time: 0.075 s past the delay, or 0.214
  // of the slide. By 1.3 s the game clock shows 0.65 s, beyond the 0.6 s that delay and slide take
  // together.
  const Case cases[] = {{0.0f, 0, 0, 0}, {0.5f, 0, (0.325f - 0.25f) / 0.35f, 1}, {1.0f, 0, 1, 1}};
  for (bool in : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(in ? "in" : "out") + " at time scale " + std::to_string(c.timeScale));
      SetTimeScale(c.timeScale);
      tovan::TweenAnimationScript* slide = Slide(tovan::TweenAnimationScript::TweenType::MoveX);
      for (tovan::TweenMoveData* data : {&slide->dataIn, &slide->dataOut}) {
        data->delay = 0.25f;
        // A linear ease makes the share of time passed equal to the share of the way covered, so
        // `done` can be used directly below.
        data->ease = engine::Ease::Linear;
      }
      // A slide in already stands at the data's coordinate while it waits, but a slide out waits
      // at the placed position.
      const float from = in ? -2000.0f : 30.0f;
      const float to = in ? 30.0f : 3000.0f;
      if (in) {
        slide->TweenIn();
      } else {
        slide->TweenOut();
      }
      float now = 0.0f;
      const std::pair<float, float> samples[] = {{0.2f, c.doneAt0_2s}, {0.65f, c.doneAt0_65s}, {1.3f, c.doneAt1_3s}};
      for (auto [at, done] : samples) {
        // Sample times count from the start of the slide, so only the difference is run: 0.2, 0.45
        // and 0.65 s.
        RunFor(at - now);
        now = at;
        EXPECT_NEAR(slide->rectTransform->anchoredPosition().x, from + (to - from) * done,
                    std::abs(to - from) * 2 * kFrame / 0.35f)
            << "at " << at << " s";
      }
    }
  }
  SetTimeScale(1.0f);
}

TEST_F(Slides, WithTweenOnEnableEveryEnableSlidesIn) {
  tovan::TweenAnimationScript* slide = Slide(tovan::TweenAnimationScript::TweenType::MoveX, true);
  EXPECT_EQ(slide->rectTransform->anchoredPosition().x, -2000.0f);
  RunFor(0.35f + 2 * kFrame);
  EXPECT_EQ(slide->rectTransform->anchoredPosition().x, 30.0f);
  slide->gameObject()->SetActive(false);
  slide->gameObject()->SetActive(true);
  // No frame has run since the enable, so the enable itself must put the object at the start.
  EXPECT_EQ(slide->rectTransform->anchoredPosition().x, -2000.0f);
}

TEST_F(Slides, TheLoopMovesThereAndBackWhileEnabledAndRestartsFromItsStart) {
  auto* loop = Make<tovan::TweenOnEnable>([](tovan::TweenOnEnable& t) {
    t.from = {0.0f, 1.0f};
    t.to = {4.0f, 1.0f};
    t.time = 1.0f;
  });
  auto x = [loop] { return loop->transform()->localPosition().x; };
  EXPECT_EQ(loop->transform()->localPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
  struct Mark {
    float at, x;
  };
  float now = 0.0f;
  // One way takes 1 s and a full round 2 s, so 1.5 s is half-way back and 3 s is at the far end
  // for the second time.
  for (const Mark& m : {Mark{0.5f, 2.0f}, Mark{1.0f, 4.0f}, Mark{1.5f, 2.0f}, Mark{2.0f, 0.0f}, Mark{3.0f, 4.0f}}) {
    RunFor(m.at - now);
    now = m.at;
    EXPECT_NEAR(x(), m.x, 4.0f * 2 * kFrame) << "at " << m.at << " s";
  }
  loop->gameObject()->SetActive(false);
  // Taken near the far end, so both a loop that runs on and an enable that resumes from here would
  // show.
  const float stopped = x();
  RunFor(0.5f);
  EXPECT_EQ(x(), stopped) << "a disable stops the loop";
  loop->gameObject()->SetActive(true);
  EXPECT_EQ(x(), 0.0f) << "an enable starts again from `from`";
  RunFor(0.5f);
  EXPECT_NEAR(x(), 2.0f, 4.0f * 2 * kFrame);
}

}  // namespace
}  // namespace animtest
