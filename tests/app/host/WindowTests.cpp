// The desktop window under a private X server: what it draws of a small board scene and its interface, where, and
// in which colours; pointer events reaching the engine; and closing the window leaving the app.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "app/host/AdsRenderer.h"
#include "app/host/DesktopHost.h"
#include "app/host/FigurePainter.h"
#include "app/host/RoadPainter.h"
#include "app/host/SpriteShade.h"
#include "app/host/WorldRenderer.h"
#include "app/scene/BoardScene.h"
#include "app/scene/SceneLook.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/RoadCheckPointView.h"
#include "game/puzzle/VehicleView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Gizmos.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/math/Vector2Int.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/MobileAds.h"
#include "platform/spline/SplineContainer.h"
#include "services/ads/AdsManager.h"
#include "services/purchases/BasePurchaser.h"
#include "services/purchases/InAppShopItemView.h"
#include "tests/app/host/HostProbe.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupPause.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan::host {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using testing::Picture;
using testing::ProbeRecord;
using testing::Rgb;

constexpr Color kBackground{0.1f, 0.1f, 0.2f};
constexpr Color kRed{0.9f, 0.1f, 0.1f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f};
constexpr Color kYellow{1.0f, 0.8f, 0.0f};

using WindowHost = testing::WindowTest;

// The board scene: an orthographic camera 5 units high above the origin looking down, so on the default 540x960
// window one unit is 96 pixels, x = 0 is column 270 and z = 0 is row 480 (rows from the top).
constexpr int Column(float x) { return static_cast<int>(270.0f + x * 96.0f); }
constexpr int Row(float z) { return static_cast<int>(480.0f - z * 96.0f); }

engine::MeshRenderer* AddBox(const char* name, Vector3 position, float side, float turnDegrees, Color color) {
  engine::GameObject* box = engine::GameObject::Create(name);
  box->transform()->SetPosition(position);
  box->transform()->SetEulerAngles(Vector3(0.0f, turnDegrees, 0.0f));
  box->transform()->SetLocalScale(Vector3(side, 1.0f, side));
  auto* renderer = box->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterial = std::make_shared<engine::Material>();
  renderer->sharedMaterial->SetColor(color);
  return renderer;
}

engine::ui::RectTransform* AddElement(const char* name, engine::Transform* canvas, Vector2 position, Vector2 size) {
  engine::ui::RectTransform* element = engine::ui::RectTransform::Create(name, canvas);
  element->SetSizeDelta(size);
  element->SetAnchoredPosition(position);
  return element;
}

void BuildBoard() {
  testing::AddCameraAbove(kBackground);

  AddBox("Red", Vector3(-1.5f, 0.0f, 2.5f), 1.2f, 0.0f, kRed);
  // Turned 45 degrees, and a vehicle: its windscreen is towards its front, right and up on the screen.
  engine::LayerMask::SetLayerName(8, "vehicle");
  AddBox("Green", Vector3(1.5f, 0.0f, -2.5f), 1.6f, 45.0f, kGreen)->gameObject()->SetLayer(8);

  auto* road = engine::GameObject::Create("Road")->AddComponent<spline::SplineContainer>();
  road->Spline().Add(spline::BezierKnot(Vector3(-2.5f, 0.0f, 0.0f)));
  road->Spline().Add(spline::BezierKnot(Vector3(2.5f, 0.0f, 0.0f)));

  // The interface is laid out for 1080x1920 and scaled to the window: half size.
  engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<engine::ui::Canvas>();
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  AddElement("Badge", canvas, {300.0f, 700.0f}, {400.0f, 200.0f})
      ->gameObject()
      ->AddComponent<engine::ui::Image>()
      ->SetColor(kYellow);
  engine::ui::RectTransform* faded = AddElement("Faded", canvas, {-300.0f, 700.0f}, {300.0f, 150.0f});
  faded->gameObject()->AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0.5f);
  faded->gameObject()->AddComponent<engine::ui::Image>();
  auto* title =
      AddElement("Title", canvas, {0.0f, -700.0f}, {600.0f, 150.0f})->gameObject()->AddComponent<engine::ui::Text>();
  title->SetText("Tovan");
  title->SetFontSize(60);
  title->SetColor(Color::white());
  title->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
}

/// The board scene's camera over nothing.
void BuildCameraOnly() {
  BuildBoard();
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->name() != "Main Camera") engine::Object::DestroyImmediate(root);
}

struct Expected {
  const char* what;
  int column;
  int row;
  Rgb color;
};

void ExpectColors(const Picture& picture, std::span<const Expected> expected) {
  for (const Expected& e : expected) {
    Rgb seen = picture.At(e.column, e.row);
    EXPECT_TRUE(seen.Near(e.color)) << e.what << " at (" << e.column << ", " << e.row << "): expected " << e.color
                                    << ", seen " << seen;
  }
}

