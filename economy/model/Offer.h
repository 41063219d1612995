// Offer: a time-limited promotion of one shop item, as the shop catalogue holds it.
#pragma once

#include <vector>

#include "economy/model/Product.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

TOVAN_ENUM(OfferRuleEnum, int, GameLogicDecide = 0, ActiveAfterTime = 1, PlayTimes = 2)
TOVAN_ENUM(CountDownTrim, int, None = 0, EndOfDay = 1, EndOfWeek = 2)

struct Offer {
  /// The key of the shop item it promotes.
  int key = 0;
  OfferRuleEnum ruleEnum = OfferRuleEnum::GameLogicDecide;
  /// Seconds since the app started after which an ActiveAfterTime offer may show.
  float amountTime = 0.0f;
  /// A PlayTimes offer shows once the player's play count exceeds this.
  int playTimes = 0;
  /// Seconds of the countdown once activated.
  int countDownOffer = 0;
  CountDownTrim countDownTrim = CountDownTrim::None;
  /// Granted on top of the shop item's products.
  std::vector<Product> bonuses;
  bool activeWhenScreenShow = false;
  /// Seconds the home screen waits before activating and showing it.
  float delayToShow = 0.0f;
  /// The chance (0 to 1) that a picked offer is shown.
  float displayRate = 1.0f;

  TOVAN_RECORD(Offer, key, ruleEnum, amountTime, playTimes, countDownOffer, countDownTrim, bonuses,
               activeWhenScreenShow, delayToShow, displayRate)
};

}  // namespace tovan
