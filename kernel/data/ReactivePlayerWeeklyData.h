// ReactivePlayerWeeklyData: the week-scoped record ("PlayerWeeklyData.json"): weekly ad and stock counters, made anew
// when the week of the year differs from the preference "LastEpochWeek".
#pragma once

#include <string>

#include "kernel/data/BaseReactiveData.h"
#include "kernel/data/SerializableDictionary.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class ReactivePlayerWeeklyData : public ReactiveDataRecord<ReactivePlayerWeeklyData, BaseLoadReactiveData> {
 public:
  static constexpr const char* kFileName = "PlayerWeeklyData.json";
  static constexpr const char* kLastEpochWeekKey = "LastEpochWeek";

  IntegerSerializableDictionary adsRewardCounter;
  IntegerSerializableDictionary adsRewardTaken;
  LongSerializableDictionary adsTimeTick;
  /// This week's stock counters by shop-price key.
  IntegerSerializableDictionary shopPriceStock;

  /// This week's record: the file within the week, else a new record, written at once. An unreadable file is kept
  /// aside and counts as a new week.
  static ReactivePlayerWeeklyData Load();
  static std::string FilePath();
  static void DeleteFile();
  /// Writes the whole file; the week record has no ignore-save switch.
  void Save() const;
  /// No week file, or the week of the year differs from the last reset's.
  static bool IsNewWeek();
  static int LastEpochWeek();
  static void SetLastEpochWeek(int week);

  TOVAN_RECORD_DERIVED(ReactivePlayerWeeklyData, BaseReactiveData, adsRewardCounter, adsRewardTaken, adsTimeTick,
                       shopPriceStock)
};

}  // namespace tovan
