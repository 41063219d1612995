// The decoration spinners and the pulsing glow: their clocks (game time stops at time scale 0, real time does not),
// the start delay, the circle placement by progress, and a curve period of 0 that must not turn to NaN.
#include <cmath>

#include <gtest/gtest.h>

#include "animation/effects/FadeScript.h"
#include "animation/effects/RotateScript.h"
#include "animation/effects/RotateScriptAdvanced.h"
#include "animation/effects/RotateScriptSnap.h"
#include "animation/effects/RotateZScript.h"
#include "platform/engine/ui/Image.h"
#include "tests/animation/base/AnimatorTestKit.h"

namespace animtest {
namespace {

// Runs each script frame by frame and compares its angle, position or alpha with a value worked
// out from the time that has passed. Checks of continuous motion allow one to three frames of
// error, since a phase can start or end a frame off, while placements and whole ticks are held to
// tight limits. Frames go on at time scale 0, so a script on game time stands still there and one
// on real time turns on. Angles are read back wrapped, so a turn of -225 degrees reads as 135.
class RotateAndFadeScripts : public AnimatorFixture {
 protected:
  static float Z(engine::Component* c) { return c->transform()->localEulerAngles().z; }
};

TEST_F(RotateAndFadeScripts, RotateZPlacesTheObjectOnItsCircleClockwiseUnlessReversed) {
  tovan::RotateZScript* script = Make<tovan::RotateZScript>([](tovan::RotateZScript& s) { s.localPos = {100, 0, 0}; });
  struct Case {
    bool reverse;
    float progress;
    engine::Vector3 expected;
  };
  // The cases run on one script without a reset, so each placement must come from `localPos` and
  // not from the last result: if turns added up, the reversed quarter would end at (100, 0)
  // instead of (0, 100).
  for (const Case& c : {Case{false, 0.25f, {0, -100, 0}}, Case{true, 0.25f, {0, 100, 0}},
                        Case{false, 0.5f, {-100, 0, 0}}, Case{false, 1.0f, {100, 0, 0}}}) {
    script->reverse = c.reverse;
    script->Rotate(c.progress);
    engine::Vector3 at = script->transform()->localPosition();
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.progress << " reverse " << c.reverse;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.progress << " reverse " << c.reverse;
  }
  script->reverse = false;
  // The literal's type picks the overload: the int 25 means 25 %, the same quarter turn as 0.25f.
  script->Rotate(25);
  EXPECT_NEAR(script->transform()->localPosition().y, -100.0f, 1e-3f) << "an int is a percentage";
}

TEST_F(RotateAndFadeScripts, RotateScriptWaitsItsDelayOnGameTimeAfterEachEnable) {
  tovan::RotateScript* spin = Make<tovan::RotateScript>([](tovan::RotateScript& s) { s.delayStartTime = 1.0f; });
  RunFor(1.0f - kFrame);
  EXPECT_FLOAT_EQ(Z(spin), 0.0f);
  RunFor(0.5f + kFrame);
  EXPECT_NEAR(Z(spin), 60.0f, 120.0f * 2 * kFrame);

  spin->gameObject()->SetActive(false);
  spin->gameObject()->SetActive(true);
  // Read after the enable, so the check holds whatever angle the enable leaves.
  const float held = Z(spin);
  SetTimeScale(0.0f);
  RunFor(3.0f);
  EXPECT_FLOAT_EQ(Z(spin), held) << "paused: the delay never runs out";
}

TEST_F(RotateAndFadeScripts, RealTimeSpinnersAndTheSnapKeepTurningAtTimeScaleZero) {
  SetTimeScale(0.0f);
  tovan::RotateScriptSmooth* smooth = Make<tovan::RotateScriptSmooth>();
  // A tick every 8 frames: four ticks of -45 degrees in half a second, read as 180.
  tovan::RotateScriptSnap* snap = Make<tovan::RotateScriptSnap>([](tovan::RotateScriptSnap& s) { s.time = 0.125f; });
  RunFor(0.5f);
  EXPECT_NEAR(Z(smooth), 60.0f, 120.0f * kFrame);
  EXPECT_NEAR(Z(snap), 180.0f, 1e-3f);
  RunFor(0.125f);
  // The fifth tick brings the turn to -225 degrees, read as 135.
  EXPECT_NEAR(Z(snap), 135.0f, 1e-3f);
}

TEST_F(RotateAndFadeScripts, AnAdvancedSpinnerWithACurvePeriodOfZeroStaysFinite) {
  tovan::RotateScriptAdvanced* spin = Make<tovan::RotateScriptAdvanced>([](tovan::RotateScriptAdvanced& s) {
    s.zForceDirection = 1.0f;
    s.useCurve = true;
    s.scale = true;
    // A period of 0 would make time / period a division by zero, and the NaN would spread into the
    // rotation and the scale.
    s.timeCurve = 0.0f;
  });
  RunFrames(4);
  const engine::Quaternion q = spin->transform()->localRotation();
  EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
  EXPECT_FLOAT_EQ(spin->transform()->localScale().x, 1.0f);
  EXPECT_NEAR(Z(spin), 4 * 60.0f * kFrame, 1e-3f) << "one degree per 1/60 s at curve value 1";
}

TEST_F(RotateAndFadeScripts, FadeScriptRisesHoldsFallsAndHolds) {
  engine::ui::Image* image = MakeUi<engine::ui::Image>({0, 0});
  tovan::FadeScript* fade = nullptr;
  {
    // The scope holds back the script's start until `img` is set.
    engine::ConstructionScope scope;
    fade = image->gameObject()->AddComponent<tovan::FadeScript>();
    fade->img = image;
  }
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  RunFor(0.5f);
  EXPECT_NEAR(image->color().a, 0.1f + 0.9f * 0.5f, 0.9f * 2 * kFrame);
  RunFor(0.5f + 0.1f);
  EXPECT_NEAR(image->color().a, 1.0f, 0.9f * 2 * kFrame) << "holding at the top";
  // This is 1.7 s in: up for 1 s, held for 0.2 s, then 0.5 s of the 1 s fall, so alpha is 1 - 0.9
  // x 0.5 = 0.55.
  RunFor(0.1f + 0.5f);
  EXPECT_NEAR(image->color().a, 0.55f, 0.9f * 3 * kFrame) << "half-way down";
  RunFor(0.5f + 0.1f);
  EXPECT_NEAR(image->color().a, 0.1f, 0.9f * 3 * kFrame) << "holding at the bottom";
  (void)fade;
}

}  // namespace
}  // namespace animtest
