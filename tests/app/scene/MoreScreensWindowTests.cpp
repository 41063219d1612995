// The home screen's other systems in the desktop window under a private X server: mouse clicks on the home screen's
// settings button open the settings popup on its panel, and a click on the music switch turns its badge grey while
// the sound switch's stays lit.
#include <SDL.h>
#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/scene/MoreScreensLook.h"
#include "app/scene/SceneLook.h"
#include "binding/buttons/PlayerDataToggleButton.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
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

/// Plays the player: closes what the home screen offers, clicks the settings button, then the music switch.
class SettingsPlayer : public engine::Behaviour {
 public:
  TOVAN_TYPE(SettingsPlayer, engine::Behaviour)

  SettingsSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    if (_mouse.Busy()) return;
    ScreenRoot* screens = testing::Screens();
    if (!screens || screens->CurrentScreen() != screens->startScreen.Get() || ++_homeFrames < 30) return;
    BasePopup* popup = screens->popupManager->GetCurrentPopup();
    if (!sight->opened) {
      if (popup && popup->close) {
        popup->close->Click();
        _homeFrames = 0;
      } else if (!popup) {
        testing::ClickFace(_mouse, *engine::GameObject::Find("SettingsButton"));
        sight->opened = true;
      }
      return;
    }
    auto* settings = dynamic_cast<PopupSetting*>(popup);
    if (!settings) return;
    const auto switches = settings->gameObject()->GetComponentsInChildren<PlayerDataToggleButton>(true);
    if (!sight->flipped) {
      testing::ClickFace(_mouse, *switches[0]->gameObject());
      sight->flipped = true;
      return;
    }
    // Clear of the labels: the panel below the switches, the badges beside their words.
    sight->panel = Centre(*testing::Shown(*settings->gameObject(), "Panel")) + Vector2(0.0f, 230.0f);
    sight->musicBadge = Centre(*testing::Shown(*switches[0]->gameObject(), "Badge")) + Vector2(-30.0f, 0.0f);
    sight->soundBadge = Centre(*testing::Shown(*switches[1]->gameObject(), "Badge")) + Vector2(-30.0f, 0.0f);
  }

 private:
  testing::MousePlayer _mouse;
  int _homeFrames = 0;
};

using MoreScreensWindow = testing::WindowTest;

TEST_F(MoreScreensWindow, AClickOnTheSettingsButtonShowsTheSwitchesAndAClickOnMusicGreysItsBadge) {
  SettingsSight sight;
  HostOptions options;
  options.frames = 300;
  options.screenshotPath = _folder / "shot.bmp";
  const int result = Run(options, testing::GameWith<SettingsPlayer>("Player", sight));
  const testing::Picture picture = testing::Picture::LoadBmp(options.screenshotPath);
  ASSERT_EQ(result, 0) << _messages.str();

  ASSERT_TRUE(sight.opened && sight.flipped) << _messages.str();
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
