// MetaGameLook: the meta-game as the window shows it: the check-in popup's row of days, the daily quest and
// achievement lists with their claim buttons, and the home screen's buttons that open them, each with its badge.
#pragma once

#include "app/scene/LookParts.h"
#include "app/scene/SceneLook.h"
#include "platform/math/Color.h"

namespace tovan {
class BaseScreen;
class PopupManager;
}  // namespace tovan

namespace Mobrix::SceneLook {

/// A day cell: taken, today's (the current one), any other; the frame round the highlighted one.
inline constexpr engine::Color kDayTaken{0.3f, 0.72f, 0.42f, 1.0f};
inline constexpr engine::Color kDayCurrent = kPlayFace;
inline constexpr engine::Color kDayOther = kSecondFace;
inline constexpr engine::Color kDayFrame{1.0f, 1.0f, 1.0f, 1.0f};
/// A claim button's face: the goal still open, ready to take, taken.
inline constexpr engine::Color kClaimOpen{0.45f, 0.48f, 0.55f, 1.0f};
inline constexpr engine::Color kClaimReady = kPlayFace;
inline constexpr engine::Color kClaimTaken = kDayTaken;
/// A quest row's plate.
inline constexpr engine::Color kQuestRow{0.22f, 0.26f, 0.37f, 1.0f};
/// A badge: a small disc on its button's corner.
inline constexpr engine::Color kBadge{0.9f, 0.16f, 0.14f, 1.0f};

/// Lays out the meta-game's popups under `popups` and its buttons and badges on `home`.
void DressMetaGame(tovan::PopupManager& popups, tovan::BaseScreen& home);

}  // namespace Mobrix::SceneLook
