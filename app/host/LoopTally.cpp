// LoopTally: the balance and the ads are looked at, never asked of the economy.
#include "app/host/LoopTally.h"

#include "app/host/Plural.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/sdk/MobileAds.h"
#include "services/purchases/BasePurchaser.h"

namespace tovan::host {
namespace {

/// Adds a change of `balance` since `last` to `earned` or `spent`.
void Follow(int balance, std::optional<int>& last, int& earned, int& spent) {
  if (last) {
    const int change = balance - *last;
    (change > 0 ? earned : spent) += change > 0 ? change : -change;
  }
  last = balance;
}

}  // namespace

void LoopTally::Observe() {
  // The record is read once the game has loaded it: the balance before then is the one it starts from.
  if (Kernel::IsReady()) {
    ReactivePlayerData& player = BaseFrameworkView::PlayerData();
    Follow(player.gold.Value(), _coins, coinsEarned, coinsSpent);
    Follow(player.gem.Value(), _gems, gemsEarned, gemsSpent);
  }
  // The purchaser is up before the store can grant anything: a listener added at the first look hears every grant.
  if (BasePurchaser* purchaser = _watchingStore ? nullptr : Kernel::ResolveDirty<BasePurchaser>()) {
    purchaser->onInAppPurchased.Add([count = _storePurchases](int) { ++*count; });
    _watchingStore = true;
  }
  std::shared_ptr<sdk::FullScreenAd> inFront = sdk::MobileAds::FullScreenInFront();
  if (inFront && inFront != _adInFront) {
    switch (inFront->Format()) {
      case sdk::FullScreenFormat::Interstitial:
        ++interstitials;
        break;
      case sdk::FullScreenFormat::Rewarded:
        ++rewardedVideos;
        break;
      case sdk::FullScreenFormat::AppOpen:
        ++appOpenAds;
        break;
    }
  }
  _adInFront = std::move(inFront);
}

void LoopTally::Print(std::ostream& out) const {
  out << "coins: " << coinsEarned << " earned, " << coinsSpent << " spent\n"
      << "gems: " << gemsEarned << " earned, " << gemsSpent << " spent\n"
      << "ads: " << Plural(interstitials, "interstitial") << ", " << Plural(rewardedVideos, "rewarded video") << ", "
      << Plural(appOpenAds, "app-open ad") << "\n"
      << "purchases: " << Plural(purchases, "shop item") << " for coins, " << gemPurchases << " for gems, "
      << StorePurchases() << " on the store\n"
      << "daily gifts claimed: " << giftsClaimed << "\n"
      << "quest rewards collected: " << questsCollected << "\n"
      << "boosters used: " << boostersUsed << "\n"
      << "continues watched: " << continuesWatched << "\n"
      << "rate popups closed: " << ratePopupsClosed << "\n";
}

}  // namespace tovan::host
