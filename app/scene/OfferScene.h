// OfferScene: what the shop offers outside the shop: the timed offer's popup with its view and the home screen's
// button that shows while the offer runs (the home screen itself picks a ready offer and shows it), and the pack
// popup with one view per pack, offered by the home screen at its levels and opened by a button.
#pragma once

#include "platform/engine/Transform.h"

namespace tovan {
class HomeScreen;
}

namespace Mobrix::OfferScene {

/// Builds the popups under `popupsUnder` and the buttons on `home`; the pack popup joins what the home screen
/// offers.
void Add(tovan::HomeScreen& home, engine::Transform* popupsUnder);

}  // namespace Mobrix::OfferScene
