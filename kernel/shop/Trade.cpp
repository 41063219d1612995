// Trade: affordability, the one spend and the one claim, and the records posted once.
#include "kernel/shop/Trade.h"

#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "platform/core/Log.h"

namespace tovan {

// Members are initialised in declaration order, so _isMulti counts the products already moved into
// _products; the parameter is moved-from by then. The balance test runs even for a trade created
// as spent, so IsAffordable has an answer from the start.
Trade::Trade(std::vector<tovan::Product> prices, std::vector<tovan::Product> products, std::optional<TradeLog> earnFrom,
             std::optional<TradeLog> spendOn, bool claimed, bool spent)
    : _prices(std::move(prices)),
      _products(std::move(products)),
      _spendOn(std::move(spendOn)),
      _earnFrom(std::move(earnFrom)),
      _spent(spent),
      _claimed(claimed),
      _isMulti(_products.size() > 1) {
  TestAffordable();
}

Trade::Trade(std::vector<tovan::Product> prices, const tovan::Product& product, std::optional<TradeLog> earnFrom,
             std::optional<TradeLog> spendOn, bool claimed, bool spent)
    : Trade(std::move(prices), std::vector<tovan::Product>{product}, IfSet(std::move(earnFrom)),
            IfSet(std::move(spendOn)), claimed, spent) {}

// Wraps the price in a list and forwards to the constructor above, which filters the logs through
// IfSet.
Trade::Trade(const tovan::Product& price, const tovan::Product& product, std::optional<TradeLog> earnFrom,
             std::optional<TradeLog> spendOn, bool claimed, bool spent)
    : Trade(std::vector<tovan::Product>{price}, product, std::move(earnFrom), std::move(spendOn), claimed, spent) {}

Trade::Trade(const tovan::Product& price, std::vector<tovan::Product> products, std::optional<TradeLog> earnFrom,
             std::optional<TradeLog> spendOn, bool claimed, bool spent)
    : Trade(std::vector<tovan::Product>{price}, std::move(products), IfSet(std::move(earnFrom)),
            IfSet(std::move(spendOn)), claimed, spent) {}

std::optional<TradeLog> Trade::IfSet(std::optional<TradeLog> log) {
  // An item type of 0 marks a log nobody filled in; dropping it leaves the trade without that
  // record.
  if (log && log->itemType == 0) return std::nullopt;
  return log;
}

void Trade::TestAffordable() {
  // Cleared first so that a price that has become affordable disappears from the list. _notEnough
  // stays empty unless some price fails, and IsAffordable relies on that.
  _notEnough.reset();
  ReactivePlayerData& player = BaseFrameworkView::PlayerData();
  for (const tovan::Product& price : _prices) {
    if (player.IsAffordable(price)) continue;
    if (!_notEnough) _notEnough.emplace();
    _notEnough->push_back(price);
  }
}

std::optional<tovan::Product> Trade::Product() const {
  if (_products.empty()) return std::nullopt;
  return _products.front();
}

std::optional<tovan::Product> Trade::Price() const {
  if (_prices.empty()) return std::nullopt;
  return _prices.front();
}

bool Trade::Spend() {
  // Tested again now: the balance may have dropped since the trade was made, and a spend must never leave one
  // below zero.
  if (!_spent) TestAffordable();
  // A trade that is already spent skips the new test and takes this branch too, so a repeated call
  // logs the same error and leaves the balances alone.
  if (_spent || !IsAffordable()) {
    // The records go out at the first call either way, so a failed purchase attempt is still counted once.
    CheckLog();
    engine::Debug::LogError("It's not affordable to spendOn");
    return false;
  }
  // Set before the prices are taken, so a further Spend during the loop would be refused.
  _spent = true;
  ReactivePlayerData& player = BaseFrameworkView::PlayerData();
  for (const tovan::Product& price : _prices) player.Claim(price.ReverseQuantity(), true, false);
  CheckLog();
  return true;
}

std::optional<std::vector<ClaimedProduct>> Trade::Claim() {
  // This test comes before the spent test, so a repeated claim returns none without logging an
  // error.
  if (_claimed) return std::nullopt;
  if (!_spent) {
    engine::Debug::LogError("not spent yet to claim");
    return std::nullopt;
  }
  // Marked before the products are given, so they cannot be handed out twice through this trade.
  _claimed = true;
  return BaseFrameworkView::PlayerData().Claim(_products);
}

void Trade::CheckLog() {
  if (!_logged) {
    if (const auto& post = GameHooks::Current().checkLogVirtualCurrency) post(*this);
  }
  // Set even when no hook is installed: a hook added later receives nothing for this trade.
  _logged = true;
}

Trade TradeData::GetTrade() const {
  // Both logs pass through IfSet on the way, so one whose item type is 0 is left out of the trade.
  // The booster name is set afterwards because no constructor takes it.
  Trade trade(price, returnProduct, earnFrom, spendOn);
  trade.SetBoosterLog(boosterName);
  return trade;
}

}  // namespace tovan
