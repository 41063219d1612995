// ReactivePlayerData: the player's lasting state ("ReactivePlayerData.json"): level, balances, switches, progress
// counters, stock and subscription counters, quest progress, ten custom counters and ten time ticks. Every grant or
// spend of a product goes through Claim, every price test through IsAffordable.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kernel/data/BaseReactiveData.h"
#include "kernel/data/SerializableDictionary.h"
#include "model/Product.h"
#include "platform/core/DateTime.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct ShopPrice;

/// The quest keys the records feed.
TOVAN_ENUM(BaseQuestEnum, int, WatchAds = 0, SpendGold = 1, SpendGem = 2, CompleteQuest = 3)

class ReactivePlayerData : public ReactiveDataRecord<ReactivePlayerData, BaseLoadReactiveData> {
 public:
  static constexpr const char* kFileName = "ReactivePlayerData.json";
  /// The time ticks (index 0 is the energy refill time).
  static constexpr int kTimeTickCount = 10;
  /// The highest level index a stored record may hold: far past any real player, and far enough from the int limit
  /// that every level counter derived from it (the level shown, the next level) stays in range.
  static constexpr int kMaxLevelIndex = 1'000'000'000;

  /// From 0.
  IntReactiveProperty currentLevel;
  IntReactiveProperty gold;
  IntReactiveProperty gem;
  IntReactiveProperty medal;
  IntReactiveProperty spin;
  IntReactiveProperty energy;
  /// Kept in the file; nothing reads it.
  IntReactiveProperty time;
  IntReactiveProperty bestScore;
  /// 1 on, 0 off.
  IntReactiveProperty isMusicEnable{1};
  IntReactiveProperty isSoundEnable{1};
  IntReactiveProperty isVibrationEnable{1};
  /// The next daily check-in gift.
  int dailyGiftProgress = 0;
  /// The epoch day of the last new day handled.
  int epochDate = 0;
  /// Today's check-in gift was taken.
  bool dailyGiftChecked = false;
  /// The first-launch automatic game start has run.
  bool firstTime = false;
  /// A won game whose win is still to be handled at the next start.
  bool won = false;
  /// -1 once the tutorial is finished; an unfinished one starts again from 0 at every load.
  int tutorialStep = 0;
  /// Kept in the file; nothing reads it.
  int newValue = 0;
  /// Games started.
  int playTimes = 0;
  /// App launches.
  int openTimes = 0;
  /// Days on which the app was used.
  int days = 0;
  /// Kept in the file; nothing reads it.
  int spawnTimes = 0;
  /// Per-game counters for analytics.
  IntegerSerializableDictionary logEachGame;
  IntegerSerializableDictionary skinUnlockedList{0, -1};
  /// Item counts by item key (kind Item).
  IntegerSerializableDictionary items;
  IntegerSerializableDictionary adsRewardCounter;
  IntegerSerializableDictionary adsRewardTaken;
  /// Lifetime stock counters by shop-price key.
  IntegerSerializableDictionary shopPriceStockLifeTime;
  /// Achievement progress by quest key.
  IntegerSerializableDictionary achievementData;
  /// Milestones claimed by achievement key.
  IntegerSerializableDictionary achievementChecker;
  /// Remaining days by subscription key; active while above 0.
  IntegerSerializableDictionary subscription;
  /// Stars by level index.
  IntegerSerializableDictionary levelProgress;
  IntegerSerializableDictionary levelPlayTimes;
  /// Ad-item time ticks by key.
  LongSerializableDictionary adsTimeTick;
  /// Offer countdown ends by offer key.
  LongSerializableDictionary offerTimeTick;
  /// Navigation hints already shown.
  std::vector<int> navigationChecker;
  /// Local date-times in ticks of 100 ns since 0001-01-01.
  std::vector<std::int64_t> customTimeTick = std::vector<std::int64_t>(kTimeTickCount);
  /// The ticks as date-times; not stored, rebuilt by Validate.
  std::vector<engine::DateTime> CustomDateTime;

