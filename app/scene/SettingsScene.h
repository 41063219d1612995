// SettingsScene: the settings popup with the music, sound and vibration switches, each with an on and an off badge
// that follow the player's setting, and the home screen's button that opens it.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class HomeScreen;
}

namespace Mobrix::SettingsScene {

/// Builds the popup under `popupsUnder` and its button on `home`.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder);

}  // namespace Mobrix::SettingsScene
