// MetaGameScene: the meta-game on the home screen: the daily check-in popup, offered once a day, and buttons that
// open it and the daily quest and achievement lists, each with a badge that lights while something can be taken and
// goes out once the button is visited; and the in-game toasts of finished quests.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class HomeScreen;
}

namespace Mobrix::MetaGameScene {

/// Views per list popup: at least as many as the settings' lists hold.
inline constexpr int kQuestViews = 8;
inline constexpr int kDayCells = 7;

/// Builds the popups under `popupsUnder`, the buttons and badges on `home`, and the toast handler under `under`.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder, engine::Transform* under);

}  // namespace Mobrix::MetaGameScene
