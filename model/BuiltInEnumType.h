// BuiltInEnumType: numbers the enum families of the framework and the game, so data can name a family by number;
// each member's name is the type name of the family it stands for (some name no enum).
#pragma once

#include <cstdint>

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(BuiltInEnumType, int, GameMainEvent = -2, GameActionEvent = -1, NONE = 0, EffectEnum = 1, ShopItemKey = 2,
           QuestEnum = 4, AchievementEnum = 5, AdsItemKey = 6, ProductSystemAction = 10, ProductGameAction = 11,
           CustomGameCondition = 14, SoundEnum = 16, MusicEnum = 17, MiniPopEnum = 20, NavigateDialogEnum = 22,
           AfterInCallBackEnum = 29, CustomDailyDataProperty = 32, CustomSessionDataProperty = 34,
           CustomWaveDataProperty = 35, GameSaveKey = 38, LogPlacement = 43, LogItemType = 44, RemoteConfigKey = 46,
           Shortcut = 48, QuestTabEnum = 53, TutorialButtonEnum = 56, UnlockConditionEnum = 62, CustomTimeTick = 65)

namespace BuiltInEnumTypeHelper {

/// One key for a family and an index: family x 10000 + index (wrapping in 32 bits, as the stored keys do).
constexpr std::int32_t ToUniversalKey(BuiltInEnumType builtInEnumType, std::int32_t index) {
  auto wide = static_cast<std::int64_t>(builtInEnumType) * 10000 + index;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

}  // namespace BuiltInEnumTypeHelper
}  // namespace tovan