TEST_F(WindowHost, DrawsTheBoardFromAboveAndTheInterfaceOverIt) {
  Picture picture = Shoot({"Board", [](engine::Scene&) { BuildBoard(); }});
  ASSERT_EQ(picture.width(), 540);
  ASSERT_EQ(picture.height(), 960);

  const Rgb background = Rgb::Of(kBackground);
  const Expected expected[] = {
      {"far from everything", 500, 600, background},
      {"the red box's centre", Column(-1.5f), Row(2.5f), Rgb::Of(kRed)},
      {"inside the red box's corner", Column(-1.5f) - 52, Row(2.5f) + 52, Rgb::Of(kRed)},
      {"just outside the red box", Column(-1.5f) - 64, Row(2.5f), background},
      {"the green box's back", Column(1.5f) - 27, Row(-2.5f) + 27, Rgb::Of(kGreen)},
      // Turned, the box reaches past its unturned side along x but not into its unturned corner; a vehicle's
      // corners are rounded, so its body stops short of the box's tip.
      {"the green box's right corner", Column(1.5f) + 80, Row(-2.5f), Rgb::Of(kGreen)},
      {"outside the green box, in its unturned corner", Column(1.5f) + 70, Row(-2.5f) - 70, background},
      {"the windscreen at the green box's front", Column(1.5f) + 27, Row(-2.5f) - 27,
       Rgb::Of(FigurePainter::kGlassColor)},
      {"the road", Column(0.0f), Row(0.0f), Rgb::Of(WorldRenderer::kRoadColor)},
      {"past the road's end", Column(2.7f), Row(0.0f), background},
      {"the yellow badge", 420, 130, Rgb::Of(kYellow)},
      {"the faded image: white at half alpha", 120, 130, Rgb::Of(Color::Lerp(kBackground, Color::white(), 0.5f))},
  };
  ExpectColors(picture, expected);

  // The title: white glyphs centred in its box, 30 pixels tall (60 canvas units at half scale).
  int lit = 0, top = 960, bottom = 0, left = 540, right = 0;
  for (int row = 780; row < 880; ++row) {
    for (int column = 100; column < 440; ++column) {
      if (!picture.At(column, row).Near(Rgb{255, 255, 255}, 40)) continue;
      ++lit;
      top = std::min(top, row);
      bottom = std::max(bottom, row);
      left = std::min(left, column);
      right = std::max(right, column);
    }
  }
  EXPECT_GT(lit, 100);
  EXPECT_NEAR((left + right) / 2, 270, 6);
  EXPECT_NEAR((top + bottom) / 2, 830, 8);
  EXPECT_GE(bottom - top + 1, 18);
  EXPECT_LE(bottom - top + 1, 30);
}

TEST_F(WindowHost, AnOutlinedRendererHasABorderOfItsWidthAlongItsEdges) {
  Picture picture =
      Shoot({"Outlined", [](engine::Scene&) {
               BuildBoard();
               for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
                 if (root->name() != "Main Camera" && root->name() != "Red") engine::Object::DestroyImmediate(root);
               auto* red = engine::GameObject::Find("Red")->GetComponent<engine::MeshRenderer>();
               red->outlineWidth = 8.0f;
               red->outlineColor = kYellow;
             }});
  // The red box's left edge lies 57.6 pixels left of its centre; the border covers 4 pixels to each side of it.
  const int edge = Column(-1.5f) - 58;
  const Rgb background = Rgb::Of(kBackground);
  const Expected expected[] = {
      {"the centre", Column(-1.5f), Row(2.5f), Rgb::Of(kRed)},
      {"just inside the left edge", edge + 2, Row(2.5f), Rgb::Of(kYellow)},
      {"just outside the left edge", edge - 2, Row(2.5f), Rgb::Of(kYellow)},
      {"past the border inside", edge + 8, Row(2.5f), Rgb::Of(kRed)},
      {"past the border outside", edge - 8, Row(2.5f), background},
      {"on the top edge", Column(-1.5f), Row(2.5f) - 57, Rgb::Of(kYellow)},
  };
  ExpectColors(picture, expected);
}

engine::ui::Image* AddImage(const char* name, engine::Transform* canvas, Vector2 position, Vector2 size, Color color) {
  auto* image = AddElement(name, canvas, position, size)->gameObject()->AddComponent<engine::ui::Image>();
  image->SetColor(color);
  return image;
}

engine::ui::RectTransform* AddCanvas(const char* name, int sortingOrder, engine::Transform* parent = nullptr) {
  engine::ui::RectTransform* root = engine::ui::RectTransform::Create(name, parent);
  auto* canvas = root->gameObject()->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->overrideSorting = parent != nullptr;
  return root;
}

/// Overlapping boxes and interface images, each pair made in the order that the drawing must not follow.
void BuildOverlaps() {
  BuildBoard();
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() != "Main Camera") engine::Object::DestroyImmediate(root);
  }
  AddBox("Near", Vector3(-1.5f, 1.0f, 2.5f), 1.2f, 0.0f, Color::white());
  AddBox("Far", Vector3(-1.2f, 0.0f, 2.5f), 1.2f, 0.0f, Color::blue());
  AddBox("Ordered", Vector3(-0.9f, -1.0f, 2.5f), 0.6f, 0.0f, Color::magenta())->sortingOrder = 1;
  AddBox("Disabled", Vector3(1.5f, 0.0f, 2.5f), 1.0f, 0.0f, Color::white())->SetEnabled(false);
  AddBox("Inactive", Vector3(1.5f, 0.0f, 1.0f), 1.0f, 0.0f, Color::white())->gameObject()->SetActive(false);
  engine::GameObject* coin = engine::GameObject::Create("Coin");
  coin->transform()->SetPosition(Vector3(1.5f, 0.0f, -1.0f));
  coin->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  coin->AddComponent<engine::SpriteRenderer>()->sprite = std::make_shared<engine::Sprite>("coin", 100.0f, 100.0f);

  // Canvases without a scaler: one unit a pixel, the origin at the window's centre.
  engine::ui::RectTransform* front = AddCanvas("Front", 5);
  AddImage("Yellow", front, {-100.0f, -250.0f}, {150.0f, 150.0f}, kYellow);
  engine::ui::RectTransform* back = AddCanvas("Back", 0);
  AddImage("Cyan", back, {-50.0f, -250.0f}, {150.0f, 150.0f}, Color::cyan());
  AddImage("Red", AddCanvas("Nested", 10, back), {-75.0f, -200.0f}, {50.0f, 50.0f}, kRed);
  engine::ui::Image* half = AddImage("Half", back, {150.0f, -250.0f}, {200.0f, 100.0f}, kGreen);
  half->type = engine::ui::ImageType::Filled;
  half->fillMethod = engine::ui::FillMethod::Horizontal;
  half->SetFillAmount(0.5f);
}

