// Trade: one exchange of prices for products: spent once (the prices are taken from the player), claimed once after
// that (the products are given), with its earn and spend analytics posted once. Every reward travels as a trade.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Product.h"
#include "model/TradeLog.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class Trade {
 public:
  /// Prices and products as given, both logs kept unchanged; more than one product makes it a multi trade.
  Trade(std::vector<tovan::Product> prices, std::vector<tovan::Product> products,
        std::optional<TradeLog> earnFrom = std::nullopt, std::optional<TradeLog> spendOn = std::nullopt,
        bool claimed = false, bool spent = false);
  /// One product; a log is kept only when present and its item type is set (not 0).
  Trade(std::vector<tovan::Product> prices, const tovan::Product& product,
        std::optional<TradeLog> earnFrom = std::nullopt, std::optional<TradeLog> spendOn = std::nullopt,
        bool claimed = false, bool spent = false);
  Trade(const tovan::Product& price, const tovan::Product& product, std::optional<TradeLog> earnFrom = std::nullopt,
        std::optional<TradeLog> spendOn = std::nullopt, bool claimed = false, bool spent = false);
  Trade(const tovan::Product& price, std::vector<tovan::Product> products,
        std::optional<TradeLog> earnFrom = std::nullopt, std::optional<TradeLog> spendOn = std::nullopt,
        bool claimed = false, bool spent = false);

  bool Spent() const { return _spent; }
  bool Claimed() const { return _claimed; }
  bool IsMulti() const { return _isMulti; }
  const std::vector<tovan::Product>& Prices() const { return _prices; }
  const std::vector<tovan::Product>& Products() const { return _products; }
  const std::optional<TradeLog>& SpendLog() const { return _spendOn; }
  const std::optional<TradeLog>& EarnLog() const { return _earnFrom; }
  const std::string& BoosterName() const { return _boosterName; }
  /// The first product, or none.
  std::optional<tovan::Product> Product() const;
  /// The first price, or none.
  std::optional<tovan::Product> Price() const;
  /// Every price was affordable when last tested.
  bool IsAffordable() const { return !_notEnough.has_value(); }
  /// The prices that were not affordable, or none.
  const std::optional<std::vector<tovan::Product>>& NotEnough() const { return _notEnough; }

  /// Takes the prices once (quest logging on), after testing them again against the player's balances now; false,
  /// with the error "It's not affordable to spendOn", when they are not affordable or were already taken (then no
  /// balance changes). The records are posted once, at the first call, whether it takes the prices or not.
  bool Spend();
  /// Gives the products once, after Spend: the products handed back; none when already claimed, or, with the error
  /// "not spent yet to claim", before Spend.
  std::optional<std::vector<ClaimedProduct>> Claim();
  /// Posts the booster, earn and spend records once.
  void CheckLog();
  void SetBoosterLog(std::string name) { _boosterName = std::move(name); }
  /// Replaces the products; nothing is recomputed.
  void OverrideProduct(std::vector<tovan::Product> products) { _products = std::move(products); }

 private:
  static std::optional<TradeLog> IfSet(std::optional<TradeLog> log);
  /// Recomputes which prices the player cannot afford now.
  void TestAffordable();

  std::vector<tovan::Product> _prices;
  std::vector<tovan::Product> _products;
  std::optional<TradeLog> _spendOn;
  std::optional<TradeLog> _earnFrom;
  std::string _boosterName;
  bool _spent = false;
  bool _claimed = false;
  bool _isMulti = false;
  std::optional<std::vector<tovan::Product>> _notEnough;
  bool _logged = false;
};

/// An exchange set in the editor: one price for one product with its logs.
struct TradeData {
  Product price;
  /// Stored as "return".
  Product returnProduct;
  TradeLog spendOn;
  TradeLog earnFrom;
  std::string boosterName;

  /// A new trade of `price` for `return`, neither spent nor claimed, with both logs and the booster name.
  Trade GetTrade() const;

  TOVAN_RECORD(TradeData, price, (returnProduct, "return"), spendOn, earnFrom, boosterName)
};

/// The reward setting of day-event components: a free trade for the event's reward with this earn log.
struct EarningRewardSetting {
  /// The log placement (Event).
  int placement = 10;
  /// Claim at once in the reward popup.
  int rewardTypeFlag = 1;
  TradeLog earnFromLog;
  bool closeCurrentPopupOnRewarded = false;

  TOVAN_RECORD(EarningRewardSetting, placement, rewardTypeFlag, earnFromLog, closeCurrentPopupOnRewarded)
};

}  // namespace tovan
