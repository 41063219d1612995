// ProductGameAction and its kin: what a game-action product does in the puzzle, the booster conditions the shop asks
// about, the session, day and run custom properties the win, the mini mode and the clock use, and the callback and
// location keys of the fly animations.
#pragma once

#include "platform/core/EnumTable.h"

namespace Mobrix {

/// The index of a game-action product.
TOVAN_ENUM(ProductGameAction, int, Undo = 0, Magnetize = 1, Lookup = 2, FreezeTime = 3, ContinueClearBoard = 4,
           ContinueWithTime = 5, StarAcquiredReward = 6, LevelFinishReward = 7, Lightning = 8, TimerAdd = 9,
           PlayMiniMode1 = 10)

TOVAN_ENUM(CustomGameCondition, int, None = 0, Undo = 1, Magnetize = 2, Lookup = 3, FreezeTime = 4)

/// WinStar holds the stars of the last win minus 1.
TOVAN_ENUM(CustomSessionDataProperty, int, ShopTab = 0, WinStar = 1, IsHardLevel = 2)

/// CurrentLevelMode1 counts the day's mini-mode wins.
TOVAN_ENUM(CustomDailyDataProperty, int, DailyHomeGift = 0, CurrentLevelMode1 = 1, MiniModeHeart = 2)

/// TimeWarning is on while a timed level has under 30 s left.
TOVAN_ENUM(CustomWaveDataProperty, int, TimeWarning = 0)

/// What a flying item reports when it arrives.
TOVAN_ENUM(AfterInCallBackEnum, int, None = 0, ShakeCamera = 1, AddStar = 2, CollectTarget = 3)

/// Places on screen that fly animations aim at.
TOVAN_ENUM(GameLocationEnum, int, MergePos = 0, FirstTargetRectTransform = 1)

}  // namespace Mobrix