TEST_F(WindowHost, DrawsInSortingOrderAndLeavesOutWhatIsSwitchedOff) {
  Picture picture = Shoot({"Overlaps", [](engine::Scene&) { BuildOverlaps(); }});
  ASSERT_EQ(picture.height(), 960);
  const Rgb background = Rgb::Of(kBackground);
  const Expected expected[] = {
      {"the nearer box over the farther one", Column(-1.4f), Row(2.5f), Rgb::Of(Color::white())},
      {"the farther box beside it", Column(-0.7f) + 5, Row(2.5f) + 40, Rgb::Of(Color::blue())},
      {"the higher sorting order over both", Column(-0.9f), Row(2.5f), Rgb::Of(Color::magenta())},
      {"a disabled renderer", Column(1.5f), Row(2.5f), background},
      {"an inactive object", Column(1.5f), Row(1.0f), background},
      {"a sprite lying on the board, in its shade", Column(1.5f) + 40, Row(-1.0f) - 40, Rgb::Of(SpriteShade("coin"))},
      {"past the sprite's one unit", Column(1.5f) + 56, Row(-1.0f), background},
      {"the canvas of higher order over the other", 200, 730, Rgb::Of(kYellow)},
      {"the lower canvas where alone", 270, 730, Rgb::Of(Color::cyan())},
      {"a nested canvas sorting itself over both", 195, 680, Rgb::Of(kRed)},
      {"the filled half of a filled image", 370, 730, Rgb::Of(kGreen)},
      {"the empty half of a filled image", 470, 730, background},
  };
  ExpectColors(picture, expected);
}

// Interface shapes: rectangles round their corners unless they span the screen, a button's face stands on a darker
// lip, and an image of the disc sprite is a disc in its own colour.
TEST_F(WindowHost, ImagesHaveRoundedCornersButtonFacesALipAndTheDiscSpriteIsRound) {
  Picture picture =
      Shoot({"Shapes", [](engine::Scene&) {
               BuildCameraOnly();
               // No scaler: one unit a pixel, the origin at the window's centre.
               engine::ui::RectTransform* canvas = AddCanvas("Shapes", 0);
               AddImage("Plain", canvas, {-120.0f, 200.0f}, {200.0f, 100.0f}, kYellow);
               engine::ui::Image* face = AddImage("Face", canvas, {120.0f, 200.0f}, {200.0f, 100.0f}, kGreen);
               face->gameObject()->AddComponent<engine::ui::Button>();
               AddImage("Disc", canvas, {0.0f, -200.0f}, {100.0f, 100.0f}, kRed)
                   ->SetSprite(std::make_shared<engine::Sprite>("disc", 64.0f, 64.0f));
               AddImage("Strip", canvas, {0.0f, -400.0f}, {540.0f, 60.0f}, Color::cyan());
             }});
  const Rgb background = Rgb::Of(kBackground);
  const auto column = [](float x) { return static_cast<int>(270.0f + x); };
  const auto row = [](float y) { return static_cast<int>(480.0f - y); };
  const Expected expected[] = {
      {"the plain image's middle", column(-120.0f), row(200.0f), Rgb::Of(kYellow)},
      {"just inside its rounded corner", column(-218.0f), row(248.0f), background},
      {"the middle of its left edge", column(-217.0f), row(200.0f), Rgb::Of(kYellow)},
      {"the button's face", column(120.0f), row(200.0f), Rgb::Of(kGreen)},
      {"its lip just under it", column(120.0f), row(147.0f), Rgb::Of(kGreen * 0.65f)},
      {"no lip under the plain image", column(-120.0f), row(147.0f), background},
      {"the disc's centre, in its colour unshaded", column(0.0f), row(-200.0f), Rgb::Of(kRed)},
      {"the disc's rim to the right", column(46.0f), row(-200.0f), Rgb::Of(kRed)},
      {"inside its square but outside the disc", column(42.0f), row(-158.0f), background},
      {"a strip spanning the width keeps its corner", column(-269.0f), row(-371.0f), Rgb::Of(Color::cyan())},
  };
  ExpectColors(picture, expected);
}

TEST_F(WindowHost, DrawsARawImageInItsTexturesShadeOrWithoutOneInItsColour) {
  Picture picture = Shoot({"Raw images", [](engine::Scene&) {
                             BuildCameraOnly();
                             engine::ui::RectTransform* canvas = AddCanvas("Photos", 0);
                             AddElement("Photo", canvas, {-100.0f, -250.0f}, {150.0f, 150.0f})
                                 ->gameObject()
                                 ->AddComponent<engine::ui::RawImage>()
                                 ->texture = std::make_shared<engine::Texture>("photo", 64, 64);
                             AddElement("Plain", canvas, {100.0f, -250.0f}, {100.0f, 100.0f})
                                 ->gameObject()
                                 ->AddComponent<engine::ui::RawImage>()
                                 ->SetColor(kGreen);
                             auto* hidden = AddElement("Hidden", canvas, {100.0f, 250.0f}, {100.0f, 100.0f})
                                                ->gameObject()
                                                ->AddComponent<engine::ui::RawImage>();
                             hidden->SetColor(kRed);
                             hidden->SetEnabled(false);
                           }});
  const Expected expected[] = {
      {"a textured raw image in its texture's shade", 170, 730, Rgb::Of(SpriteShade("photo"))},
      {"past its rectangle", 170 - 80, 730, Rgb::Of(kBackground)},
      {"a raw image without a texture in its colour", 370, 730, Rgb::Of(kGreen)},
      {"a disabled raw image", 370, 230, Rgb::Of(kBackground)},
  };
  ExpectColors(picture, expected);
}

// A developer tool that redraws its gizmos every frame, as tools do.
class GizmoTool : public engine::Behaviour {
 public:
  TOVAN_TYPE(GizmoTool, engine::Behaviour)

 protected:
  void Update() override {
    engine::Gizmos::SetColor(kYellow);
    engine::Gizmos::DrawSphere(Vector3(-1.0f, 0.5f, 1.0f), 0.25f);
    engine::Gizmos::SetColor(kRed);
    engine::Gizmos::DrawLine(Vector3(0.5f, 0.5f, -1.0f), Vector3(2.0f, 0.5f, -1.0f));
  }
};

