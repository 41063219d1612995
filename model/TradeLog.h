// TradeLog: the analytics description of one side of a trade (placement, virtual currency, item type and id); the
// ad form adds the ad placement of the rewarded-video record (VorelLogCreator makes that record).
#pragma once

#include <string>

#include "platform/storage/JsonRecord.h"

namespace tovan {

struct TradeLog {
  /// The record is posted at all.
  bool active = false;
  /// The game's log placement (Undefined 0, Shop 1, ... Event 10).
  int placement = 0;
  /// Kept with the description; the posted value is taken from the trade itself.
  double amount = 0.0;
  std::string virtualCurrencyName;
  /// The game's log item type; 0 (undefined) marks an unset description.
  int itemType = 0;
  std::string itemId;

  TradeLog Clone() const { return *this; }
  TradeLog Clone(double newAmount) const {
    TradeLog copy = *this;
    copy.amount = newAmount;
    return copy;
  }

  TOVAN_RECORD(TradeLog, active, placement, amount, virtualCurrencyName, itemType, itemId)
};

struct TradeLogAds : TradeLog {
  /// The ad placement name of the rewarded-video record.
  std::string adsLog;

  TOVAN_RECORD_DERIVED(TradeLogAds, TradeLog, adsLog)
};

}  // namespace tovan
