// Aspect-ratio adjusters: the nearest-record rule (ties keep the earlier record, tolerances give none), the
// comparison rule of SetPos, chaining, empty lists, the camera and canvas adjusters and the wide-screen fit.
#include <gtest/gtest.h>

#include "animation/resolution/CameraFovByResolution.h"
#include "animation/resolution/CanvasScalerByResolution.h"
#include "common/debug/FpsDebugController.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/ui/screens/UiScene.h"
#include "tests/support/EngineFixture.h"
#include "widgets/AnchorPositionByResolution.h"
#include "widgets/DeltaSizeByResolution.h"
#include "widgets/GridLayoutSizeByResolution.h"
#include "widgets/NotchAdjustByResolution.h"
#include "widgets/ScaleByResolution.h"
#include "widgets/WideScreenAdjuster.h"

namespace tovan {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

/// A toggle that records the values it is told.
class ToldToggle : public ToggleScript {
 public:
  TOVAN_TYPE(ToldToggle, ToggleScript)
  int told = 0;
  void LoadComponent() override {}
  // Only a true value counts, so a false one leaves `told` as it was.
  void Trigger(bool value) override { told += value ? 1 : 0; }
};

// Gives each test a camera tagged MainCamera and two helpers: SetAspect fixes the device's aspect,
// Anchor makes an adjuster with its records. Neither applies anything; the test itself calls
// Apply, SetPos or Step once both are in place.
class AspectAdjusterTest : public testkit::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
  }

  /// The screen at `aspect` (width over 1000 pixels of height).
  static void SetAspect(float aspect) {
    // With a height of 1000 the width is the aspect in thousandths, so 0.55 becomes 550 x 1000.
    // Rounding rather than truncating keeps a float product just under a whole number from losing
    // a pixel.
    engine::Screen::SetResolution(engine::Mathf::RoundToInt(aspect * 1000.0f), 1000);
  }

  // Each call makes a new object, so a position applied in an earlier case can't carry over into
  // the next one.
  AnchorPositionByResolution* Anchor(std::vector<PositionByResolutionCondition> records) {
    auto* anchor = RectTransform::Create("Anchor")->gameObject()->AddComponent<AnchorPositionByResolution>();
    anchor->sourceCamera = engine::Ref<engine::Camera>(camera);
    anchor->conditions = std::move(records);
    return anchor;
  }

  engine::Camera* camera = nullptr;
};

TEST_F(AspectAdjusterTest, TheNearestRecordWinsAndATieKeepsTheEarlierOne) {
  struct Case {
    float device;
    float expectedX;
  };
  // With records at 0.5 and 0.6, a device of 0.55 is 0.05 from both and the first wins; 0.56 is
  // 0.04 from the second and 0.06 from the first. 0.4 and 0.75 lie outside the records and take
  // the end ones. Apply goes by distance alone: both records say Greater, yet 0.4, which is
  // greater than neither, still gets x = 1.
  for (const Case c : {Case{0.55f, 1.0f}, Case{0.56f, 2.0f}, Case{0.4f, 1.0f}, Case{0.75f, 2.0f}}) {
    SetAspect(c.device);
    AnchorPositionByResolution* anchor =
        Anchor({{0.5f, MyEnumCondition::Greater, {1, 0, 0}}, {0.6f, MyEnumCondition::Greater, {2, 0, 0}}});
    anchor->Apply();
    EXPECT_FLOAT_EQ(RectTransform::Of(anchor)->anchoredPosition().x, c.expectedX) << c.device;
  }
}

