// TovanDataHelper: the pre-save of a reward on a scratch copy of the player record.
#include "kernel/data/TovanDataHelper.h"

#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"

namespace tovan::TovanDataHelper {

std::optional<std::uint64_t> JsonPreSavePlayerDataSpendClaim(std::span<const Product> spends,
                                                             std::span<const Product> claims) {
  // A hold of its own (not a reward written ahead, which this one joins) keeps the file as it is.
  if ((ReactivePlayerData::IsIgnoringSave() && !ProgressSaves::HoldsAhead()) || ReactivePlayerData::IgnoreSave()) {
    return std::nullopt;
  }
  std::vector<Product> prices;
  for (const Product& spend : spends) {
    if (spend.quantity != Quantity::CustomDailyProperty) prices.push_back(spend.ReverseQuantity());
  }
  for (const Product& claim : claims) {
    if (claim.quantity != Quantity::CustomDailyProperty) prices.push_back(claim);
  }
  ReactivePlayerData::IgnoreSaveUntilTurnOn();
  const std::uint64_t ticket = ProgressSaves::WriteAhead([products = std::move(prices)](ReactivePlayerData& copy) {
    for (const Product& product : products) copy.Claim(product, true, true);
  });
  if (ProgressSaves::IsSaved() || !ProgressSaves::IsFailing()) return ticket;
  return std::nullopt;
}

}  // namespace tovan::TovanDataHelper
