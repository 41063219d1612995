// GameRules: the puzzle's scoring and limit rules that do not depend on the board: the stars of a win and when the
// remaining time counts as short.
#pragma once

namespace Mobrix::GameRules {

/// Seconds left below which the time warning shows.
inline constexpr int kTimeWarningSeconds = 30;

/// Stars of a win with `timeRemain` of `levelTime` seconds left: more than 0.7 of the time gives 3, more than 0.5
/// gives 2, else 1 (both strict). A level without a timer (`levelTime` 0 or less) gives 3.
int StarsFor(int timeRemain, int levelTime);
/// The warning is on while a game is saved and its clock shows fewer than 30 seconds; an untimed level (-1) has no
/// clock and never warns.
bool IsTimeWarning(bool hasGameSave, int timeRemain);

}  // namespace Mobrix::GameRules
