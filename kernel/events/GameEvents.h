// GameEvents: the game commands and the badge topics that travel on the event bus.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(GameMainEvent, int, StartGame = 0, QuitGame = 1, GoToHome = 2, Win = 3, Lose = 4, Pause = 5, Resume = 6)

TOVAN_ENUM(GameActionEvent, int, None = -1, Pause = 0, Resume = 1, Quit = 2, Retry = 3, NextGame = 4,
           PreviousGame = 5, Surrender = 6, Revive = 7, Undo = 8, Hint = 9, ForceGameWin = 10, ForceBoardLose = 11,
           SaveGame = 12, SavePlayerData = 13, ForceRetry = 14, Continue = 15, DeleteGameSave = 16,
           UpdateDisplayGameData = 17, ClearMoves = 18, AddSave = 19, SkipTutorial = 20, PrepareToReadyToPlay = 21,
           SkipLevel = 22)

/// The topic of a badge re-check; All makes every badge re-check.
TOVAN_ENUM(NotifyEnum, int, DailyGift = 0, DailyGem = 1, DailyQuest = 2, Achievement = 3, OnlineGift = 4,
           DailyQuestWatchAds = 5, AdsRewarded = 6, All = 999)

}  // namespace tovan
