// Safe area: the notch bars squeeze the screens between two bands, the notch test counts a lower or a narrower safe
// area, a notch fixer takes its notch layout only on such a device, and a recorded layout lands whole.
#include <gtest/gtest.h>

#include "binding/toggles/NotchFixer.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "widgets/NotchAdjustByResolution.h"
#include "widgets/RectCopy.h"

namespace tovan {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::RectTransform;

// Builds rectangles and components by hand, sets the static screen state where a test needs it,
// and compares the anchors, positions and sizes that come out. The band test goes both ways: from
// a stored rate to the anchors of bars and screens, then from a moved bar back to the rate. The
// fixer test rests on the same kind of notch that the check before it pins down with three safe
// areas. The last test carries a layout through a RectCopy, the type that also holds the fixer's
// two layouts.
class SafeAreaTest : public testkit::EngineFixture {};

// Anchors get a tolerance because they come out of float arithmetic such as 1 - 0.075. The size
// delta must be exactly zero, so that the rectangle is its anchor span and nothing more.
void ExpectSpan(const RectTransform& rect, Vector2 min, Vector2 max, const char* what) {
  EXPECT_NEAR(rect.anchorMin().x, min.x, 1e-6f) << what;
  EXPECT_NEAR(rect.anchorMin().y, min.y, 1e-6f) << what;
  EXPECT_NEAR(rect.anchorMax().x, max.x, 1e-6f) << what;
  EXPECT_NEAR(rect.anchorMax().y, max.y, 1e-6f) << what;
  EXPECT_EQ(rect.sizeDelta(), Vector2(0.0f, 0.0f)) << what;
}

TEST_F(SafeAreaTest, TheBarsTakeTheirRateOfTheScreenAndTheScreensTheRest) {
  auto* bars = engine::GameObject::Create("Bars")->AddComponent<NotchAdjustByResolution>();
  RectTransform* top = RectTransform::Create("Top");
  RectTransform* bottom = RectTransform::Create("Bottom");
  RectTransform* home = RectTransform::Create("Home");
  RectTransform* play = RectTransform::Create("Play");
  bars->NotchTop = engine::Ref<RectTransform>(top);
  bars->NotchBottom = engine::Ref<RectTransform>(bottom);
  bars->Screens = {engine::Ref<RectTransform>(home), engine::Ref<RectTransform>(play)};
  // A lone condition is the nearest one whatever the screen's shape, so no resolution has to be
  // set. Its rate of 0.075 puts the top bar at 1 - 0.075 = 0.925 and leaves the screens 0.075 to
  // 0.925.
  bars->Conditions = {NotchAnchorApply{{0.5625f}, 0.075f}};
  bars->ApplyNearestCondition();
  ExpectSpan(*top, {0.0f, 0.925f}, {1.0f, 1.0f}, "top");
  ExpectSpan(*bottom, {0.0f, 0.0f}, {1.0f, 0.075f}, "bottom");
  ExpectSpan(*home, {0.0f, 0.075f}, {1.0f, 0.925f}, "home");
  ExpectSpan(*play, {0.0f, 0.075f}, {1.0f, 0.925f}, "play");

  // Raising the lower edge of the top bar to 0.95 leaves a band of 1 - 0.95 = 0.05, which has to
  // replace the 0.075 of the existing condition.
  top->SetAnchorMin({0.0f, 0.95f});
  bars->AddOrAdjust();
  EXPECT_NEAR(bars->Conditions[0].NotchRate, 0.05f, 1e-6f) << "recorded from the top bar, to 3 decimals";
}

TEST_F(SafeAreaTest, ASafeAreaLowerOrNarrowerThanTheScreenIsANotch) {
  struct Case {
    Rect safe;
    bool notch;
  };
  engine::Screen::SetResolution(1080, 1920);
  for (const Case c :
       {Case{{0, 0, 1080, 1920}, false}, Case{{0, 0, 1080, 1800}, true}, Case{{60, 0, 960, 1920}, true}}) {
    engine::Screen::SetSafeArea(c.safe);
    EXPECT_EQ(NotchFixer::isHaveNotch(), c.notch) << c.safe.y << " " << c.safe.width << " " << c.safe.height;
  }
}

TEST_F(SafeAreaTest, AFixerTakesItsNotchLayoutOnlyOnANotchedDevice) {
  RectCopy notched;
  notched.anchorPosition = {0.0f, -80.0f};
  for (const bool notch : {true, false}) {
    // The second pass depends on this call to restore a full safe area, since the first pass left
    // one only 1000 wide.
    engine::Screen::SetResolution(1080, 1920);
    if (notch) engine::Screen::SetSafeArea({0, 0, 1000, 1920});
    RectTransform* banner = RectTransform::Create("Banner");
    banner->SetAnchoredPosition({0.0f, -10.0f});
    auto* fixer = banner->gameObject()->AddComponent<NotchFixer>();
    fixer->whenHavingNotch = notched;
    // On a device without a notch this layout must not be applied by the fixer: the banner stays
    // at -10, and 300 would show that it was.
    fixer->whenNotHavingNotch.anchorPosition = {0.0f, 300.0f};
    // The layouts are filled in after AddComponent, so the fixer can take them up only in a later
    // step of the engine.
    Step();
    EXPECT_EQ(banner->anchoredPosition(), Vector2(0.0f, notch ? -80.0f : -10.0f)) << notch;
    banner->SetAnchoredPosition({0.0f, 5.0f});
    // The call applies the notch layout again, from 5 back to -80, although the value is false.
    // Without a notch the 5 stays.
    fixer->OnChanged(false);
    EXPECT_EQ(banner->anchoredPosition(), Vector2(0.0f, notch ? -80.0f : 5.0f)) << "whatever the value";
  }
}

TEST_F(SafeAreaTest, ARecordedLayoutLandsWholeOnAnotherRectangle) {
  RectTransform* parent = RectTransform::Create("Parent");
  parent->SetSizeDelta({400.0f, 200.0f});
  RectTransform* source = RectTransform::Create("Source", parent);
  source->SetAnchorMin({0.1f, 0.2f});
  source->SetAnchorMax({0.9f, 0.6f});
  source->SetPivot({0.0f, 1.0f});
  source->SetSizeDelta({-20.0f, 30.0f});
  source->SetAnchoredPosition({15.0f, -25.0f});
  const RectCopy copy = RectCopy::Copy(*source);
  RectTransform* target = RectTransform::Create("Target", parent);
  // The target starts with other anchors and another position, so a field that Apply left out
  // would show as a mismatch below.
  target->SetAnchorMin({0.5f, 0.5f});
  target->SetAnchorMax({1.0f, 1.0f});
  target->SetAnchoredPosition({100.0f, 100.0f});
  copy.Apply(*target);
  EXPECT_EQ(target->anchoredPosition(), Vector2(15.0f, -25.0f));
  EXPECT_EQ(target->sizeDelta(), Vector2(-20.0f, 30.0f));
  EXPECT_EQ(target->anchorMin(), Vector2(0.1f, 0.2f));
  EXPECT_EQ(target->anchorMax(), Vector2(0.9f, 0.6f));
  EXPECT_EQ(target->pivot(), Vector2(0.0f, 1.0f));
  // Both rectangles share the 400 by 200 parent, so equal anchors and size deltas must give equal
  // sizes: 0.8 * 400 - 20 = 300 wide and 0.4 * 200 + 30 = 110 high.
  EXPECT_EQ(target->rect().size(), source->rect().size());
}

}  // namespace
}  // namespace tovan
