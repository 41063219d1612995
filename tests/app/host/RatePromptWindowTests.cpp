// The rate prompt in the desktop window under a private X server: levels 5 to 8 played in turn with the mouse,
// Next pressed once after each win; after level 6 the rate popup is drawn over the win popup, its close button takes
// the player on to level 7, and no level is skipped.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/WalkerWatch.h"
#include "app/scene/LookParts.h"
#include "game/framework/BuiltInButton.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/WindowTest.h"
#include "ui/popups/PopupRateUs.h"
#include "ui/popups/PopupWin.h"

namespace tovan::host {
namespace {

using testing::MousePlayer;
using testing::Pace;
using testing::PixelOf;
using testing::Popups;
using testing::Probe;
using testing::Rgb;
using testing::Showing;
using testing::Shown;

/// Level numbers as the player reads them (the record counts from 0).
constexpr int kFirstLevel = 5;
constexpr int kLastLevel = 8;
/// The level whose Next asks for a rating (the remote configuration's default).
constexpr int kRateLevel = 6;

struct RateSight {
  /// The level of each board that came up, in order, as the player reads it.
  std::vector<int> boards;
  int nextPresses = 0;
  int ratePicturesTaken = 0;
  /// Levels lost (a vehicle into the walker) and played again.
  int replays = 0;
  std::vector<std::string> wrong;
};

ReactivePlayerData& Player() { return BaseFrameworkView::PlayerData(); }
engine::GameObject& Find(const std::string& name) { return *engine::GameObject::Find(name); }
Rgb Of(engine::Color color) { return Rgb::Of(color); }

/// The steps' pace, the walkers as the player sees them, and the losing popup last answered, which stays current for
/// a few frames while it closes.
struct Turn {
  Pace pace;
  WalkerWatch walkers;
  /// Game time of the walkers' last look: the steps are not asked while the mouse is busy.
  float walkersSeenAt = 0.0f;
  engine::Ref<BasePopup> answered;