  ReactivePlayerData();

  /// The record from its file, or a fresh one (an unreadable file is kept aside first); validated. A stored number
  /// its field cannot hold leaves that field at its default (the level at the last level played), with a log line.
  static ReactivePlayerData Load();
  static std::string FilePath();
  static void DeleteFile();
  /// The live record: its changes join the frame's durable step (ProgressSaves); true once they are on disk. Any
  /// other: writes the whole file unless a save switch is set; true when it was written.
  bool Save() const;

  /// The switches 1, skinUnlockedList {0: 0} when absent, ten time ticks, their date-times, and the tutorial
  /// step back to 0 unless it is finished. A level index outside 0..kMaxLevelIndex reads as the last level played
  /// and a negative balance as 0, each with a log line naming the field.
  void Validate() override;

  /// Grants (or, with a negative amount, spends) one product; the copy it hands back, or none for the kinds that
  /// hand back nothing and for rejected data. `logAchievement` feeds the spend quests; `isPreSave` marks a claim on
  /// a scratch copy of the record, which publishes nothing and asks nothing of the game. The live record's file is
  /// written by the end of the frame (ProgressSaves).
  std::optional<ClaimedProduct> Claim(const Product& reward, bool logAchievement = true, bool isPreSave = false);
  /// Each product in order, quest logging on, not a pre-save; the products handed back.
  std::vector<ClaimedProduct> Claim(std::span<const Product> rewards);
  /// Whether the player holds the price; kinds without an answer are logged and not affordable.
  bool IsAffordable(const Product& price);
  /// Adds `amount` to the price's stock counter (day, week or lifetime) and publishes the stock change; None and
  /// Custom have none, and any other kind is a std::out_of_range.
  void FillShopPriceStock(const ShopPrice& shopItem, int amount = 1);
  /// The player side of a new day: the epoch day, one more day, the check-in gift moved on, and one day less on
  /// every subscription.
  void OnNewDay();
  /// Time tick `key` = now + `seconds`; saves.
  void AddCustomTimeTickFromNow(int key, int seconds);
  /// Time tick `key` lies after now.
  bool IsInRange(int timeTickKey) const;

  int CurrentLevel() const { return currentLevel.Value(); }
  /// currentLevel + 1 in decimal.
  std::string DisplayCurrentLevel() const;

  /// Skips every save until CheckAndTurnOnSave: a reward written ahead of its animation stays on disk. Logged as an
  /// error, so the log shows where saving stopped.
  static void IgnoreSaveUntilTurnOn();
  /// When the switch is set: lifts it and saves at once.
  void CheckAndTurnOnSave();
  static bool IsIgnoringSave();
  /// Lifts the switch without saving.
  static void TurnOnSave();

  TOVAN_RECORD_DERIVED(ReactivePlayerData, BaseReactiveData, currentLevel, gold, gem, medal, spin, energy, time,
                       bestScore, isMusicEnable, isSoundEnable, isVibrationEnable, dailyGiftProgress, epochDate,
                       dailyGiftChecked, firstTime, won, tutorialStep, newValue, playTimes, openTimes, days, spawnTimes,
                       logEachGame, skinUnlockedList, items, adsRewardCounter, adsRewardTaken, shopPriceStockLifeTime,
                       achievementData, achievementChecker, subscription, levelProgress, levelPlayTimes, adsTimeTick,
                       offerTimeTick, navigationChecker, customTimeTick)

 private:
  /// Claim without the save.
  std::optional<ClaimedProduct> Grant(const Product& reward, bool logAchievement, bool isPreSave);
  /// The field's fallback for a stored number it could not hold, logged.
  void ApplyFallback(const engine::JsonFieldFallback& fallback);
  void ValidateRanges();
  bool IsTimeTickIndex(int index, std::string_view caller) const;
  void RefreshDateTime(int index);
};

}  // namespace tovan
