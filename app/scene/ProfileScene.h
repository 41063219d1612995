// ProfileScene: the player's profile and the on-device leaderboard: the profile popup with its edit popup, the
// leaderboard popup with its made-up players and its rows, and the home screen's buttons that open them.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class HomeScreen;
}

namespace Mobrix::ProfileScene {

/// Avatars the player picks from.
inline constexpr int kAvatars = 8;
/// Made-up players the leaderboard ranks the player among.
inline constexpr int kMadeUpPlayers = 100;
/// The seed the made-up players are drawn with, so that every run shows the same board.
inline constexpr int kBoardSeed = 2026;

/// Builds the popups under `popupsUnder` and their buttons on `home`.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder);

}  // namespace Mobrix::ProfileScene
