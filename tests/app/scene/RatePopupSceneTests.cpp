// The game's scene asks for a rating once: the win popup's next-level button shows the rate popup at the remote
// configuration's level and at no other, and closing it goes on to the next level, unpaused.
#include <gtest/gtest.h>

#include "app/scene/GameScene.h"
#include "game/framework/BuiltInButton.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/GameState.h"
#include "kernel/view/BaseView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/scene/LaunchedScene.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRateUs.h"

namespace Mobrix {
namespace {

/// The level (as the player counts them) whose win leads to the rate popup: the remote default asks at the fifth
/// level's end, which the record counts from 0.
constexpr int kRateLevel = 6;

class RatePopup : public scenetest::LaunchedScene {
 protected:
  void SetUp() override {
    Launch(5, GameScene::Build);
    ASSERT_TRUE(RunUntil([] { return OnHome(); }, 10.0f)) << _messages.str();
  }
  /// Wins `level` (counted from 1) and presses the win popup's next-level button.
  void WinAndPressNext(int level) {
    ASSERT_TRUE(WinLevel(level - 1)) << "level " << level << "\n" << _messages.str();
    for (tovan::BuiltInButton* button : Current()->gameObject()->GetComponentsInChildren<tovan::BuiltInButton>())
      if (button->GetBuiltInFunction() == tovan::BuiltInFunction::NextGame) button->TriggerOnClick();
    // The popup's show, or the next level's start.
    RunUntil([] { return false; }, 1.0f);
  }
  static tovan::PopupRateUs* RateShown() { return dynamic_cast<tovan::PopupRateUs*>(Current()); }
  bool PlayingLevel(int level) {
    return RunUntil([&] { return Controller().GameState() == GameState::Playing && Controller().Level() == level - 1; },
                    10.0f);
  }
};

TEST_F(RatePopup, ShowsOnceAtItsLevelAndClosingItGoesOnToTheNextLevel) {
  for (int level : {kRateLevel - 2, kRateLevel - 1}) {
    WinAndPressNext(level);
    EXPECT_EQ(RateShown(), nullptr) << "level " << level;
    EXPECT_TRUE(PlayingLevel(level + 1)) << "level " << level << " leads on to the next\n" << _messages.str();
  }

  WinAndPressNext(kRateLevel);
  tovan::PopupRateUs* rate = RateShown();
  ASSERT_NE(rate, nullptr) << "no rate popup at level " << kRateLevel << "\n" << _messages.str();
  EXPECT_TRUE(tovan::BaseView::Pause().Value()) << "the game waits under the rate popup";
  ASSERT_NE(rate->close.Get(), nullptr);
  ASSERT_TRUE(rate->close->Click());
  EXPECT_TRUE(PlayingLevel(kRateLevel + 1)) << _messages.str();
  EXPECT_EQ(RateShown(), nullptr);
  EXPECT_FALSE(tovan::BaseView::Pause().Value()) << "the next level starts unpaused";

  // Asked once: the same level won again goes straight on.
  WinAndPressNext(kRateLevel);
  EXPECT_EQ(RateShown(), nullptr);
  EXPECT_TRUE(PlayingLevel(kRateLevel + 1)) << _messages.str();
}

}  // namespace
}  // namespace Mobrix
