// ReactivePlayerDailyData: the day-scoped record ("PlayerDailyData.json"): today's gifts, quests, ad counters,
// stock counters, offer and subscription marks. It is made anew when the epoch day changes, at load or while
// running; the preferences "LastEpochDate" and "ForeNewDay" keep the day of the last reset and a forced reset.
#pragma once

#include <string>
#include <vector>

#include "kernel/data/BaseReactiveData.h"
#include "kernel/data/SerializableDictionary.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class ReactivePlayerDailyData : public ReactiveDataRecord<ReactivePlayerDailyData, BaseLoadReactiveData> {
 public:
  static constexpr const char* kFileName = "PlayerDailyData.json";
  static constexpr const char* kLastEpochDateKey = "LastEpochDate";
  /// Spelled so in the preferences.
  static constexpr const char* kForceNewDayKey = "ForeNewDay";

  bool dailyGiftChecked = false;
  int onlineGiftStep = 0;
  /// Today's quest progress by quest key.
  IntegerSerializableDictionary dailyQuestData;
  /// Quest rewards taken today.
  BooleanSerializableDictionary dailyQuestChecker;
  /// Quests already announced as finished today.
  BooleanSerializableDictionary dailyQuestNewlyFinished;
  IntegerSerializableDictionary adsRewardCounter;
  IntegerSerializableDictionary adsRewardTaken;
  LongSerializableDictionary adsTimeTick;
  /// Today's stock counters by shop-price key.
  IntegerSerializableDictionary shopPriceStock;
  BooleanSerializableDictionary offerChecker;
  BooleanSerializableDictionary offerPopupShowed;
  BooleanSerializableDictionary offerBought;
  /// Subscription rewards taken today.
  BooleanSerializableDictionary subscriptionTake;
  BooleanSerializableDictionary gameChecker;
  /// Quest keys already counted toward CompleteQuest today.
  std::vector<int> checks;
  /// The game controller's new-day step has run today.
  bool gameControllerChecked = false;

  /// Today's record: the file when the day has not changed, else a new day (the player's OnNewDay runs); saved,
  /// then validated. An unreadable file is kept aside and counts as a new day.
  static ReactivePlayerDailyData Load();
  static std::string FilePath();
  static void DeleteFile();
  /// Writes the day file unless IgnoreSave is set, and the week file, whose counters count per week the same way.
  void Save() const;
  /// At every screen shown: saves, and on a new day runs the player's OnNewDay and clears this record in place.
  void CheckNewDay();
  /// "ForeNewDay" holds 1: the next test reports a new day.
  static bool ForceNewDay();
  static void SetForceNewDay(bool value);
  /// A new day: the forced one, an epoch day later than the last reset's, or no day file. An earlier day (a clock
  /// set back) is not one, and is logged once a run.
  static bool IsNewDay();
  /// onlineGiftStep has reached the number of online rewards of the game settings.
  bool FinishOnlineGift() const;
  /// Counts a quest that became Complete toward CompleteQuest, once a day.
  void CheckQuestFinish(int key);

  /// The base clear, the day's flags and every map and list emptied without per-key notification, then the bus
  /// hears of it.
  void Clear() override;
  /// The ten properties, handed to the game controller to fill or replace.
  void NewCustomPropertyList() override;

  TOVAN_RECORD_DERIVED(ReactivePlayerDailyData, BaseReactiveData, dailyGiftChecked, onlineGiftStep, dailyQuestData,
                       dailyQuestChecker, dailyQuestNewlyFinished, adsRewardCounter, adsRewardTaken, adsTimeTick,
                       shopPriceStock, offerChecker, offerPopupShowed, offerBought, subscriptionTake, gameChecker,
                       checks, gameControllerChecked)

 private:
  /// Stores today as the day of the last reset.
  static void MarkToday();
  static void LogClockBehindOnce(int today, int lastReset);
};

}  // namespace tovan
