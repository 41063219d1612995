// The game's particle effects and the interface's icons in the desktop window under a private X server: each effect
// shows its particles' colours where it plays and nothing once they have lived, and each icon its own colours in
// its own shape.
#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/host/IconPainter.h"
#include "app/scene/EffectLook.h"
#include "game/framework/BuiltInButton.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/app/host/HostProbe.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan::host {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Mobrix::EffectEnum;
using testing::Picture;
using testing::Rgb;

constexpr Color kBackground{0.1f, 0.1f, 0.2f};

class EffectsWindow : public testing::WindowTest {
 protected:
  /// Runs the probe's scene with `build` for `frames` frames and reads back the screenshot after the last one.
  Picture Shoot(std::function<void()> build, int frames, std::function<void(int)> onUpdate = {}) {
    return WindowTest::Shoot(testing::ProbeScene(_record, std::move(onUpdate), std::move(build)), frames);
  }

  testing::ProbeRecord _record;
};

/// On the 540x960 window under testing::AddCameraAbove one unit is 96 pixels, x = 0 is column 270 and z = 0 is row
/// 480 (rows from the top).
constexpr Vector3 kEffectPlace{1.0f, 0.0f, -1.5f};
constexpr int kPlaceColumn = 270 + 96;
constexpr int kPlaceRow = 480 + 144;

/// The game's effect `effect`, shown at kEffectPlace: its particle systems play as it appears, as a rented one's do.
void BuildEffect(EffectEnum effect) {
  testing::AddCameraAbove(kBackground);
  engine::GameObject* root = engine::GameObject::Create("Effect");
  root->transform()->SetPosition(kEffectPlace);
  Mobrix::EffectLook::Dress(*root, effect);
}

/// Pixels of the picture in `color` (within `tolerance`), near the effect's place (within `reach` pixels) or away
/// from it.
struct Count {
  int near = 0;
  int away = 0;
};
Count CountColor(const Picture& picture, Rgb color, int reach, int tolerance) {
  Count count;
  for (int row = 0; row < picture.height(); ++row)
    for (int column = 0; column < picture.width(); ++column) {
      if (!picture.At(column, row).Near(color, tolerance)) continue;
      const int dx = column - kPlaceColumn, dy = row - kPlaceRow;
      (dx * dx + dy * dy <= reach * reach ? count.near : count.away) += 1;
    }
  return count;
}

struct EffectCase {
  const char* what;
  EffectEnum effect;
  /// A colour its particles show, as drawn over the background, and at least how many pixels of it.
  Color color;
  int leastPixels;
};

const EffectCase kEffects[] = {
    {"the coin effect's gold coins", EffectEnum::AddCoinInScene, {1.0f, 0.8f, 0.2f}, 300},
    {"the crash's orange sparks", EffectEnum::Crash, {1.0f, 0.62f, 0.15f}, 40},
    {"the crash's pale stars", EffectEnum::Crash, {1.0f, 0.95f, 0.55f}, 200},
    {"the bump's puff", EffectEnum::Collide, Color::Lerp(kBackground, {0.92f, 0.92f, 0.95f}, 0.9f), 100},
    {"the blocked vehicle's face", EffectEnum::Emoji, {1.0f, 0.84f, 0.25f}, 800},
};

// With the game's time held, the particles stay where they were emitted, at their full colour.
TEST_F(EffectsWindow, AnEffectShowsItsParticlesColourWhereItPlays) {
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.what);
    const Picture picture = Shoot(
        [&c] {
          BuildEffect(c.effect);
          engine::Time::SetTimeScale(0.0f);
        },
        3);
    ASSERT_EQ(picture.height(), 960);
    const Count count = CountColor(picture, Rgb::Of(c.color), 80, 3);
    EXPECT_GE(count.near, c.leastPixels);
    EXPECT_EQ(count.away, 0) << "its colour away from the effect";
  }
}

