// The desktop window under a private X server: what it draws of a small board scene and its interface, where, and
// in which colours; pointer events reaching the engine; and closing the window leaving the app.
#include <cstdlib>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/host/WorldRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/spline/SplineContainer.h"
#include "tests/app/host/HostProbe.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/ProgramRun.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/XServer.h"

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

class WindowHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { _server = std::make_unique<testing::XServer>(); }
  static void TearDownTestSuite() { _server.reset(); }

  void SetUp() override {
    std::string display = _server->display();
    if (!_server->running()) {
      const char* existing = std::getenv("DISPLAY");
      if (!existing || !*existing) GTEST_SKIP() << "no X server can be started: " << _server->problem();
      display = existing;
    }
    setenv("DISPLAY", display.c_str(), 1);
    // SDL's own software renderer: exact colours whatever GL driver the machine has.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  void TearDown() override {
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) unsetenv(name);
  }

  int Run(HostOptions options, const StartScene& scene) {
    options.dataFolder = _folder / "data";
    return RunWindow(options, scene, _messages);
  }

  static inline std::unique_ptr<testing::XServer> _server;
  testing::TemporaryFolder _folder;
  std::ostringstream _messages;
};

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
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(Vector3(0.0f, 10.0f, 0.0f));
  eye->transform()->SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5.0f;
  camera->backgroundColor = kBackground;

  AddBox("Red", Vector3(-1.5f, 0.0f, 2.5f), 1.2f, 0.0f, kRed);
  // Turned 45 degrees, and a vehicle: it carries a heading mark towards its front, right and up on the screen.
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

TEST_F(WindowHost, DrawsTheBoardFromAboveAndTheInterfaceOverIt) {
  HostOptions options;
  options.screenshotPath = _folder / "board.bmp";
  options.frames = 3;
  ASSERT_EQ(Run(options, {"Board", [](engine::Scene&) { BuildBoard(); }}), 0) << _messages.str();
  Picture picture = Picture::LoadBmp(options.screenshotPath);
  ASSERT_EQ(picture.width(), 540);
  ASSERT_EQ(picture.height(), 960);

  struct Expected {
    const char* what;
    int column;
    int row;
    Rgb color;
  };
  const Rgb background = Rgb::Of(kBackground);
  const Expected expected[] = {
      {"far from everything", 500, 600, background},
      {"the red box's centre", Column(-1.5f), Row(2.5f), Rgb::Of(kRed)},
      {"inside the red box's corner", Column(-1.5f) - 52, Row(2.5f) + 52, Rgb::Of(kRed)},
      {"just outside the red box", Column(-1.5f) - 64, Row(2.5f), background},
      {"the green box's back", Column(1.5f) - 27, Row(-2.5f) + 27, Rgb::Of(kGreen)},
      // Turned, the box reaches past its unturned side along x but not into its unturned corner.
      {"the green box's right tip", Column(1.5f) + 100, Row(-2.5f), Rgb::Of(kGreen)},
      {"outside the green box, in its unturned corner", Column(1.5f) + 70, Row(-2.5f) - 70, background},
      {"the heading mark at the green box's front", Column(1.5f) + 27, Row(-2.5f) - 27, Rgb::Of({0.08f, 0.08f, 0.08f})},
      {"the road", Column(0.0f), Row(0.0f), Rgb::Of(WorldRenderer::kRoadColor)},
      {"past the road's end", Column(2.7f), Row(0.0f), background},
      {"the yellow badge", 420, 130, Rgb::Of(kYellow)},
      {"the faded image: white at half alpha", 120, 130, Rgb::Of(Color::Lerp(kBackground, Color::white(), 0.5f))},
  };
  for (const Expected& e : expected) {
    Rgb seen = picture.At(e.column, e.row);
    EXPECT_TRUE(seen.Near(e.color)) << e.what << " at (" << e.column << ", " << e.row << "): expected " << e.color
                                    << ", seen " << seen;
  }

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

TEST_F(WindowHost, TheProgramShowsOnlyTheCameraUntilTheGamesSceneIsThere) {
  std::string shot = _folder / "empty.bmp";
  testing::ProgramRun run =
      testing::ProgramRun::Of({"--screenshot", shot, "--frames", "3", "--data", _folder / "data"},
                              {"DISPLAY=" + std::string(std::getenv("DISPLAY")), "SDL_VIDEODRIVER=x11",
                               "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
  ASSERT_EQ(run.status, 0) << run.output;
  Picture picture = Picture::LoadBmp(shot);
  ASSERT_EQ(picture.width(), 540);
  ASSERT_EQ(picture.height(), 960);
  // A camera's background until a scene sets another.
  const Rgb clear = Rgb::Of({0.19f, 0.30f, 0.47f});
  int others = 0;
  for (int row = 0; row < picture.height(); ++row) {
    for (int column = 0; column < picture.width(); ++column) others += picture.At(column, row).Near(clear, 1) ? 0 : 1;
  }
  EXPECT_EQ(others, 0) << "pixels not in the camera's clear colour " << clear;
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
