// Offer: a time-limited promotion of one shop item, as the shop catalogue holds it: when it may show, the draw of its
// show rate, its activation with the countdown's trimmed end, and whether it can be bought now.
#pragma once

#include <vector>

#include "model/Product.h"
#include "platform/core/DateTime.h"
#include "platform/core/EnumTable.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

struct ShopItem;
class LongSerializableDictionary;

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

  /// The catalogue's shop item of the offer's key, or null.
  const tovan::ShopItem* ShopItem() const;
  /// The shop item's products, then the bonuses.
  std::vector<Product> GetProducts() const;
  /// The countdown ends of every offer, by key, in the player record.
  static LongSerializableDictionary& TimeTick();

  /// The tutorial is done, the player opened and played enough, the offer was not shown in this launch nor
  /// activated today, and its rule holds.
  bool IsReadyToShowOnSession() const;
  /// The offer popup has not shown this offer today.
  bool IsReadyToShowOnDay() const;
  /// One draw in 0..99 against the display rate.
  bool RandomShowRate() const;
  /// Whether draw `r` (0..99) shows an offer of `displayRate`: (1 - rate) × 100 < r.
  static bool ShowsOnDraw(float displayRate, int r);
  /// The countdown's end for an activation at `now`, trimmed.
  engine::DateTime EndFrom(engine::DateTime now) const;
  /// Starts the countdown once per day: the end is stored, the day's mark saved and OfferActivated published.
  void ActiveOffer() const;
  /// The offer can be bought now: in stock, not bought today, activated today and before its end.
  bool IsOfferActive() const;

  TOVAN_RECORD(Offer, key, ruleEnum, amountTime, playTimes, countDownOffer, countDownTrim, bonuses,
               activeWhenScreenShow, delayToShow, displayRate)
};

}  // namespace tovan