TEST_F(AspectAdjusterTest, AFarRecordStillAppliesButATolerantLookupFindsNone) {
  SetAspect(0.75f);
  auto* notch = engine::GameObject::Create("Bars")->AddComponent<NotchAdjustByResolution>();
  RectTransform* top = RectTransform::Create("Top");
  notch->NotchTop = engine::Ref<RectTransform>(top);
  NotchAnchorApply record;
  record.aspect = 0.46f;
  record.NotchRate = 0.1f;
  notch->Conditions = {record};
  // The only record is 0.29 away (0.75 - 0.46) and is applied all the same. Its rate of 0.1 puts
  // the lower edge of the top bar's anchors at 1 - 0.1 = 0.9.
  notch->ApplyNearestCondition();
  EXPECT_FLOAT_EQ(top->anchorMin().y, 0.9f);
  // The same distance of 0.29 is outside a tolerance of 0.001 and inside one of 0.3, so the two
  // lookups differ only in their limit.
  EXPECT_EQ(notch->NearestCondition(0.001f), nullptr);
  EXPECT_NE(notch->NearestCondition(0.3f), nullptr);
}

// Unlike Apply, SetPos goes through the comparisons and ignores distance. Both records sit exactly
// on the device's 0.5, so Less fails and GreaterOrEqual, second in the list, supplies the
// position.
TEST_F(AspectAdjusterTest, SetPosTakesTheFirstRecordWhoseComparisonHolds) {
  SetAspect(0.5f);
  AnchorPositionByResolution* anchor =
      Anchor({{0.5f, MyEnumCondition::Less, {1, 1, 0}}, {0.5f, MyEnumCondition::GreaterOrEqual, {2, 2, 0}}});
  anchor->SetPos();
  EXPECT_EQ(RectTransform::Of(anchor)->anchoredPosition(), Vector2(2.0f, 2.0f));

  // Greater fails on equal values, and SetPos does not take a record marked True as one that
  // holds. The (9, 9) set beforehand shows that the position is left alone rather than reset to
  // zero.
  AnchorPositionByResolution* none =
      Anchor({{0.5f, MyEnumCondition::Greater, {3, 3, 0}}, {0.5f, MyEnumCondition::True, {4, 4, 0}}});
  RectTransform::Of(none)->SetAnchoredPosition({9.0f, 9.0f});
  none->SetPos();
  EXPECT_EQ(RectTransform::Of(none)->anchoredPosition(), Vector2(9.0f, 9.0f)) << "no comparison holds";
}

TEST_F(AspectAdjusterTest, EmptyOrFarRecordListsApplyNothing) {
  SetAspect(0.5f);
  RectTransform* sized = RectTransform::Create("Sized");
  // A size unlike the default, so that a write by the adjuster without records would show.
  sized->SetSizeDelta({7.0f, 8.0f});
  sized->gameObject()->AddComponent<DeltaSizeByResolution>()->Apply();
  EXPECT_EQ(sized->sizeDelta(), Vector2(7.0f, 8.0f));

  engine::GameObject* scaled = engine::GameObject::Create("Scaled");
  auto* scale = scaled->AddComponent<ScaleAndAnchorByResolution>();
  // This adjuster has a limit of its own: 2.0 is 1.5 from the device's 0.5 and is refused, while
  // the 1.2 added below is 0.7 away and accepted. SetPos returns whether it applied a record.
  scale->conditions = {{2.0f, {3.0f, 3.0f, 3.0f}}};
  EXPECT_FALSE(scale->SetPos()) << "2.0 is not within 1 of 0.5";
  EXPECT_EQ(scaled->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
  scale->conditions.push_back({1.2f, {3.0f, 3.0f, 3.0f}});
  EXPECT_TRUE(scale->SetPos());
  EXPECT_EQ(scaled->transform()->localScale(), Vector3(3.0f, 3.0f, 3.0f));

  // Neither bars nor records are set here, and the anchor below has an empty list. Each call must
  // return quietly, which the check for logged problems confirms.
  auto* notch = engine::GameObject::Create("Bars")->AddComponent<NotchAdjustByResolution>();
  notch->ApplyNearestCondition();
  notch->Apply0();
  AnchorPositionByResolution* anchor = Anchor({});
  anchor->Apply();
  EXPECT_TRUE(log().Problems().empty());
}

TEST_F(AspectAdjusterTest, TheCameraAdjusterSetsTheLensAndHeightThenChainsItsOthers) {
  SetAspect(0.5f);
  AnchorPositionByResolution* chained = nullptr;
  {
    // All fields and the chain are filled in while the scope is open; the results are read only
    // after it has closed and Step has run a frame. No Apply is called by hand, so the lens
    // adjuster has to start the work itself.
    engine::ConstructionScope scope;
    auto* lens = camera->gameObject()->AddComponent<CameraFovByResolution>();
    lens->sourceCamera = engine::Ref<engine::Camera>(camera);
    lens->usePos = true;
    // The device's 0.5 matches the first record exactly, giving a field of view of 42 and, with
    // `usePos` set, a camera height of 3.
    lens->conditions = {{0.5f, 42.0f, 3.0f, 0.0f}, {0.75f, 60.0f, 5.0f, 0.0f}};
    AnchorPositionByResolution* anchor = Anchor({{0.5f, MyEnumCondition::Greater, {6, 0, 0}}});
    // The chained anchor is never applied directly, so its x of 6 below can only come through
    // `others`.
    lens->others = {engine::Ref<ByResolution>(anchor)};
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<CanvasScalerByResolution>();
    lens->others.emplace_back(scaler);
    chained = anchor;
  }
  Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView, 42.0f);
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().y, 3.0f);
  EXPECT_FLOAT_EQ(RectTransform::Of(chained)->anchoredPosition().x, 6.0f);
  // The whole text is compared, separators included, so a change to its format must be made here
  // too. It ends with the field of view just applied.
  EXPECT_EQ(FpsDebugController::message(), "0.5/ CameraAspect0.5/0.5/42");
  EXPECT_EQ(log().Count("remove this, cause conflict"), 1);
}

