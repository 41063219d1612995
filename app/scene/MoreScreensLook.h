// MoreScreensLook: what the window shows of the home screen's other systems: a face for each of their home buttons
// in a column at the right, and their popups (settings with the switches' on and off badges, profile, leaderboard,
// day event, timed offer and packs) on panels over a shade, their contents laid out on the panel.
#pragma once

#include "platform/math/Color.h"

namespace tovan {
class ScreenRoot;
}

namespace Mobrix::MoreScreensLook {

/// A switch's badges: lit while the setting is on, grey while it is off.
inline constexpr engine::Color kBadgeOn{0.3f, 0.8f, 0.4f, 1.0f};
inline constexpr engine::Color kBadgeOff{0.45f, 0.45f, 0.5f, 1.0f};

/// Call it from SceneLook::Dress, once the screens have their canvases.
void Dress(tovan::ScreenRoot& screens);

}  // namespace Mobrix::MoreScreensLook
