// The level-select screen of the game in the desktop window under a private X server: from the home screen, once its
// check-in is closed, a click opens it, mouse drags scroll it through every shipped level, each button showing its
// level, its stars and the face of its lock state, and, back down the list, a click on an unlocked level starts that
// level.
#include <SDL.h>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "economy/meta/LevelSelect.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/math/Vector2Int.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "ui/screens/LevelSelectScreen.h"
#include "ui/screens/PlayScreen.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/InfinitiveScrollRect.h"
#include "widgets/RxScrollItem.h"

namespace tovan::host {
namespace {

using engine::Vector3;

/// Days of play the player has had: levels below kDays - 1 are open (played when they have stars), kDays - 1 is
/// current, the rest locked.
constexpr int kDays = 90;
int StarsOf(int level) { return level % 4; }

/// What the window showed of the level list, read from the list's own labels after every frame.
struct LevelSight {
  std::map<int, std::string> numbers;
  std::map<int, std::string> stars;
  /// The face colour each level's button showed.
  std::map<int, engine::Color> faces;
  int drags = 0;
  /// Drags back toward level 1 once the top of the list was reached.
  int dragsBack = 0;
  int clickedLevel = -1;
  int playedLevel = -1;
  bool levelsOpened = false;
};

/// Plays the player: opens the level list from home, drags it to its end, then clicks an open level.
class LevelWatcher : public engine::Behaviour {
 public:
  TOVAN_TYPE(LevelWatcher, engine::Behaviour)

  LevelSight* sight = nullptr;

 protected:
  void LateUpdate() override {
    ScreenRoot* screens = testing::Screens();
    if (!screens || !screens->CurrentScreen()) return;
    BaseScreen* current = screens->CurrentScreen();
    if (_mouse.Busy()) return;
    if (current == screens->startScreen.Get() && !sight->levelsOpened) {
      if (!_home.Clear(_mouse) || ++_homeFrames < 10) return;
      ReactivePlayerData& player = BaseFrameworkView::PlayerData();
      player.days = kDays;
      for (int level = 0; level < 100; ++level) player.levelProgress.Set(level, StarsOf(level));
      ClickOn(*engine::GameObject::Find("LevelsButton"), "ButtonFace");
      sight->levelsOpened = true;
    } else if (auto* levels = dynamic_cast<LevelSelectScreen*>(current)) {
      Watch(*levels);
    } else if (dynamic_cast<PlayScreen*>(current) && sight->clickedLevel >= 0 && sight->playedLevel < 0) {
      sight->playedLevel = BaseFrameworkView::PlayerData().CurrentLevel();
    }
  }

 private:
  void Watch(LevelSelectScreen& screen) {
    auto* list = screen.gameObject()->GetComponentInChildren<InfinitiveScrollRect>();
    if (!list) return;
    for (const engine::Ref<RxScrollItem>& item : list->activeItems) {
      if (!item || !item->gameObject()->activeInHierarchy()) continue;
      sight->faces[item->Index()] = item->GetComponent<engine::ui::Image>()->color();
      for (engine::ui::Text* label : item->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        if (label->gameObject()->name() == "Number") sight->numbers[item->Index()] = label->text();
        if (label->gameObject()->name() == "Stars") sight->stars[item->Index()] = label->text();
      }
    }
    const float position = list->content->anchoredPosition().y;
    const bool moved = position != _lastPosition;
    _lastPosition = position;
    if (!_atTop && (sight->drags < 3 || moved)) {
      // Pull the list down a screen's worth within its view: the higher levels come up from below the top bar.
      ++sight->drags;
      Drag(150, 800);
      return;
    }
    _atTop = true;
    if (sight->clickedLevel >= 0 || ClickAnOpenLevel(*list)) return;
    // Only locked levels show at the top of the list: push it back up toward level 1.
    ++sight->dragsBack;
    Drag(800, 150);
  }

  /// Clicks a button of an open level wholly inside the list's view, clear of the bar above it.
  bool ClickAnOpenLevel(InfinitiveScrollRect& list) {
    const std::array<Vector3, 4> view = engine::ui::RectTransform::Of(&list)->GetWorldCorners();
    for (const engine::Ref<RxScrollItem>& item : list.activeItems) {
      if (!item || !item->gameObject()->activeInHierarchy() || item->Index() >= kDays - 3) continue;
      const std::array<Vector3, 4> button = engine::ui::RectTransform::Of(item.Get())->GetWorldCorners();
      if (button[0].y < view[0].y || button[2].y > view[2].y) continue;
      sight->clickedLevel = item->Index();
      ClickOn(*item->gameObject(), "");
      return true;
    }
    return false;
  }

  /// A vertical mouse drag through the list from window row `fromY` to `toY`.
  void Drag(int fromY, int toY) { _mouse.Drag({270, fromY}, {270, toY}); }
  /// A click at the centre of `object`'s child named `face` (the object itself when empty).
  void ClickOn(engine::GameObject& object, const std::string& face) {
    engine::GameObject* target = face.empty() ? &object : testing::Shown(object, face);
    if (target) _mouse.Click(testing::PixelOf(*target));
  }

  int _homeFrames = 0;
  float _lastPosition = 0.0f;
  bool _atTop = false;
  testing::MousePlayer _mouse;
  testing::HomeClearer _home;
};

using LevelSelectWindow = testing::WindowTest;

TEST_F(LevelSelectWindow, DragsScrollThroughEveryShippedLevelWithItsStarsAndAClickOnAnOpenLevelStartsIt) {
  LevelSight sight;
  HostOptions options;
  options.frames = 1500;
  const int result = Run(options, testing::GameWith<LevelWatcher>("Watcher", sight));
  ASSERT_EQ(result, 0) << _messages.str();

  ASSERT_TRUE(sight.levelsOpened) << _messages.str();
  EXPECT_GT(sight.drags, 3);
  ASSERT_EQ(sight.numbers.size(), 100u) << "every shipped level scrolled past; drags " << sight.drags << ", back "
                                        << sight.dragsBack << ", clicked " << sight.clickedLevel << ", first "
                                        << sight.numbers.begin()->first << ", last " << sight.numbers.rbegin()->first;
  for (int level = 0; level < 100; ++level) {
    EXPECT_EQ(sight.numbers[level], "Level " + std::to_string(level + 1));
    EXPECT_EQ(sight.stars[level], std::to_string(StarsOf(level)) + " \u2605") << level;
    // Played, open, current and locked levels each share one face: that of level 2, level 1, the current level
    // and the last level.
    const int like = level >= kDays ? 99 : level == kDays - 1 ? kDays - 1 : StarsOf(level) > 0 ? 1 : 0;
    EXPECT_TRUE(sight.faces[level] == sight.faces[like]) << level << " looks unlike " << like;
  }
  const int kinds[] = {0, 1, kDays - 1, 99};
  for (const int a : kinds)
    for (const int b : kinds)
      EXPECT_TRUE(a == b || !(sight.faces[a] == sight.faces[b])) << "level " << a << " looks like level " << b;
  EXPECT_GT(sight.dragsBack, 0) << "the top of the list shows only locked levels";
  ASSERT_GE(sight.clickedLevel, 0) << "no open level was on the screen";
  EXPECT_EQ(sight.playedLevel, sight.clickedLevel) << _messages.str();
}

}  // namespace
}  // namespace tovan::host