TEST_F(AspectAdjusterTest, TheCanvasAdjusterSetsTheMatchAndTellsItsCopiersATenthOfASecondLater) {
  SetAspect(0.5f);
  auto* canvasObject = engine::GameObject::Create("Canvas");
  auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
  auto* adjuster = canvasObject->AddComponent<CanvasScalerByResolution>();
  adjuster->sourceCamera = engine::Ref<engine::Camera>(camera);
  adjuster->canvasScaler = engine::Ref<engine::ui::CanvasScaler>(scaler);
  auto* copier = engine::GameObject::Create("Copier")->AddComponent<ToldToggle>();
  adjuster->copyPos = {engine::Ref<ToggleScript>(copier)};

  adjuster->Apply();
  // The two runs bracket the delay of 0.1 s: 0.09 s falls short of it and 0.11 s in total is past
  // it. The count of 1 also shows that one Apply tells the copier once.
  RunFor(0.09f);
  EXPECT_EQ(copier->told, 0);
  RunFor(0.02f);
  EXPECT_EQ(copier->told, 1) << "told even without records";

  // 0.5 is 0.1 from the first record and 0.06 from the second, so the match becomes 1.
  adjuster->conditions = {{0.4f, 0.0f}, {0.56f, 1.0f}};
  adjuster->Apply();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
  engine::ui::CanvasScaler& other = *engine::GameObject::Create("Other")->AddComponent<engine::ui::CanvasScaler>();
  adjuster->conditions = {{0.45f, 0.25f}};
  // ApplyInject writes to the scaler it is handed instead of the adjuster's own, which therefore
  // keeps the 1 from the Apply before.
  adjuster->ApplyInject(other);
  EXPECT_FLOAT_EQ(other.matchWidthOrHeight(), 0.25f);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
}

TEST_F(AspectAdjusterTest, WideScreensKeepThePhoneAspectAndScaleByTheScreens) {
  struct Case {
    float aspect;
    bool fitted;
  };
  // 0.65 is already wider than the 0.5625 the fitter keeps, yet it is not fitted: the limit lies
  // somewhere above 0.65 and no higher than 0.75.
  for (const Case c : {Case{0.75f, true}, Case{0.65f, false}, Case{0.5f, false}}) {
    SetAspect(c.aspect);
    RectTransform* panel = RectTransform::Create("Panel");
    // No Step or Apply follows, so the fitter has to be there as soon as AddComponent returns. The
    // aspect must therefore be set before the panel is built.
    panel->gameObject()->AddComponent<WideScreenAdjuster>();
    auto* fitter = panel->gameObject()->GetComponent<engine::ui::AspectRatioFitter>();
    ASSERT_EQ(fitter != nullptr, c.fitted) << c.aspect;
    if (!fitter) continue;
    EXPECT_EQ(fitter->aspectMode, engine::ui::AspectMode::WidthControlsHeight);
    EXPECT_FLOAT_EQ(fitter->aspectRatio, 0.5625f);
    // The z scale is expected to be 0, not the usual 1.
    EXPECT_EQ(panel->localScale(), Vector3(0.75f, 0.75f, 0.0f));
  }
}