TEST_F(WindowHost, DrawsTheToolsGizmosOverTheWorld) {
  Picture picture = Shoot({"Gizmos", [](engine::Scene&) {
                             BuildBoard();
                             // Under the line: the gizmo covers the box.
                             AddBox("Under", Vector3(1.0f, 0.0f, -1.0f), 0.6f, 0.0f, kGreen);
                             engine::GameObject::Create("Tool")->AddComponent<GizmoTool>();
                           }});
  const Rgb background = Rgb::Of(kBackground);
  const Expected expected[] = {
      {"the sphere's centre", Column(-1.0f), Row(1.0f), Rgb::Of(kYellow)},
      {"inside the sphere's rim", Column(-1.0f) + 20, Row(1.0f), Rgb::Of(kYellow)},
      {"outside the sphere", Column(-1.0f) + 30, Row(1.0f), background},
      {"the box beside the line", Column(1.0f), Row(-1.0f) + 10, Rgb::Of(kGreen)},
      {"past the line's end", Column(2.2f), Row(-1.0f), background},
  };
  ExpectColors(picture, expected);
  // The 2-pixel line lands on one or two rows next to its centre, wherever the rasteriser rounds.
  const auto redRows = [&](int column) {
    int rows = 0;
    for (int row = Row(-1.0f) - 3; row <= Row(-1.0f) + 3; ++row) rows += picture.At(column, row).Near(Rgb::Of(kRed));
    return rows;
  };
  EXPECT_GE(redRows(Column(1.0f)), 1) << "the line over the box";
  EXPECT_LE(redRows(Column(1.0f)), 3);
  EXPECT_GE(redRows(Column(1.9f)), 1) << "the line's far end";
  EXPECT_EQ(redRows(Column(2.2f)), 0) << "past the line's end";
}

TEST_F(WindowHost, MouseEventsReachTheEnginesPointerInItsPixels) {
  ProbeRecord record;
  Vector2 position;
  bool pressed = false;
  auto click = [&](int update) {
    if (update == 2) {
      SDL_Event down{};
      down.button = SDL_MouseButtonEvent{SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 100, 200};
      SDL_PushEvent(&down);
    }
    if (update == 4) {
      position = Vector2(engine::Input::mousePosition().x, engine::Input::mousePosition().y);
      pressed = engine::Input::GetMouseButton(0);
    }
  };
  HostOptions options;
  options.frames = 6;
  ASSERT_EQ(Run(options, testing::ProbeScene(record, click)), 0) << _messages.str();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(position, Vector2(100.5f, 759.5f));
}

TEST_F(WindowHost, ClosingTheWindowLeavesTheAppAndEndsTheRun) {
  ProbeRecord record;
  auto close = [](int update) {
    if (update != 3) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  HostOptions options;
  options.frames = 50;
  EXPECT_EQ(Run(options, testing::ProbeScene(record, close)), 0);
  EXPECT_EQ(record.updates, 3);
  EXPECT_EQ(record.events, (std::vector<std::string>{"unfocus", "pause", "destroy"}));
  // The window steps with the real frame time, never more than the clamp.
  for (float delta : record.deltas) {
    EXPECT_GT(delta, 0.0f);
    EXPECT_LE(delta, kMaxFrameSeconds);
  }
}

Uint32 PushRestored(Uint32, void*) {
  SDL_Event restored{};
  restored.type = SDL_WINDOWEVENT;
  restored.window.event = SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&restored);
  return 0;
}

TEST_F(WindowHost, MinimisingLeavesTheAppAndHoldsTheFramesUntilItIsBack) {
  ProbeRecord record;
  int updatesWhileAway = 0;
  auto minimise = [&updatesWhileAway](int update) {
    if (engine::Application::isPaused()) ++updatesWhileAway;
    if (update != 3) return;
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&minimised);
    SDL_AddTimer(300, PushRestored, nullptr);
  };
  HostOptions options;
  options.frames = 8;
  ASSERT_EQ(Run(options, testing::ProbeScene(record, minimise)), 0) << _messages.str();
  EXPECT_EQ(updatesWhileAway, 0);
  EXPECT_EQ(record.updates, 7);
  EXPECT_EQ(record.events,
            (std::vector<std::string>{"unfocus", "pause", "resume", "focus", "unfocus", "pause", "destroy"}));
  // The time away is not one long frame.
  ASSERT_EQ(record.deltas.size(), 7u);
  EXPECT_LT(record.deltas[3], 0.05f);
}

TEST_F(WindowHost, TheScreenFollowsTheWindowsSize) {
  ProbeRecord record;
  engine::Vector2Int seen;
  auto resize = [&seen](int update) {
    // The host's window is the first SDL makes once its video starts.
    if (update == 2) SDL_SetWindowSize(SDL_GetWindowFromID(1), 400, 700);
    seen = {engine::Screen::width(), engine::Screen::height()};
  };
  Picture picture = Shoot(testing::ProbeScene(record, resize), 10);
  EXPECT_EQ(seen, engine::Vector2Int(400, 700));
  EXPECT_EQ(picture.width(), 400);
  EXPECT_EQ(picture.height(), 700);
}

