// DayEventScene: the calendar's gifts on the home screen: the day event (its popup with the reward track, opened by a
// button shown while an event runs, its progress fed by won levels) and the extra gift taken once a day.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class HomeScreen;
}

namespace Mobrix::DayEventScene {

/// Builds the event popup under `popupsUnder`, and the event button and the gift on `home`.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder);

}  // namespace Mobrix::DayEventScene