TEST_F(AspectAdjusterTest, TheGridAdjusterSetsCellSizeAndPaddingAndRecordsTheSpacingToo) {
  SetAspect(0.5f);
  RectTransform* gridRect = RectTransform::Create("Grid");
  auto* grid = gridRect->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  auto* adjuster = gridRect->gameObject()->AddComponent<GridLayoutSizeByResolution>();
  GridLayoutSizeApply record;
  record.aspect = 0.5f;
  record.cellSize = {50.0f, 60.0f};
  record.padding = {1, 2, 3, 4};
  record.spacing = {9.0f, 9.0f};
  adjuster->conditions = {record};
  // Cell size and padding go from the record to the grid, but the spacing does not: the record
  // holds (9, 9) and the grid stays at (0, 0).
  adjuster->ApplyNearestCondition();
  EXPECT_EQ(grid->cellSize, Vector2(50.0f, 60.0f));
  EXPECT_EQ(grid->padding.bottom, 4);
  EXPECT_EQ(grid->spacing, Vector2(0.0f, 0.0f));

  grid->spacing = {5.0f, 6.0f};
  // AddOrAdjust works the other way, from grid to record, and here the spacing is included. The
  // device is still at 0.5, so the existing record is overwritten with (5, 6).
  adjuster->AddOrAdjust();
  ASSERT_EQ(adjuster->conditions.size(), 1u) << "a record of this aspect is overwritten";
  EXPECT_EQ(adjuster->conditions[0].spacing, Vector2(5.0f, 6.0f));
  // 0.7 is 0.2 away from the stored record, too far to count as the same aspect, so a second
  // record is added.
  SetAspect(0.7f);
  adjuster->AddOrAdjust();
  EXPECT_EQ(adjuster->conditions.size(), 2u);
}

class ScreenScalerTest : public testkit::EngineFixture {};

TEST_F(ScreenScalerTest, AScreensOwnAdjusterSetsTheRootsScalerEachTimeItShows) {
  engine::ui::CanvasScaler* scaler = nullptr;
  CanvasScalerByResolution* adjuster = nullptr;
  // Both pointers are filled in by the configure step, which runs within Build, and are used after
  // it. The adjuster is given no scaler of its own, so the value has to reach the root's scaler
  // through the screen root.
  std::unique_ptr<uitest::UiScene> ui = uitest::UiScene::Build([&](testkit::RootScene& s, uitest::UiScene& scene) {
    scaler = engine::GameObject::Create("Scaler")->AddComponent<engine::ui::CanvasScaler>();
    s.screenRoot->canvasScaler = engine::Ref<engine::ui::CanvasScaler>(scaler);
    adjuster = scene.home->gameObject()->AddComponent<CanvasScalerByResolution>();
    adjuster->conditions = {{0.5f, 0.75f}};
  });
  Step();
  ui->screenRoot()->ShowScreen(ScreenEnum::Home, false);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.75f);
  // The new record has no effect until Home is shown again, so another screen is shown in between.
  // The change from 0.75 to 0.25 proves that the records are read at each show, not just at the
  // first.
  adjuster->conditions = {{0.5f, 0.25f}};
  ui->screenRoot()->ShowScreen(ScreenEnum::PlayScreen, false);
  ui->screenRoot()->ShowScreen(ScreenEnum::Home, false);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.25f);
}

}  // namespace
}  // namespace tovan
