// TovanDataHelper: writes a reward into the player file before its animation has run, so a reward shown is a
// reward kept even when the app dies during the animation.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Product.h"

namespace tovan::TovanDataHelper {

/// Writes the player file from a copy of the live record with the spends taken and the claims given (day-record
/// products skipped), all as pre-save claims: nothing is published and no quest counts them, since the live trade
/// does. On success the player's ignore-save switch is set, so the live record, which the animation updates step by
/// step, cannot overwrite the file before the claim turns saving back on, and the write-ahead's ticket is given: the
/// claim settles it (ProgressSaves::Settle). Rewards written ahead before and not yet settled stay in the file with
/// this one. None, with the file unchanged, when a save switch other than a write-ahead's is set or the write failed
/// (logged).
std::optional<std::uint64_t> JsonPreSavePlayerDataSpendClaim(std::span<const Product> spends,
                                                             std::span<const Product> claims);

/// The same over any product types (prices, claimed products).
template <class Spend, class Claim>
std::optional<std::uint64_t> JsonPreSavePlayerDataSpendClaim(std::span<const Spend> spends,
                                                             std::span<const Claim> claims) {
  const std::vector<Product> spent(spends.begin(), spends.end());
  const std::vector<Product> claimed(claims.begin(), claims.end());
  return JsonPreSavePlayerDataSpendClaim(std::span<const Product>(spent), std::span<const Product>(claimed));
}

}  // namespace tovan::TovanDataHelper
