// PlayLoopScene: the parts of the play loop around a level: the magnet booster on the play screen (a use from the
// player's stock, or the shop when the stock is empty), a way home from the win popup, an interstitial request on
// the next-level button and the rate popup's close button.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class PlayScreen;
class PopupWin;
}  // namespace tovan

namespace Mobrix::PlayLoopScene {

/// The play screen's booster button.
inline constexpr const char* kMagnetButton = "MagnetButton";
/// The win popup's button home.
inline constexpr const char* kWinHomeButton = "HomeButton";

/// Builds the booster bar on `play`, the home button on `win` and the close button of the rate popup under
/// `popupsUnder`; asks an interstitial of the win popup's next-level button.
void Add(tovan::PlayScreen& play, tovan::PopupWin& win, engine::Transform* popupsUnder);

}  // namespace Mobrix::PlayLoopScene