  void LookAtWalkers(const Mobrix::GameController& game) {
    const float now = engine::Time::time();
    walkers.Observe(game, now - walkersSeenAt);
    walkersSeenAt = now;
  }
};

/// Clicks the face of the popup's first game button (Retry, or Give up that leads to it).
bool ClickFirstButton(MousePlayer& mouse, BasePopup& popup) {
  const std::vector<BuiltInButton*> buttons = popup.gameObject()->GetComponentsInChildren<BuiltInButton>();
  return !buttons.empty() && testing::ClickFace(mouse, *buttons.front()->gameObject(), "Face");
}

/// The rate popup drawn over the win popup: its panel and its close button's face where the look puts them.
void CheckRatePicture(RateSight& sight, const testing::TemporaryFolder& folder) {
  auto* rate = Popups().Resolve<PopupRateUs>();
  const testing::Picture picture = testing::SaveWindowPicture(folder / "rate.png", folder / "rate.bmp");
  if (picture.width() == 0) {
    sight.wrong.push_back("no picture of the rate popup");
    return;
  }
  ++sight.ratePicturesTaken;
  const std::vector<Probe> probes{
      {"the rate popup's panel", PixelOf(*Shown(*rate->gameObject(), "Panel"), {0.03f, 0.8f}),
       Of(Mobrix::SceneLook::kPopupPanel)},
      {"its close button", PixelOf(*Shown(*rate->close->gameObject(), "ButtonFace"), {0.1f, 0.5f}),
       Of(Mobrix::SceneLook::kSecondFace)}};
  for (std::string& line : testing::Mismatches(picture, probes)) sight.wrong.push_back(line);
}

/// The steps of one level: its board noted once it takes a drag, its vehicles dragged out, Next pressed once on
/// the win popup and, after the rate level, the rate popup looked at and closed.
void AddLevel(std::vector<testing::StepPlayer::Step>& steps, int level, RateSight& sight,
              const testing::TemporaryFolder& folder, const std::shared_ptr<Turn>& s) {
  const std::string name = "level " + std::to_string(level);
  steps.push_back({name + " on the board", [&sight, s](MousePlayer&) {
                     Mobrix::GameController* game = testing::Game();
                     if (!s->pace.Settled(game && testing::BoardIdle(*game) && !testing::ShownPopup())) return false;
                     sight.boards.push_back(Player().CurrentLevel() + 1);
                     s->walkersSeenAt = engine::Time::time();
                     return true;
                   }});
  steps.push_back({name + " played", [&sight, s](MousePlayer& mouse) {
                     if (Showing<PopupWin>()) return true;
                     Mobrix::GameController* game = testing::Game();
                     if (game) s->LookAtWalkers(*game);
                     if (BasePopup* lost = testing::ShownPopup()) {
                       // A vehicle sent into the walker loses the level: its popup's first button plays it again.
                       if (lost != s->answered.Get() && s->pace.Settled(true) && ClickFirstButton(mouse, *lost)) {
                         s->answered = lost;
                         ++sight.replays;
                       }
                       return false;
                     }
                     s->answered = nullptr;
                     if (game) testing::DragAVehicleOut(mouse, *game, &s->walkers);
                     return false;
                   }});
  steps.push_back({name + "'s Next", [&sight, s](MousePlayer& mouse) {
                     auto* win = Popups().Resolve<PopupWin>();
                     const bool counted = Showing<PopupWin>() && win->earnedCoin->displayValue == 0;
                     if (!s->pace.Settled(counted) || !testing::ClickFace(mouse, Find("NextButton"), "Face"))
                       return false;
                     ++sight.nextPresses;
                     return true;
                   }});
  if (level != kRateLevel) return;
  steps.push_back({"the rate popup", [&sight, &folder, s](MousePlayer& mouse) {
                     if (!s->pace.Settled(Showing<PopupRateUs>())) return false;
                     CheckRatePicture(sight, folder);
                     return testing::ClickFace(mouse, *Popups().Resolve<PopupRateUs>()->close->gameObject());
                   }});
}

std::vector<testing::StepPlayer::Step> LevelsFiveToEight(RateSight& sight, const testing::TemporaryFolder& folder) {
  auto s = std::make_shared<Turn>();
  std::vector<testing::StepPlayer::Step> steps{{"Play on level 5", [s](MousePlayer& mouse) {
                                                  if (!s->pace.home.Clear(mouse)) return false;
                                                  Player().currentLevel.SetValue(kFirstLevel - 1);
                                                  return testing::ClickFace(mouse, Find("PlayButton"), "Face");
                                                }}};
  for (int level = kFirstLevel; level <= kLastLevel; ++level) AddLevel(steps, level, sight, folder, s);
  steps.pop_back();  // the last win is where the run ends
  return steps;
}

using RatePromptWindow = testing::WindowTest;

TEST_F(RatePromptWindow, LevelsFiveToEightArePlayedInTurnWithTheRatePopupDrawnAndClosedAfterSix) {
  RateSight sight;
  std::string reached;
  ASSERT_EQ(PlaySteps(30000, LevelsFiveToEight(sight, _folder), reached), 0) << _messages.str();
  ASSERT_EQ(reached, "done") << _messages.str();

  EXPECT_EQ(sight.boards, (std::vector<int>{5, 6, 7, 8})) << "each level in turn, none skipped";
  EXPECT_EQ(sight.nextPresses, 3) << "one press of Next per level";
  EXPECT_EQ(sight.ratePicturesTaken, 1);
  EXPECT_TRUE(sight.wrong.empty()) << ::testing::PrintToString(sight.wrong);
  std::cout << "picture of the rate popup: " << (_folder / "rate.png") << ", levels played again: " << sight.replays
            << "\n";
}

}  // namespace
}  // namespace tovan::host
