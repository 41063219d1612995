// MetaGameKeys: the game's keys of shop items, ad items, quests, achievements and tutorial buttons, the families the
// framework names values of in analytics and logs.
#pragma once

#include "platform/core/EnumTable.h"

namespace Mobrix {

/// Key 0 is the no-ads purchase; an item's analytics name is "ShopItem_" followed by its key's name.
TOVAN_ENUM(ShopItemKey, int, NoAds = 0, PackageGem1 = 1, PackageGem2 = 2, PackageGem3 = 3, PackageGem4 = 4,
           PackageGem5 = 5, PackageGem6 = 6, PackageGem7 = 7, VipMember = 10, PackageVip2 = 11, UseBooster0 = 20,
           UseBooster1 = 21, UseBooster2 = 22, UseBooster3 = 23, UseBooster4 = 24, UseBooster5 = 25, BuyBooster0 = 30,
           BuyBooster1 = 31, BuyBooster2 = 32, BuyBooster3 = 33, BuyBooster4 = 34, BuyBooster5 = 35,
           BuyContinueMoreTime = 40, BuyContinueClearBoard = 41, WeekendPack = 99, StarterPack = 100, MasterPack = 101,
           SuperPack = 102, MegaPack = 103, GiantPack = 104, LegendaryPack = 105, PlayMiniMode1 = 122)

TOVAN_ENUM(AdsItemKey, int, WinLottery = 0, ShopGoldAds = 1)

TOVAN_ENUM(SubscriptionKey, int, Vip1 = 0, Vip2 = 1)

/// Where a trade happens, as its analytics records name it (in lower case).
TOVAN_ENUM(LogPlacement, int, Undefined = 0, Shop = 1, Spin = 2, DailyReward = 3, Achievement = 4, Quest = 5,
           CompleteLevel = 6, Subscription = 7, Home = 8, GamePlay = 9, Event = 10)

/// What a trade's analytics records name as the item's type.
TOVAN_ENUM(LogItemType, int, undefined = 0, rewarded_ads = 1, iap = 2, exchange = 3, gold = 4, diamond = 5,
           daily_gift = 6, achievement = 7, quest = 8, complete_level = 9, subscription = 10, heart = 11, spin = 12,
           booster = 13)

/// Daily quests and achievements share these keys.
TOVAN_ENUM(QuestEnum, int, WatchAds = 0, SpendGold = 1, SpendGem = 2, CompleteQuest = 3, AcquiredStar = 4,
           FinishLevel = 5, CollectStar = 6)

/// The keys as the achievements' records name them: the quest keys.
TOVAN_ENUM(AchievementEnum, int, WatchAds = 0, SpendGold = 1, SpendGem = 2, CompleteQuest = 3, AcquiredStar = 4,
           FinishLevel = 5, CollectStar = 6)

TOVAN_ENUM(TutorialButtonEnum, int, UseLookup = 0, UseMagnetize = 1)

}  // namespace Mobrix
