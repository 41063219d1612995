// SoundEnum: the keys of sounds and music tracks: the framework's base sound keys and track keys, and the game's
// sound keys, which extend the base ones.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(BaseSoundEnum, int, None = 0, ButtonClick = 1, PopupShow = 2, PopupHide = 3, GetReward = 4)

TOVAN_ENUM(MusicEnum, int, None = 0, MainMenu = 1, GamePlay0 = 10, GamePlay1 = 11, GamePlay2 = 12, GamePlay3 = 13,
           GamePlay4 = 14, GamePlay5 = 15, GamePlayBoss0 = 20, GamePlayBoss1 = 21, GamePlayBoss2 = 22,
           GamePlayBoss3 = 23, GamePlayBoss4 = 24, GamePlayBoss5 = 25)

}  // namespace tovan

namespace Mobrix {

TOVAN_ENUM(SoundEnum, int, None = 0, ButtonClick = 1, PopupShow = 2, PopupHide = 3, GetReward = 4, PopupShow2 = 5,
           PopupHide2 = 6, Coin = 8, CarOut = 9, TouchItem = 10, CarHit = 11, CarDriving = 12, BoardFinish = 13,
           BoardLose = 14, PopupWin = 15, PopupLose = 16, BoardTimeOut = 17, BoxReward = 18, JellyPop = 19,
           ComboSound = 20, CoinSound = 21, Crash = 22, OutOfMoveEnter = 25, OutOfMoveExit = 26, StarWin1 = 27,
           StarWin2 = 28, StarWin3 = 29, HornShort = 30, HornLong = 31, Nono = 32, FireworkBarrier = 33,
           FireworkWin = 34, DriftSound = 35)

}  // namespace Mobrix
