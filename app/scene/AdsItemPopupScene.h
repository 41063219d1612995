// AdsItemPopupScene: the popup that offers coins for a rewarded video when the shop's gems-for-coins item is more
// than the player can pay.
#pragma once

#include "platform/engine/Transform.h"

namespace Mobrix::AdsItemPopupScene {

/// Builds the popup under `popupsUnder` and points the shop's video item at it; the shop must be built first.
void Add(engine::Transform* popupsUnder);

}  // namespace Mobrix::AdsItemPopupScene
