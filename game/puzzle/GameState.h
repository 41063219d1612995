// GameState, GameSaveKey and PlayMode: the puzzle's play-state flags, the integer slots of its game save and the two
// ways of playing a level.
#pragma once

#include "platform/core/EnumTable.h"

namespace Mobrix {

/// The value of the controller's reactive game state; the UI's game-state bindings show it.
TOVAN_ENUM(GameState, int, None = 0, ReadyToPlay = 1, Playing = 2, TimeUp = 4, MoveUp = 8, Win = 16, Lose = 32)
TOVAN_ENUM_FLAGS(GameState)

/// Slots of the game save: the level score, seconds left (-1 without a timer), moves left (-1 without a limit).
TOVAN_ENUM(GameSaveKey, int, Star = 0, TimeRemain = 1, Moves = 2)

/// The session record's play mode: the classic level road or the mini mode.
TOVAN_ENUM(PlayMode, int, Classic = 0, MovingMode = 1)

}  // namespace Mobrix
