// GuideAndTimersScene: what the meta-game's screens show beside their main views: the home screen's navigation
// guide, the countdowns to the end of the timed offer and of the day event, and the achievements' milestone bar.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class HomeScreen;
}

namespace Mobrix::GuideAndTimersScene {

/// Adds them to the views the other scene pieces built on `home` and under `popupsUnder`; those come first.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder);

}  // namespace Mobrix::GuideAndTimersScene