TEST_F(WindowHost, TheProgramShowsTheGamesSceneOverTheCamerasBackground) {
  std::string shot = _folder / "game.bmp";
  testing::ProgramRun run =
      testing::ProgramRun::Of({"--screenshot", shot, "--frames", "10", "--data", _folder / "data"},
                              {"DISPLAY=" + std::string(std::getenv("DISPLAY")), "SDL_VIDEODRIVER=x11",
                               "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
  ASSERT_EQ(run.status, 0) << run.output;
  Picture picture = Picture::LoadBmp(shot);
  ASSERT_EQ(picture.width(), 540);
  ASSERT_EQ(picture.height(), 960);
  // The game's scene draws its road over the camera's background; the stand-in scene would leave only the background.
  const Rgb clear = Rgb::Of({0.19f, 0.30f, 0.47f});
  int others = 0;
  for (int row = 0; row < picture.height(); ++row) {
    for (int column = 0; column < picture.width(); ++column) others += picture.At(column, row).Near(clear, 1) ? 0 : 1;
  }
  EXPECT_GT(others, 0) << "only the camera's clear colour " << clear;
}

/// A left-button event at `at`, as SDL reports the mouse.
void PushMouse(Uint32 type, Uint8 state, engine::Vector2Int at) {
  SDL_Event event{};
  event.button = SDL_MouseButtonEvent{type, 0, 0, 0, SDL_BUTTON_LEFT, state, 1, 0, at.x, at.y};
  SDL_PushEvent(&event);
}

/// What a player sees of the game in the window, written down by a behaviour in the game's scene after every frame's
/// updates (so the last entries are those of the frame on the screenshot).
struct GameSight {
  /// The names of the screens in the order they first showed.
  std::vector<std::string> screens;
  /// Updates on the home screen before the click on Play; -1 until pressed.
  int pressedAt = -1;
  /// Updates with the board playing.
  int boardUpdates = 0;
  /// Each vehicle on the board: its centre in screen pixels (from the bottom left), its drawn colour, the middle of
  /// its top's front edge and its half width in pixels.
  struct Vehicle {
    Vector2 pixel;
    Color color;
    Vector2 front;
    float halfWidth = 0.0f;
  };
  std::vector<Vehicle> vehicles;
  /// Screen pixels per world unit through the game camera.
  float pixelsPerUnit = 0.0f;
  /// Along the middle of the road's left side, in screen pixels: points on its centre line, and points a third of a
  /// unit inside it.
  std::vector<Vector2> roadMiddle;
  std::vector<Vector2> roadAside;
  /// Board updates before the pause button is pressed; never while negative.
  int pauseAfter = -1;
  bool pausePressed = false;
  /// Window pixels in the shown pause popup's panel, near its left edge, and of its first button's face.
  std::optional<engine::Vector2Int> pausePanel;
  std::optional<engine::Vector2Int> pauseFirstButton;
};

/// The window pixel of the shown widget named `name` under `root`, if there is one: at `across` of its width from
/// its left edge, half way up.
std::optional<engine::Vector2Int> ShownImage(engine::GameObject& root, const std::string& name, float across = 0.5f) {
  engine::GameObject* shown = testing::Shown(root, name);
  if (!shown) return std::nullopt;
  return testing::PixelOf(*shown, {across, 0.5f});
}

/// Presses Play with SDL's mouse events (down one frame, up the next) at the centre of the Play button's face a
/// little while after the home screen came up and what it showed by itself was closed, then watches the board.
class GameWatcher : public engine::Behaviour {
 public:
  TOVAN_TYPE(GameWatcher, engine::Behaviour)

  GameSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    ScreenRoot* screens = testing::Screens();
    if (!screens) return;
    for (const engine::Ref<BaseScreen>& screen : screens->screens) {
      const std::string& name = screen->gameObject()->name();
      if (screen->gameObject()->activeInHierarchy() &&
          std::find(sight->screens.begin(), sight->screens.end(), name) == sight->screens.end())
        sight->screens.push_back(name);
    }
    _mouse.Busy();
    BaseScreen* current = screens->CurrentScreen();
    if (current && current == screens->startScreen.Get()) PressPlay(*current);
    if (_releaseNext) Release();
    if (sight->pausePressed) WatchPause(*screens);
    Mobrix::GameController* controller = testing::Game();
    if (!controller || controller->GameState() != Mobrix::GameState::Playing) return;
    ++sight->boardUpdates;
    engine::Camera* camera = controller->cam.Get();
    const auto pixel = [camera](Vector3 world) {
      const Vector3 screen = camera->WorldToScreenPoint(world);
      return Vector2(screen.x, screen.y);
    };
    sight->vehicles.clear();
    for (const engine::Ref<Mobrix::VehicleView>& vehicle : controller->ActiveVehicleViews()) {
      if (!vehicle || !vehicle->meshRenderer) continue;
      const engine::Bounds& box = vehicle->meshRenderer->localBounds;
      const engine::Transform& body = *vehicle->meshRenderer->transform();
      const Vector3 top(box.center.x, box.max().y, box.center.z);
      const Vector2 centre = pixel(body.TransformPoint(top));
      sight->vehicles.push_back(
          {pixel(vehicle->meshRenderer->bounds().center), vehicle->meshRenderer->sharedMaterial->color(),
           pixel(body.TransformPoint(top + Vector3(0.0f, 0.0f, box.extents.z))),
           Vector2::Distance(centre, pixel(body.TransformPoint(top + Vector3(box.extents.x, 0.0f, 0.0f))))});
    }
    const Vector3 origin = camera->WorldToScreenPoint(Vector3::zero());
    sight->pixelsPerUnit = camera->WorldToScreenPoint(Vector3(1.0f, 0.0f, 0.0f)).x - origin.x;
    WatchRoad(pixel);
    if (sight->boardUpdates == sight->pauseAfter) PressPause(*screens);
  }

 private:
  /// Frames the home screen stays up untouched, as a player takes a moment.
  static constexpr int kHomeFrames = 10;

  void PressPlay(BaseScreen& home) {
    if (sight->pressedAt >= 0 || !_home.Clear(_mouse) || ++_homeUpdates < kHomeFrames) return;
    engine::GameObject* face = nullptr;
    for (engine::ui::Image* image : home.gameObject()->GetComponentsInChildren<engine::ui::Image>())
      if (image->gameObject()->name() == "Face") face = image->gameObject();
    if (!face) return;
    _at = testing::PixelOf(*face);
    Push(SDL_MOUSEBUTTONDOWN, SDL_PRESSED);
    sight->pressedAt = _homeUpdates;
    _releaseNext = true;
    _skipRelease = true;
  }
  /// The road's left side runs from its second knot to its third.
  template <class Pixel>
  void WatchRoad(const Pixel& pixel) {
    sight->roadMiddle.clear();
    sight->roadAside.clear();
    engine::GameObject* board = engine::GameObject::Find("Board");
    if (!board) return;
    // Only the level's road is active.
    for (const auto* road : board->GetComponentsInChildren<Mobrix::RoadCheckPointView>()) {
      const spline::SplineContainer& spline = *road->spline;
      const Vector3 from = spline.transform()->TransformPoint(spline.Spline()[1].Position);
      const Vector3 to = spline.transform()->TransformPoint(spline.Spline()[2].Position);
      for (int step = 0; step <= 60; ++step) {
        const Vector3 at = Vector3::Lerp(from, to, 0.3f + 0.4f * static_cast<float>(step) / 60.0f);
        sight->roadMiddle.push_back(pixel(at));
        sight->roadAside.push_back(pixel(at + Vector3(0.33f, 0.0f, 0.0f)));
      }
    }
  }
  void PressPause(ScreenRoot& screens) {
    for (BuiltInButton* button : screens.playScreen->gameObject()->GetComponentsInChildren<BuiltInButton>())
      if (button->GetBuiltInFunction() == BuiltInFunction::Pause)
        if (const std::optional<engine::Vector2Int> face = ShownImage(*button->gameObject(), "Face")) {
          _at = *face;
          Push(SDL_MOUSEBUTTONDOWN, SDL_PRESSED);
          sight->pausePressed = _releaseNext = _skipRelease = true;
        }
  }
  /// Shown, the popup sits in one of its manager's levels.
  void WatchPause(ScreenRoot& screens) {
    for (PopupPause* popup : screens.popupManager->gameObject()->GetComponentsInChildren<PopupPause>()) {
      // Beside its buttons.
      sight->pausePanel = ShownImage(*popup->gameObject(), "Panel", 0.08f);
      for (const auto& part : popup->gameObject()->children())
        if (part->GetComponent<BuiltInButton>()) {
          sight->pauseFirstButton = ShownImage(*part, "Face");
          break;
        }
    }
  }
  void Release() {
    // The press is read in the frame after it was pushed; the release follows one frame later.
    if (std::exchange(_skipRelease, false)) return;
    Push(SDL_MOUSEBUTTONUP, SDL_RELEASED);
    _releaseNext = false;
  }
  void Push(Uint32 type, Uint8 state) const { PushMouse(type, state, _at); }

  int _homeUpdates = 0;
  bool _releaseNext = false;
  bool _skipRelease = false;
  engine::Vector2Int _at;
  testing::MousePlayer _mouse;
  testing::HomeClearer _home;
};

TEST_F(WindowHost, ShowsLoadingThenHomeAndAfterAClickOnPlayTheBoardWhereItsVehiclesAre) {
  GameSight sight;
  const StartScene game = testing::GameWith<GameWatcher>("Watcher", sight);
  // Frames of real time: enough for start-up, the home screen and the board's build on a loaded machine.
  Picture picture = Shoot(game, 200);
  ASSERT_EQ(picture.height(), 960);
  EXPECT_EQ(sight.screens, (std::vector<std::string>{"LoadingScreen", "HomeScreen", "PlayScreen"}));
  EXPECT_GE(sight.pressedAt, 0) << "Play was never pressed";
  ASSERT_GT(sight.boardUpdates, 0) << "the board never played; " << _messages.str();
  ASSERT_FALSE(sight.vehicles.empty());

  // Not blank: the board camera's background, the road and vehicles of more than one colour.
  std::set<std::tuple<int, int, int>> colours;
  for (int row = 0; row < picture.height(); row += 4)
    for (int column = 0; column < picture.width(); column += 4) {
      const Rgb seen = picture.At(column, row);
      colours.insert({seen.r, seen.g, seen.b});
    }
  EXPECT_GE(colours.size(), 4u);

  // Each vehicle's colour at its centre, projected through the game camera.
  const auto rowOf = [&](float y) { return picture.height() - 1 - static_cast<int>(y); };
  for (const GameSight::Vehicle& vehicle : sight.vehicles) {
    const Rgb seen = picture.At(static_cast<int>(vehicle.pixel.x), rowOf(vehicle.pixel.y));
    EXPECT_TRUE(seen.Near(Rgb::Of(vehicle.color))) << "vehicle at (" << vehicle.pixel.x << ", " << vehicle.pixel.y
                                                   << "): expected " << Rgb::Of(vehicle.color) << ", seen " << seen;
  }
  // And a vehicle's colour nowhere but on a vehicle of that colour: every such pixel lies within the longest
  // vehicle's half diagonal of one.
  const float reach = sight.pixelsPerUnit * 1.7f;
  int stray = 0;
  for (int row = 0; row < picture.height(); ++row)
    for (int column = 0; column < picture.width(); ++column) {
      const Rgb seen = picture.At(column, row);
      for (const engine::Color& colour : Mobrix::BoardScene::kVehicleColors) {
        if (!seen.Near(Rgb::Of(colour))) continue;
        bool near = false;
        for (const GameSight::Vehicle& vehicle : sight.vehicles)
          near = near ||
                 (Rgb::Of(vehicle.color) == Rgb::Of(colour) &&
                  Vector2::Distance(vehicle.pixel, Vector2(column + 0.5f, picture.height() - row - 0.5f)) <= reach);
        stray += near ? 0 : 1;
      }
    }
  EXPECT_EQ(stray, 0) << "pixels in a vehicle's colour away from every vehicle of that colour";
}

// The game's look on the board: each vehicle in its colour with its windscreen a little behind its front, the road's
// asphalt with its dashed centre line, and, once the pause button is pressed, the pause popup's panel and its first
// button over the board.
TEST_F(WindowHost, TheBoardShowsVehiclesWithWindowsOnTheRoadsAsphaltAndThePausePopupOverIt) {
  const auto game = [](GameSight& sight) { return testing::GameWith<GameWatcher>("Watcher", sight); };
  GameSight board;
  const Picture picture = Shoot(game(board), 200);
  ASSERT_GT(board.boardUpdates, 0) << "the board never played; " << _messages.str();
  ASSERT_FALSE(board.vehicles.empty());
  ASSERT_FALSE(board.roadMiddle.empty());
  const auto at = [&](Vector2 pixel) {
    return picture.At(static_cast<int>(pixel.x), picture.height() - 1 - static_cast<int>(pixel.y));
  };
  for (const GameSight::Vehicle& vehicle : board.vehicles) {
    EXPECT_TRUE(at(vehicle.pixel).Near(Rgb::Of(vehicle.color)))
        << "body at " << vehicle.pixel.x << ", " << vehicle.pixel.y;
    // The windscreen: less than a width behind the front, across the middle.
    const Vector2 back = (vehicle.pixel - vehicle.front).normalized();
    const Vector2 screen = vehicle.front + back * (vehicle.halfWidth * 0.85f);
    EXPECT_TRUE(at(screen).Near(Rgb::Of(FigurePainter::kGlassColor)))
        << "windscreen at " << screen.x << ", " << screen.y << ": seen " << at(screen);
  }
  int asphalt = 0, marking = 0;
  for (const Vector2 pixel : board.roadAside) asphalt += at(pixel).Near(Rgb::Of(RoadPainter::kAsphaltColor)) ? 1 : 0;
  for (const Vector2 pixel : board.roadMiddle) marking += at(pixel).Near(Rgb::Of(RoadPainter::kMarkingColor)) ? 1 : 0;
  EXPECT_EQ(asphalt, static_cast<int>(board.roadAside.size())) << "asphalt beside the centre line";
  // Dashes and gaps of about a third of a unit each: some of the centre line is marked, not all of it.
  EXPECT_GT(marking, static_cast<int>(board.roadMiddle.size()) / 4);
  EXPECT_LT(marking, static_cast<int>(board.roadMiddle.size()) * 3 / 4);

  GameSight paused;
  paused.pauseAfter = 30;
  const Picture popup = Shoot(game(paused), 260);
  ASSERT_TRUE(paused.pausePressed) << _messages.str();
  ASSERT_TRUE(paused.pausePanel && paused.pauseFirstButton) << "the pause popup never showed";
  EXPECT_TRUE(popup.At(paused.pausePanel->x, paused.pausePanel->y).Near(Rgb::Of(Mobrix::SceneLook::kPopupPanel)))
      << popup.At(paused.pausePanel->x, paused.pausePanel->y);
  EXPECT_TRUE(
      popup.At(paused.pauseFirstButton->x, paused.pauseFirstButton->y).Near(Rgb::Of(Mobrix::SceneLook::kPlayFace)))
      << popup.At(paused.pauseFirstButton->x, paused.pauseFirstButton->y);
}

TEST_F(WindowHost, AScreenshotThatCannotBeSavedFailsTheRun) {
  HostOptions options;
  options.screenshotPath = _folder / "missing/folder/shot.bmp";
  options.frames = 2;
  EXPECT_EQ(Run(options, EmptyScene()), 1);
  EXPECT_NE(_messages.str().find("tovan: cannot save the screenshot " + options.screenshotPath), std::string::npos)
      << _messages.str();
}

}  // namespace
}  // namespace tovan::host