// Running on the real frame time, the effects have lived their lives (a second at most) well before 90 frames of
// at least 1/60 s each.
TEST_F(EffectsWindow, AnEffectIsGoneOnceItsParticlesHaveLived) {
  for (const EffectEnum effect :
       {EffectEnum::AddCoinInScene, EffectEnum::Crash, EffectEnum::Collide, EffectEnum::Emoji}) {
    SCOPED_TRACE(static_cast<int>(effect));
    _record = {};
    bool alive = true;
    const Picture picture = Shoot(
        [effect] { BuildEffect(effect); }, 90,
        [&alive](int) {
          alive = false;
          for (auto* system : engine::GameObject::Find("Effect")->GetComponentsInChildren<engine::ParticleSystem>())
            alive = alive || system->IsAlive();
        });
    ASSERT_EQ(picture.height(), 960);
    const float seconds = std::accumulate(_record.deltas.begin(), _record.deltas.end(), 0.0f);
    ASSERT_GT(seconds, 1.1f) << "the run was too short to see the effect end";
    EXPECT_FALSE(alive);
    for (const EffectCase& c : kEffects)
      if (c.effect == effect) {
        EXPECT_EQ(CountColor(picture, Rgb::Of(c.color), 80, 3).near, 0) << c.what;
      }
  }
}

/// A point of an icon, in units of its radius from its centre (y up), and the colour expected there.
struct IconPoint {
  Vector2 unit;
  Color color;
};

struct IconCase {
  const char* sprite;
  std::vector<IconPoint> points;
};

Color Shade(Color color) { return color * IconPainter::kShadeShare; }

TEST_F(EffectsWindow, AnImageOfAnIconsSpriteIsThatIconInItsColours) {
  const auto main = IconPainter::MainColor;
  const Color ink = IconPainter::kInk;
  const IconCase icons[] = {
      {"coin", {{{0.0f, 0.0f}, main(Icon::Coin)}, {{0.9f, 0.0f}, Shade(main(Icon::Coin))}}},
      {"gem", {{{0.0f, 0.0f}, main(Icon::Gem)}, {{-0.5f, 0.0f}, Shade(main(Icon::Gem))}}},
      {"clock", {{{0.0f, 0.0f}, ink}, {{-0.4f, -0.4f}, main(Icon::Clock)}, {{0.91f, 0.0f}, ink}}},
      {"star", {{{0.0f, 0.0f}, main(Icon::Star)}, {{0.0f, 0.8f}, main(Icon::Star)}, {{0.6f, 0.6f}, kBackground}}},
      {"booster", {{{0.0f, 0.0f}, IconPainter::kBolt}, {{-0.6f, -0.3f}, main(Icon::Booster)}}},
      {"arrow", {{{0.0f, 0.0f}, Color::white()}, {{0.0f, -0.6f}, main(Icon::Arrow)}}},
      {"flag", {{{0.0f, 0.3f}, main(Icon::Flag)}, {{-0.5f, 0.4f}, ink}, {{0.9f, -0.7f}, kBackground}}},
      {"face", {{{0.0f, 0.0f}, main(Icon::Face)}, {{-0.32f, 0.22f}, ink}}},
  };
  // Images of 120 units (pixels, on a canvas without a scaler) in a grid of two columns about the window's centre.
  constexpr float kSide = 120.0f;
  const auto centreOf = [](int index) {
    return Vector2(index % 2 == 0 ? -100.0f : 100.0f, 300.0f - 160.0f * static_cast<float>(index / 2));
  };
  const Picture picture = Shoot(
      [&icons, &centreOf] {
        testing::AddCameraAbove(kBackground);
        engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("Icons");
        canvas->gameObject()->AddComponent<engine::ui::Canvas>();
        for (int i = 0; i < static_cast<int>(std::size(icons)); ++i) {
          engine::ui::RectTransform* area = engine::ui::RectTransform::Create(icons[i].sprite, canvas);
          area->SetSizeDelta({kSide, kSide});
          area->SetAnchoredPosition(centreOf(i));
          area->gameObject()->AddComponent<engine::ui::Image>()->SetSprite(
              std::make_shared<engine::Sprite>(icons[i].sprite, 64.0f, 64.0f));
        }
      },
      3);
  ASSERT_EQ(picture.height(), 960);
  for (int i = 0; i < static_cast<int>(std::size(icons)); ++i) {
    const IconCase& icon = icons[i];
    // Every icon leaves its rectangle's corner empty: it is drawn in the disc the rectangle holds.
    std::vector<IconPoint> points = icon.points;
    points.push_back({{0.95f, 0.95f}, kBackground});
    for (const IconPoint& point : points) {
      const Vector2 at = centreOf(i) + point.unit * (kSide * 0.5f);
      const Rgb seen = picture.At(static_cast<int>(270.0f + at.x), static_cast<int>(480.0f - at.y));
      EXPECT_TRUE(seen.Near(Rgb::Of(point.color))) << icon.sprite << " at (" << point.unit.x << ", " << point.unit.y
                                                   << "): expected " << Rgb::Of(point.color) << ", seen " << seen;
    }
  }
}

