// PlayLoopScene: the parts of the play loop around a level: the magnet booster on the play screen (a use from the
// player's stock, or the shop when the stock is empty), a way home from the win popup, the next-level button's
// prompts (the rate popup once at its level, else an interstitial request) and the rate popup's close button.
#pragma once

#include "game/framework/BuiltInButton.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tovan {
class CustomNextGameButton;
class PlayScreen;
class PopupWin;
}  // namespace tovan

namespace Mobrix::PlayLoopScene {

/// The win popup's next-level button: a NextGame button to whoever looks for one, whose click goes through the
/// next-level prompts when it has them.
class NextLevelButton : public tovan::BuiltInButton {
 public:
  TOVAN_TYPE(NextLevelButton, tovan::BuiltInButton)

  /// Asks for a rating once at its level, else requests an interstitial, then sends NextGame.
  engine::Ref<tovan::CustomNextGameButton> prompts;

  void OnClick() override;
};

/// The play screen's booster button.
inline constexpr const char* kMagnetButton = "MagnetButton";
/// The win popup's button home.
inline constexpr const char* kWinHomeButton = "HomeButton";

/// Builds the booster bar on `play`, the home button and the next-level prompts on `win` and the close button of
/// the rate popup under `popupsUnder`.
void Add(tovan::PlayScreen& play, tovan::PopupWin& win, engine::Transform* popupsUnder);

}  // namespace Mobrix::PlayLoopScene