namespace tovan::host {
namespace {

// The simulated ad SDK on the window: a strip across the bottom for a shown banner, and a labelled overlay over
// everything while a full-screen ad is in front, gone once it has closed.
TEST_F(WindowHost, AShownBannerIsAStripAtTheBottom) {
  std::shared_ptr<sdk::BannerView> banner;
  Picture picture = Shoot({"Banner",
                           [&](engine::Scene& scene) {
                             BuildEmptyScene(scene);
                             // Scripted here: the launch starts the SDKs afresh.
                             sdk::AdScript atOnce;
                             atOnce.fillAfter = 0.0;
                             sdk::MobileAds::Script("strip", atOnce);
                             banner = std::make_shared<sdk::BannerView>("strip", sdk::AdSize::AnchoredAdaptive(360),
                                                                        sdk::AdPosition::Bottom);
                             banner->LoadAd();
                           }},
                          6);
  ASSERT_TRUE(banner && banner->IsVisible());
  const int strip = static_cast<int>(banner->GetHeightInPixels());
  EXPECT_TRUE(picture.At(5, picture.height() - 2).Near(Rgb::Of(AdsRenderer::kBannerColor)));
  EXPECT_TRUE(picture.At(picture.width() - 5, picture.height() - strip + 2).Near(Rgb::Of(AdsRenderer::kBannerColor)));
  EXPECT_FALSE(picture.At(5, picture.height() - strip - 3).Near(Rgb::Of(AdsRenderer::kBannerColor)));
  sdk::MobileAds::Reset();
}

TEST_F(WindowHost, AFullScreenAdIsAnOverlayUntilItsScriptedTimeEnds) {
  for (const double seconds : {30.0, 0.02}) {
    Picture picture = Shoot({"FullScreen",
                             [seconds](engine::Scene& scene) {
                               BuildEmptyScene(scene);
                               sdk::AdScript script;
                               script.fillAfter = 0.0;
                               script.showSeconds = seconds;
                               sdk::MobileAds::Script("front", script);
                               sdk::LoadInterstitialAd("front", [](std::shared_ptr<sdk::FullScreenAd> ad, auto) {
                                 if (ad) ad->Show();
                               });
                             }},
                            12);
    const bool inFront = seconds > 1.0;
    EXPECT_EQ(picture.At(5, 5).Near(Rgb::Of(AdsRenderer::kOverlayColor)), inFront) << seconds;
    sdk::MobileAds::Reset();
  }
}

/// What the player meets of the no-ads purchase in the window: the store's price on the button, and once the button
/// is pressed (with SDL's mouse events, as a player presses it) the purchase's grant.
struct PurchaseSight {
  std::string priceShown;
  bool pressed = false;
  bool noAds = false;
  int removeAdsPosts = 0;
  std::size_t bannersShown = 0;
};

/// Presses the no-ads button's face a little while after the store has started with the home screen up.
class NoAdsBuyer : public engine::Behaviour {
 public:
  TOVAN_TYPE(NoAdsBuyer, engine::Behaviour)

  PurchaseSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    if (sight->pressed) {
      if (std::exchange(_release, false)) Push(SDL_MOUSEBUTTONUP, SDL_RELEASED);
      sight->noAds = AdsManager::NoAds();
      sight->removeAdsPosts = static_cast<int>(sdk::Analytics::EventsNamed("remove_ads_success").size());
      sight->bannersShown = sdk::MobileAds::VisibleBanners().size();
      return;
    }
    if (_mouse.Busy() || !_home.Clear(_mouse)) return;
    engine::GameObject* face = engine::GameObject::Find("NoAdsFace");
    if (!face || !face->activeInHierarchy() || !BasePurchaser::IsInitialized() || ++_readyFrames < 10) return;
    const auto* view = engine::GameObject::Find("NoAdsButton")->GetComponent<InAppShopItemView>();
    sight->priceShown = view->textPrice2 ? view->textPrice2->text() : "no price label";
    _at = testing::PixelOf(*face);
    Push(SDL_MOUSEBUTTONDOWN, SDL_PRESSED);
    sight->pressed = true;
    _release = true;
  }

 private:
  void Push(Uint32 type, Uint8 state) const { PushMouse(type, state, _at); }

  int _readyFrames = 0;
  bool _release = false;
  engine::Vector2Int _at;
  testing::MousePlayer _mouse;
  testing::HomeClearer _home;
};

TEST_F(WindowHost, TheNoAdsItemShowsTheStorePriceAndPressedIsBoughtOnTheStoreAndSwitchesAdsOff) {
  PurchaseSight sight;
  const StartScene game = testing::GameWith<NoAdsBuyer>("Buyer", sight);
  HostOptions options;
  options.frames = 600;
  ASSERT_EQ(Run(options, game), 0) << _messages.str();
  ASSERT_TRUE(sight.pressed) << "the store never started with the home screen up";
  EXPECT_EQ(sight.priceShown, "$2.99");
  EXPECT_TRUE(sight.noAds) << _messages.str();
  EXPECT_EQ(sight.removeAdsPosts, 1);
  EXPECT_EQ(sight.bannersShown, 0u);
}

/// What the shop buyer saw: gold, gems and undo boosters after each step.
struct ShopSight {
  std::vector<std::array<int, 3>> counters;
  std::string stuck;
};

/// Plays the shop with the mouse: the home screen's shop button, then coins for two videos, gems on the store and an
/// undo booster for coins, each pressed once its button can be pressed and the last reward has gone.
class ShopBuyer : public engine::Behaviour {
 public:
  TOVAN_TYPE(ShopBuyer, engine::Behaviour)

  ShopSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    if (std::exchange(_release, false)) return PushMouse(SDL_MOUSEBUTTONUP, SDL_RELEASED, _at);
    ScreenRoot* screens = testing::Screens();
    if (!screens || !BasePurchaser::IsInitialized() || _step >= std::size(kSteps)) return;
    // A step's reward popup (or the shop's own opening) must be over before the next press.
    BasePopup* top = screens->popupManager->GetCurrentPopup();
    const bool rewardShowing = top && top->gameObject()->name() == "PopupShowReward";
    if (_pressed) {
      if (rewardShowing) _sawReward = true;
      if ((_step == 0 && top && top->gameObject()->name() == "PopupShop") || (_sawReward && !rewardShowing)) {
        sight->counters.push_back(Counters());
        // The frame budget is only a bound: the run ends once the last purchase is seen.
        if (++_step == std::size(kSteps)) engine::Application::Quit();
        _pressed = _sawReward = false;
      }
      return;
    }
    if (_step == 0 && (_mouse.Busy() || !_home.Clear(_mouse))) return;
    const Step& step = kSteps[_step];
    engine::GameObject* owner = engine::GameObject::Find(step.item ? step.item : step.button);
    engine::Transform* button =
        owner && step.item ? owner->transform()->Find(step.button) : (owner ? owner->transform() : nullptr);
    auto* pressable = button ? button->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
    if (!pressable || !pressable->interactable() || !button->gameObject()->activeInHierarchy() || ++_waited < 10)
      return;
    engine::Transform* face = button->Find("FaceCanvas");
    face = face ? face->Find("ButtonFace") : nullptr;
    if (!face) {
      sight->stuck = std::string("no face on ") + step.button;
      return;
    }
    _at = testing::PixelOf(*face->gameObject());
    PushMouse(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, _at);
    _release = _pressed = true;
    _waited = 0;
  }

 private:
  struct Step {
    const char* item;
    const char* button;
  };
  static constexpr Step kSteps[] = {{nullptr, "ShopButton"},
                                    {"ShopItem_PackageGem2", "WatchButton"},
                                    {"ShopItem_PackageGem2", "WatchButton"},
                                    {"ShopItem_PackageGem1", "BuyButton"},
                                    {"ShopItem_BuyBooster0", "BuyButton"}};

  static std::array<int, 3> Counters() {
    ReactivePlayerData& player = BaseFrameworkView::PlayerData();
    return {player.gold.Value(), player.gem.Value(), player.GetCustomProperty(0).Value()};
  }

  std::size_t _step = 0;
  int _waited = 0;
  bool _pressed = false;
  bool _sawReward = false;
  bool _release = false;
  engine::Vector2Int _at;
  testing::MousePlayer _mouse;
  testing::HomeClearer _home;
};

TEST_F(WindowHost, TheHomeScreensShopButtonOpensTheShopWhereCoinsGemsAndABoosterAreBoughtWithTheMouse) {
  ShopSight sight;
  const StartScene game = testing::GameWith<ShopBuyer>("ShopBuyer", sight);
  HostOptions options;
  options.frames = 2400;
  ASSERT_EQ(Run(options, game), 0) << _messages.str();
  EXPECT_EQ(sight.stuck, "");
  ASSERT_EQ(sight.counters.size(), 5u) << _messages.str();
  // From the balance with the shop open: 50 coins for each video, 100 gems on the store, an undo booster for 100
  // coins.
  const std::array<int, 3> open = sight.counters[0];
  const int gold = open[0];
  const int gems = open[1];
  const int undo = open[2];
  const std::vector<std::array<int, 3>> expected{{gold, gems, undo},
                                                 {gold + 50, gems, undo},
                                                 {gold + 100, gems, undo},
                                                 {gold + 100, gems + 100, undo},
                                                 {gold, gems + 100, undo + 1}};
  EXPECT_EQ(sight.counters, expected);
}

}  // namespace
}  // namespace tovan::host
