// A recycling list in the desktop window under a private X server: a mouse drag scrolls a screen's list of 50 rows
// and the window shows the rows that the list's few item views took on.
#include <SDL.h>
#include <cstdlib>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "tests/app/host/HostProbe.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/XServer.h"
#include "widgets/InfinitiveScrollRect.h"
#include "widgets/RxScrollItem.h"

namespace tovan::host {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;
using testing::Picture;
using testing::Rgb;

/// Each entry in a colour of its own.
Color RowColor(int index) {
  return {0.1f + 0.2f * static_cast<float>(index % 5), 0.05f + 0.1f * static_cast<float>(index / 5), 0.9f};
}

/// A row that paints itself in its entry's colour.
class ColoredRow : public RxScrollItem {
 public:
  TOVAN_TYPE(ColoredRow, RxScrollItem)
  void OnValueChanged() override {
    if (auto* image = GetComponent<engine::ui::Image>()) image->SetColor(RowColor(Index()));
  }
};

/// A screen filling a 1080 x 1920 canvas (half size in the 540 x 960 window) with a list of 50 rows 100 units apart
/// and 90 high, row 0 at the bottom, drawn by 22 item views.
void BuildListScreen() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>()->backgroundColor = Color::black();
  engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();

  RectTransform* canvas = RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<engine::ui::Canvas>();
  auto* scaler = canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  canvas->gameObject()->AddComponent<engine::ui::GraphicRaycaster>();

  RectTransform* view = RectTransform::Create("LevelList", canvas);
  view->SetAnchorMin({0.0f, 0.0f});
  view->SetAnchorMax({1.0f, 1.0f});
  view->SetSizeDelta({0.0f, 0.0f});
  view->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::black());
  RectTransform* content = RectTransform::Create("Content", view);
  content->SetAnchorMin({0.5f, 0.0f});
  content->SetAnchorMax({0.5f, 0.0f});
  content->SetSizeDelta({1080.0f, 0.0f});
  auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->content = engine::Ref<RectTransform>(content);
  scroll->horizontal = false;
  scroll->movementType = engine::ui::MovementType::Clamped;
  scroll->inertia = false;

  auto* list = view->gameObject()->AddComponent<InfinitiveScrollRect>();
  list->content = engine::Ref<RectTransform>(content);
  list->nInit = 50;
  list->nActive = 22;
  list->itemTemplate = engine::Prefab("Row", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({1000.0f, 90.0f});
    root.AddComponent<engine::ui::Image>();
    root.AddComponent<ColoredRow>();
  });
}

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  if (type == SDL_MOUSEMOTION) {
    event.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
  } else {
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button = SDL_MouseButtonEvent{type, 0, 0, 0, SDL_BUTTON_LEFT, state, 1, 0, x, y};
  }
  SDL_PushEvent(&event);
}

TEST(ScrollListWindow, AMouseDragScrollsTheListAndTheWindowShowsTheRowsItRecycledInto) {
  testing::XServer server;
  if (!server.UseForSdl()) GTEST_SKIP() << "no X server can be started: " << server.problem();

  // Press, pass the drag threshold, then pull the list down 150 pixels (300 canvas units) and let go.
  testing::ProbeRecord record;
  auto drag = [](int update) {
    if (update == 3) PushMouse(SDL_MOUSEBUTTONDOWN, 270, 300);
    if (update == 5) PushMouse(SDL_MOUSEMOTION, 270, 320);
    if (update == 7) PushMouse(SDL_MOUSEMOTION, 270, 395);
    if (update == 9) PushMouse(SDL_MOUSEMOTION, 270, 470);
    if (update == 11) PushMouse(SDL_MOUSEBUTTONUP, 270, 470);
  };
  testing::TemporaryFolder folder;
  HostOptions options;
  options.dataFolder = folder / "data";
  options.screenshotPath = folder / "shot.bmp";
  options.frames = 16;
  std::ostringstream messages;
  ASSERT_EQ(RunWindow(options, testing::ProbeScene(record, drag, BuildListScreen), messages), 0) << messages.str();
  const Picture picture = Picture::LoadBmp(options.screenshotPath);
  testing::XServer::ForgetSdl();
  ASSERT_EQ(picture.height(), 960);

  // The content moved down 300 units: row r now spans 100 r - 300 to 100 r - 210 above the bottom edge.
  const auto rowAt = [](float canvasY) { return 960 - static_cast<int>(canvasY / 2.0f) - 1; };
  struct Expected {
    int index;
    float canvasY;
  };
  for (const Expected e :
       {Expected{3, 45.0f}, Expected{4, 145.0f}, Expected{10, 745.0f}, Expected{21, 1845.0f}, Expected{22, 1910.0f}}) {
    const Rgb seen = picture.At(270, rowAt(e.canvasY));
    EXPECT_TRUE(seen.Near(Rgb::Of(RowColor(e.index)), 3))
        << "row " << e.index << " at canvas y " << e.canvasY << ": expected " << Rgb::Of(RowColor(e.index)) << ", seen "
        << seen;
  }
  EXPECT_TRUE(picture.At(270, rowAt(95.0f)).Near(Rgb{0, 0, 0}, 3)) << "the gap between rows 3 and 4";
}

}  // namespace
}  // namespace tovan::host
