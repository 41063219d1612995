// InterstitialRequest: the interstitial a button may ask for before its action: the default record of a
// placement, not on focus, no action after the ad, loading index 0. The action never waits for it.
#pragma once

#include <span>
#include <string>

namespace tovan {

/// Asks the ads manager for an interstitial (nothing without one); the policy alone decides whether it shows.
void RequestInterstitial(const std::string& placement, bool conditionLevel);
/// The same, unless the player's current level is one of `exceptLevels`.
void RequestInterstitial(const std::string& placement, bool conditionLevel, std::span<const int> exceptLevels);

}  // namespace tovan
