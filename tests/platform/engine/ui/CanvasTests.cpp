// Canvas and CanvasScaler: the root rectangle from the screen size and the scaler's mode and match, kept over the
// screen's pixels; a camera canvas filling its camera's view.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/platform/engine/ui/UiTestSupport.h"

namespace engine::ui {
namespace {

using uitest::ExpectNear;

class Canvases : public uitest::UiFixture {
 protected:
  /// A root overlay canvas with a scaler and one child stretched over it.
  struct Built {
    Canvas* canvas;
    CanvasScaler* scaler;
    RectTransform* filling;
  };

  Built Build() {
    Canvas* canvas = MakeCanvas("canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* filling = RectTransform::Create("filling", canvas->transform());
    filling->SetAnchorMin({0, 0});
    filling->SetAnchorMax({1, 1});
    filling->SetSizeDelta({0, 0});
    return {canvas, scaler, filling};
  }
};

TEST_F(Canvases, RootRectangleFromTheScreenAndTheScaler) {
  struct Case {
    std::string name;
    Vector2 screen;
    ScaleMode mode;
    float constantFactor;
    ScreenMatchMode match;
    float matchWidthOrHeight;
    float scale;
  };
  const Vector2 phone(1080, 2340);
  const std::vector<Case> cases = {
      {"constant 1", {1000, 800}, ScaleMode::ConstantPixelSize, 1, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {"constant 2", {1000, 800}, ScaleMode::ConstantPixelSize, 2, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
      {"match width", phone, ScaleMode::ScaleWithScreenSize, 1, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {"match height", phone, ScaleMode::ScaleWithScreenSize, 1, ScreenMatchMode::MatchWidthOrHeight, 1, 1.21875f},
      // Halfway in log space: the geometric mean of the two scales.
      {"match half", phone, ScaleMode::ScaleWithScreenSize, 1, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.1039701f},
      {"expand", phone, ScaleMode::ScaleWithScreenSize, 1, ScreenMatchMode::Expand, 1, 1},
      {"shrink", phone, ScaleMode::ScaleWithScreenSize, 1, ScreenMatchMode::Shrink, 0, 1.21875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Built built = Build();
    built.scaler->SetReferenceResolution({1080, 1920});
    built.scaler->SetScaleFactor(c.constantFactor);
    built.scaler->SetScreenMatchMode(c.match);
    built.scaler->SetMatchWidthOrHeight(c.matchWidthOrHeight);
    built.scaler->SetUiScaleMode(c.mode);

    auto* root = RectTransform::Of(built.canvas);
    EXPECT_NEAR(built.canvas->scaleFactor(), c.scale, 1e-5f);
    ExpectNear(root->rect().size(), c.screen / c.scale, 2e-3f);
    ExpectNear(root->position(), {c.screen.x / 2, c.screen.y / 2, 0});
    ExpectNear(root->lossyScale(), {c.scale, c.scale, c.scale}, 1e-5f);
    // Whatever the scale, a child stretched over the canvas covers the screen's pixels exactly.
    ExpectNear(built.filling->GetWorldCorners()[0], {0, 0, 0}, 2e-3f);
    ExpectNear(built.filling->GetWorldCorners()[2], {c.screen.x, c.screen.y, 0}, 2e-3f);
    Object::DestroyImmediate(built.canvas->gameObject());
  }
}

TEST_F(Canvases, ScalerChangesApplyAtOnceAndScreenChangesAtTheNextFrame) {
  Built built = Build();
  auto* root = RectTransform::Of(built.canvas);
  RectTransform* corner = RectTransform::Create("corner", root);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetAnchoredPosition({-10, -10});
  ExpectNear(root->rect().size(), {1000, 800});

  built.scaler->SetScaleFactor(2);
  built.scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
  ExpectNear(root->rect().size(), {500, 400});
  // The corner keeps its place relative to the top-right corner: 10 canvas units in, 20 pixels.
  ExpectNear(corner->position(), {980, 780, 0});

  Screen::SetResolution(800, 600);
  ExpectNear(root->rect().size(), {500, 400});
  Step();
  ExpectNear(root->rect().size(), {400, 300});
  ExpectNear(corner->position(), {780, 580, 0});
}

TEST_F(Canvases, NestedCanvasesShareTheRootsScaleAndSortOnTheirOwnOnlyWhenOverriding) {
  Built built = Build();
  built.scaler->SetScaleFactor(2);
  built.canvas->sortingOrder = 3;
  auto* nested = RectTransform::Create("nested", built.filling)->gameObject()->AddComponent<Canvas>();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), built.canvas);
  EXPECT_FLOAT_EQ(nested->scaleFactor(), 2);
  EXPECT_EQ(nested->sortingCanvas(), built.canvas);
  nested->overrideSorting = true;
  EXPECT_EQ(nested->sortingCanvas(), nested);
  // A nested canvas is laid out like any element: it keeps the size it was given.
  ExpectNear(RectTransform::Of(nested)->rect().size(), {100, 100});
}

TEST_F(Canvases, CameraCanvasFillsTheViewAtItsPlaneDistance) {
  auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  camera->transform()->SetPosition({3, 0, -10});
  Built built = Build();
  built.canvas->renderMode = RenderMode::ScreenSpaceCamera;
  built.canvas->worldCamera = camera;
  built.canvas->planeDistance = 10;
  Canvas::ForceUpdateCanvases();

  auto* root = RectTransform::Of(built.canvas);
  ExpectNear(root->rect().size(), {1000, 800});
  ExpectNear(root->position(), {3, 0, 0});
  // The view is 10 units high, so 800 canvas units are 10 world units.
  ExpectNear(built.filling->GetWorldCorners()[0], {3 - 6.25f, -5, 0});
  ExpectNear(built.filling->GetWorldCorners()[2], {3 + 6.25f, 5, 0});
  EXPECT_EQ(built.canvas->eventCamera(), camera);
  EXPECT_EQ(Canvas::allCanvases().size(), 1u);
  built.canvas->SetEnabled(false);
  EXPECT_TRUE(Canvas::allCanvases().empty());
}

}  // namespace
}  // namespace engine::ui
