// TovanDataHelper: the pre-save of a reward on a scratch copy of the player record.
#include "kernel/data/TovanDataHelper.h"

#include "kernel/data/ProgressSaves.h"
#include "kernel/data/ReactivePlayerData.h"

namespace tovan::TovanDataHelper {

bool JsonPreSavePlayerDataSpendClaim(std::span<const Product> spends, std::span<const Product> claims) {
  if (ReactivePlayerData::IsIgnoringSave() || ReactivePlayerData::IgnoreSave()) return false;
  std::vector<Product> prices;
  for (const Product& spend : spends) {
    if (spend.quantity != Quantity::CustomDailyProperty) prices.push_back(spend.ReverseQuantity());
  }
  for (const Product& claim : claims) {
    if (claim.quantity != Quantity::CustomDailyProperty) prices.push_back(claim);
  }
  ReactivePlayerData::IgnoreSaveUntilTurnOn();
  ProgressSaves::WriteAhead([products = std::move(prices)](ReactivePlayerData& copy) {
    for (const Product& product : products) copy.Claim(product, true, true);
  });
  return ProgressSaves::IsSaved() || !ProgressSaves::IsFailing();
}

}  // namespace tovan::TovanDataHelper
