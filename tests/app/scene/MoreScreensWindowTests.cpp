// The home screen's other systems in the desktop window under a private X server: mouse clicks on the home screen's
// settings button open the settings popup on its panel, and a click on the music switch turns its badge grey while
// the sound switch's stays lit.
#include <SDL.h>
#include <array>
#include <deque>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/scene/MoreScreensLook.h"
#include "app/scene/SceneLook.h"
#include "binding/buttons/PlayerDataToggleButton.h"
#include "kernel/core/RootView.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/XServer.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan::host {
namespace {

using engine::Vector2;

/// Window pixels (from the top left) of what the test looks at in the last picture.
struct SettingsSight {
  bool opened = false;
  bool flipped = false;
  std::optional<Vector2> panel;
  std::optional<Vector2> musicBadge;
  std::optional<Vector2> soundBadge;
};

/// The centre of `object`'s rectangle in window pixels, rows from the top.
Vector2 Centre(const engine::GameObject& object) {
  const auto corners = engine::ui::RectTransform::Of(&object)->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2.0f, engine::Screen::height() - 1 - (corners[0].y + corners[2].y) / 2.0f};
}

/// The face (or badge) drawn for `owner`: the first rectangle named `name` below it.
engine::GameObject* Drawn(engine::GameObject& owner, const char* name) {
  for (engine::ui::RectTransform* rect : owner.GetComponentsInChildren<engine::ui::RectTransform>(false))
    if (rect->gameObject()->name() == name) return rect->gameObject();
  return nullptr;
}

/// Plays the player: closes what the home screen offers, clicks the settings button, then the music switch.
class SettingsPlayer : public engine::Behaviour {
 public:
  TOVAN_TYPE(SettingsPlayer, engine::Behaviour)

  SettingsSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    if (Pushing()) return;
    RootView* root = RootView::rootView();
    ScreenRoot* screens = root ? root->screenRoot.Get() : nullptr;
    if (!screens || screens->CurrentScreen() != screens->startScreen.Get() || ++_homeFrames < 30) return;
    BasePopup* popup = screens->popupManager->GetCurrentPopup();
    if (!sight->opened) {
      if (popup && popup->close) {
        popup->close->Click();
        _homeFrames = 0;
      } else if (!popup) {
        Click(*Drawn(*engine::GameObject::Find("SettingsButton"), "ButtonFace"));
        sight->opened = true;
      }
      return;
    }
    auto* settings = dynamic_cast<PopupSetting*>(popup);
    if (!settings) return;
    const auto switches = settings->gameObject()->GetComponentsInChildren<PlayerDataToggleButton>(true);
    if (!sight->flipped) {
      Click(*Drawn(*switches[0]->gameObject(), "ButtonFace"));
      sight->flipped = true;
      return;
    }
    // Clear of the labels: the panel below the switches, the badges beside their words.
    sight->panel = Centre(*Drawn(*settings->gameObject(), "Panel")) + Vector2(0.0f, 230.0f);
    sight->musicBadge = Centre(*Drawn(*switches[0]->gameObject(), "Badge")) + Vector2(-30.0f, 0.0f);
    sight->soundBadge = Centre(*Drawn(*switches[1]->gameObject(), "Badge")) + Vector2(-30.0f, 0.0f);
  }

 private:
  /// A press and a release at the object's centre, one every other frame: the host reads each in the next frame.
  void Click(engine::GameObject& target) {
    const Vector2 at = Centre(target);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button = SDL_MouseButtonEvent{
          type, 0, 0, 0, SDL_BUTTON_LEFT, state, 1, 0, static_cast<Sint32>(at.x), static_cast<Sint32>(at.y)};
      _events.push_back(event);
    }
  }
  bool Pushing() {
    if (_events.empty()) return false;
    if (++_frame % 2 == 0) {
      SDL_PushEvent(&_events.front());
      _events.pop_front();
    }
    return true;
  }

  std::deque<SDL_Event> _events;
  int _frame = 0;
  int _homeFrames = 0;
};

TEST(MoreScreensWindow, AClickOnTheSettingsButtonShowsTheSwitchesAndAClickOnMusicGreysItsBadge) {
  testing::XServer server;
  if (!server.UseForSdl()) GTEST_SKIP() << "no X server can be started: " << server.problem();
  SettingsSight sight;
  const StartScene game{"Game", [&sight](engine::Scene& scene) {
                          Mobrix::SceneLook::Build(scene);
                          engine::GameObject::Create("Player")->AddComponent<SettingsPlayer>()->sight = &sight;
                        }};
  testing::TemporaryFolder folder;
  HostOptions options;
  options.dataFolder = folder / "data";
  options.frames = 300;
  options.screenshotPath = folder / "shot.bmp";
  std::ostringstream messages;
  const int result = RunWindow(options, game, messages);
  const testing::Picture picture = testing::Picture::LoadBmp(options.screenshotPath);
  testing::XServer::ForgetSdl();
  ASSERT_EQ(result, 0) << messages.str();

  ASSERT_TRUE(sight.opened && sight.flipped) << messages.str();
  ASSERT_TRUE(sight.panel && sight.musicBadge && sight.soundBadge) << "the settings popup never showed";
  EXPECT_EQ(BaseFrameworkView::PlayerData().isMusicEnable.Value(), 0) << "the click reached the music switch";
  const auto at = [&](Vector2 pixel) { return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); };
  EXPECT_TRUE(at(*sight.panel).Near(testing::Rgb::Of(Mobrix::SceneLook::kPopupPanel))) << at(*sight.panel);
  EXPECT_TRUE(at(*sight.musicBadge).Near(testing::Rgb::Of(Mobrix::MoreScreensLook::kBadgeOff)))
      << at(*sight.musicBadge);
  EXPECT_TRUE(at(*sight.soundBadge).Near(testing::Rgb::Of(Mobrix::MoreScreensLook::kBadgeOn))) << at(*sight.soundBadge);
}

}  // namespace
}  // namespace tovan::host