/// What the play bar's level counter shows, seen from the game: where its icon is while it shows.
struct PlayBarSight {
  int homeUpdates = 0;
  bool pressed = false;
  /// The icon's centre in window pixels (from the top left) and its radius.
  std::optional<Vector2> iconCentre;
  float iconRadius = 0.0f;
};

/// Presses Play a little while after the home screen came up, then follows the level counter's icon.
class PlayBarWatcher : public engine::Behaviour {
 public:
  TOVAN_TYPE(PlayBarWatcher, engine::Behaviour)

  PlayBarSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    ScreenRoot* screens = testing::Screens();
    if (!screens) return;
    BaseScreen* current = screens->CurrentScreen();
    if (current && current == screens->startScreen.Get() && ++sight->homeUpdates >= 10 && !sight->pressed) {
      for (BuiltInButton* button : current->gameObject()->GetComponentsInChildren<BuiltInButton>())
        if (button->GetBuiltInFunction() == BuiltInFunction::Play) {
          button->GetComponent<engine::ui::Button>()->onClick().Invoke();
          sight->pressed = true;
        }
    }
    sight->iconCentre.reset();
    engine::GameObject* icon = engine::GameObject::Find("LevelIcon");
    if (!icon || !icon->activeInHierarchy() || !icon->GetComponent<engine::ui::Image>()->enabled()) return;
    // An overlay's world corners are window pixels from the bottom left.
    const auto corners = engine::ui::RectTransform::Of(icon)->GetWorldCorners();
    sight->iconCentre = Vector2((corners[0].x + corners[2].x) * 0.5f,
                                static_cast<float>(engine::Screen::height()) - (corners[0].y + corners[2].y) * 0.5f);
    sight->iconRadius = std::min(corners[2].x - corners[0].x, corners[2].y - corners[0].y) * 0.5f;
  }
};

// The game's own play bar: once Play is pressed, the level counter shows its flag on its plate.
TEST_F(EffectsWindow, ThePlayBarsLevelCounterShowsItsFlag) {
  PlayBarSight sight;
  HostOptions options;
  options.screenshotPath = _folder / "shot.bmp";
  // Frames of real time: enough for start-up, the home screen and the board's build on a loaded machine.
  options.frames = 200;
  ASSERT_EQ(Run(options, testing::GameWith<PlayBarWatcher>("Watcher", sight)), 0) << _messages.str();
  const Picture picture = Picture::LoadBmp(options.screenshotPath);
  ASSERT_TRUE(sight.pressed) << "Play was never pressed";
  ASSERT_TRUE(sight.iconCentre) << "the level counter's icon never showed; " << _messages.str();
  const auto at = [&](Vector2 unit) {
    const Vector2 pixel = *sight.iconCentre + Vector2(unit.x, -unit.y) * sight.iconRadius;
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_TRUE(at({0.0f, 0.3f}).Near(Rgb::Of(IconPainter::MainColor(Icon::Flag)))) << "the cloth: " << at({0.0f, 0.3f});
  EXPECT_TRUE(at({-0.5f, 0.4f}).Near(Rgb::Of(IconPainter::kInk))) << "the pole: " << at({-0.5f, 0.4f});
}

}  // namespace
}  // namespace tovan::host
