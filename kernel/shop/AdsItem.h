// AdsItem: a rewarded-ad entry of the shop catalogue: videos to watch, takes per period and the reward; its counters
// live in the record of its period, which gives its state, its stock and the products it grants.
#pragma once

#include <string>
#include <vector>

#include "model/Product.h"
#include "model/TradeLog.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class IntegerSerializableDictionary;
class LongSerializableDictionary;

/// Which record keeps an item's counters: the player's (never reset), the day's, the week's or the run's.
TOVAN_ENUM(AdsItemCountDownType, int, Unlimited = 0, Daily = 1, Weekly = 2, WaveSession = 3)

TOVAN_ENUM(AdsItemState, int, None = 0, WatchAds = 1, Receivable = 2, Wait = 4, Complete = 8, ConditionNotValid = 16,
           FreeTake = 32)
TOVAN_ENUM_FLAGS(AdsItemState)

struct AdsItem {
  int key = 0;
  AdsItemCountDownType countDownType = AdsItemCountDownType::Unlimited;
  /// Videos before the reward is receivable (below 1 counts as 1).
  int countToGetReward = 1;
  /// Takes per period.
  int maxInDay = 1;
  /// The reward; weights in each product's `parameter` when takeRandom.
  std::vector<Product> products;
  bool takeRandom = false;
  /// Seconds between two videos.
  int adsTimeGap = 0;
  /// The game condition that must hold.
  int customCondition = 0;
  TradeLogAds adsLog;
  std::string boosterName;

  /// Videos watched since the last take, by item key, in the record of the item's period.
  IntegerSerializableDictionary& AdsRewardCounter() const;
  /// Rewards taken in the period, by item key.
  IntegerSerializableDictionary& AdsRewardTaken() const;
  /// The earliest time of the next video (date-time ticks, local time), by item key; absent means long past.
  LongSerializableDictionary& AdsTimeTick() const;
  /// The period's record; a value outside the table is logged and read as Unlimited.
  AdsItemCountDownType CountDownType() const;

  /// ConditionNotValid, Complete, Receivable, WatchAds or Wait, the first that applies.
  AdsItemState GetState() const;
  /// Unlimited items always; others while takes are left in the period.
  bool IsInStock() const;
  /// Copies of the products to grant, amounts times `multiple`: one picked by weight with takeRandom (none when no
  /// product has weight), else all of them.
  std::vector<Product> Multiple(int multiple) const;

  TOVAN_RECORD(AdsItem, key, countDownType, countToGetReward, maxInDay, products, takeRandom, adsTimeGap,
               customCondition, adsLog, boosterName)
};

}  // namespace tovan
