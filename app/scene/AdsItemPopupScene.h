// AdsItemPopupScene: the popup that offers coins for a rewarded video, and the shop's video row that opens it over
// the shop.
#pragma once

#include "platform/engine/Transform.h"

namespace Mobrix::AdsItemPopupScene {

/// Builds the popup under `popupsUnder` and the shop's video row; the shop must be built first.
void Add(engine::Transform* popupsUnder);

}  // namespace Mobrix::AdsItemPopupScene
