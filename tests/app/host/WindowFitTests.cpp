// The window's size and place: the largest portrait window within most of the display's usable area, and on a
// small display (1280x800) the window opens whole on it, the home screen drawn into all of it.
#include <SDL.h>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/host/Window.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Vector2Int.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "tests/app/host/XServer.h"

namespace tovan::host {
namespace {

using engine::Vector2Int;

TEST(WindowSize, IsTheLargestPortraitSizeWithinNinetyPercentOfTheUsableArea) {
  struct Case {
    Vector2Int usable;
    Vector2Int window;
  };
  const Case cases[] = {
      {{1280, 800}, {405, 720}},
      {{1366, 728}, {360, 640}},
      {{1920, 1050}, {531, 944}},
      {{1280, 1080}, {540, 960}},
      {{3840, 2100}, {1062, 1888}},
      // A display in portrait: its width holds the window back.
      {{600, 2000}, {540, 960}},
      // Smaller than one step: one step all the same.
      {{10, 10}, {9, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.usable.x << "x" << c.usable.y);
    EXPECT_EQ(FittedWindowPixels(c.usable), c.window);
  }
}

/// The window's place and size on the display at the last frame it sees, and the corners of the home screen's Shop
/// button in the window.
struct WindowPlace {
  int x = -1, y = -1, width = 0, height = 0;
  Vector2Int shopLow{-1, -1};
  Vector2Int shopHigh{-1, -1};
};

class PlaceWatch : public engine::Behaviour {
 public:
  TOVAN_TYPE(PlaceWatch, engine::Behaviour)
  WindowPlace* place = nullptr;

 protected:
  void LateUpdate() override {
    // The host's window is the first SDL makes once its video starts.
    if (SDL_Window* window = SDL_GetWindowFromID(1)) {
      SDL_GetWindowPosition(window, &place->x, &place->y);
      SDL_GetWindowSize(window, &place->width, &place->height);
    }
    engine::GameObject* shop = engine::GameObject::Find("ShopButton");
    if (engine::GameObject* face = shop ? testing::Shown(*shop, "ButtonFace") : nullptr) {
      place->shopLow = testing::PixelOf(*face, {0.0f, 0.0f});
      place->shopHigh = testing::PixelOf(*face, {1.0f, 1.0f});
    }
  }
};

TEST(WindowOnASmallDisplay, OpensWholeOnItAtThePortraitSizeThatFitsAndDrawsTheHomeScreenIntoIt) {
  testing::XServer server("1280x800");
  if (!server.running()) GTEST_SKIP() << "no X server can be started: " << server.problem();
  ASSERT_TRUE(server.UseForSdl());
  testing::TemporaryFolder folder;
  WindowPlace place;
  HostOptions options;
  options.dataFolder = folder / "data";
  options.frames = 240;
  options.screenshotPath = testing::KeptPicturePath("small-display-home");
  std::ostringstream messages;
  const int status = RunWindow(options, testing::GameWith([&place] {
                                 engine::GameObject::Create("Watch")->AddComponent<PlaceWatch>()->place = &place;
                               }),
                               messages);
  testing::XServer::ForgetSdl();
  ASSERT_EQ(status, 0) << messages.str();

  EXPECT_EQ(place.width, 405);
  EXPECT_EQ(place.height, 720);
  EXPECT_GE(place.x, 0);
  EXPECT_GE(place.y, 0);
  EXPECT_LE(place.x + place.width, 1280);
  EXPECT_LE(place.y + place.height, 800);
  // Centred on the display.
  EXPECT_EQ(place.x, (1280 - 405) / 2);
  EXPECT_EQ(place.y, (800 - 720) / 2);
  // The Shop button, which lay below the display's edge, is drawn inside the window.
  for (const Vector2Int corner : {place.shopLow, place.shopHigh}) {
    EXPECT_GE(corner.x, 0);
    EXPECT_GE(corner.y, 0);
    EXPECT_LT(corner.x, place.width);
    EXPECT_LT(corner.y, place.height);
  }
}

}  // namespace
}  // namespace tovan::host
