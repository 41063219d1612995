// Quantity: the kinds of product, stored as their numbers; every price and reward is one of them.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(Quantity, int, None = -1, Gold = 0, Diamond = 1, Energy = 3, Spin = 4, Medal = 5, Item = 6,
           CustomProperty = 7, CustomProduct = 8, CustomDailyProperty = 9, CustomTimeTick = 10, WatchAds = 20,
           IapBuying = 21, Subscription = 22, Achievement = 23, Quest = 24, Free = 100, Random = 101,
           SystemAction = 200, GameAction = 201, SystemGameAction = 202, TutorialSkip = 300)

/// The system actions the game understands on ProductSystemActionEvent.
TOVAN_ENUM(ProductSystemAction, int, NoAds = 0, DoubleReward = 1, Spin = 2, OpenBox = 3)

}  // namespace tovan
