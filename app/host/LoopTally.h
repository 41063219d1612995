// LoopTally: what a self-playing run met around its levels, for the summary: the coins and gems it earned and spent
// (followed on the player's balance), the full-screen ads it sat through, and the player's own steps of the loop.
#pragma once

#include <memory>
#include <optional>
#include <ostream>

namespace sdk {
class FullScreenAd;
}

namespace tovan::host {

struct LoopTally {
  int coinsEarned = 0;
  int coinsSpent = 0;
  int gemsEarned = 0;
  int gemsSpent = 0;
  int interstitials = 0;
  int rewardedVideos = 0;
  int appOpenAds = 0;
  /// Shop items bought with coins, with gems, and purchases granted by the store.
  int purchases = 0;
  int gemPurchases = 0;
  int StorePurchases() const { return *_storePurchases; }
  int giftsClaimed = 0;
  int questsCollected = 0;
  int boostersUsed = 0;
  int continuesWatched = 0;
  int ratePopupsClosed = 0;

  /// After every frame: each change of the balance since the last look, a full-screen ad come to the front, and
  /// (from the purchaser's start on) the store's grants.
  void Observe();
  /// A full-screen ad is in front: the player waits for it to close.
  bool AdInFront() const { return _adInFront != nullptr; }
  /// The summary's lines, after the levels' line: "coins: 450 earned, 300 spent" and so on.
  void Print(std::ostream& out) const;

 private:
  std::optional<int> _coins;
  std::optional<int> _gems;
  std::shared_ptr<sdk::FullScreenAd> _adInFront;
  /// Shared with the purchaser's grant listener, which lives as long as the purchaser.
  std::shared_ptr<int> _storePurchases = std::make_shared<int>(0);
  bool _watchingStore = false;
};

}  // namespace tovan::host
