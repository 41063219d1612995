// DataEnum and PropertyBindTime: which integer property a source reads, and when a retriever pushes its value.
#pragma once

#include "platform/core/EnumTable.h"

namespace tovan {

TOVAN_ENUM(DataEnum, int, CurrentLevel = -1, Gold = 0, Gem = 1, BestScore = 2, GameController = 3, RootView = 4,
           View = 5, GameState = 6, PlayMode = 7, Energy = 8, PlayerDataByName = 20, DailyDataByName = 21,
           WeeklyDataByName = 22, SessionDataByName = 23, WaveDataByName = 24, GameSaveProperty = 29,
           CustomPlayerDataProperty = 30, CustomDailyDataProperty = 31, CustomWeeklyDataProperty = 32,
           CustomSessionDataProperty = 33, CustomWaveDataProperty = 34)

/// Flags. OnUniversalEvent is carried in data but tested by no retriever.
TOVAN_ENUM(PropertyBindTime, int, None = 0, AlwaysSubscribe = 1, OnEnable = 2, OnUniversalEvent = 4,
           OnGameMainEvents = 8)

constexpr bool HasFlag(PropertyBindTime set, PropertyBindTime flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace tovan
