// ShopItemLog: the analytics settings of a shop item, from which its earn, earn-by-ad and spend trade logs are built.
#pragma once

#include <string>

#include "platform/storage/JsonRecord.h"

namespace tovan {

struct TradeLogSpend {
  bool active = false;
  int itemType = 0;
  std::string itemId;

  TOVAN_RECORD(TradeLogSpend, active, itemType, itemId)
};

struct TradeLogEarn {
  bool active = false;
  int itemType = 0;
  std::string itemId;

  TOVAN_RECORD(TradeLogEarn, active, itemType, itemId)
};

struct TradeLogEarnByAds {
  bool active = false;
  /// The ad placement.
  std::string adsLog;
  std::string itemId;

  TOVAN_RECORD(TradeLogEarnByAds, active, adsLog, itemId)
};

struct TradeLogEarnByIap {
  bool active = false;

  TOVAN_RECORD(TradeLogEarnByIap, active)
};

struct ShopItemLog {
  /// The game's log placement of the trade.
  int placement = 0;
  std::string earnVirtualCurrencyName;
  std::string spendVirtualCurrencyName;
  /// The booster named in the booster-use record; empty for none.
  std::string boosterName;
  TradeLogSpend spendOnLog;
  TradeLogEarn earnFromLog;
  TradeLogEarnByAds earnFromAdsLog;
  TradeLogEarnByIap earnFromIapLog;

  TOVAN_RECORD(ShopItemLog, placement, earnVirtualCurrencyName, spendVirtualCurrencyName, boosterName, spendOnLog,
               earnFromLog, earnFromAdsLog, earnFromIapLog)
};

}  // namespace tovan
