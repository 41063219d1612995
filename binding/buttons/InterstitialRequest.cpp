// InterstitialRequest: the request.
#include "binding/buttons/InterstitialRequest.h"

#include <algorithm>

#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogCreator.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

// Both overloads end in one fire-and-forget call on the ads manager resolved from the kernel; the
// longer one first compares the player's current level with an exclusion list and drops the
// request on a match.
void RequestInterstitial(const std::string& placement, bool conditionLevel) {
  if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) {
    ads->ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial(placement), false, conditionLevel, {}, 0);
  }
}

void RequestInterstitial(const std::string& placement, bool conditionLevel, std::span<const int> exceptLevels) {
  const int level = BaseFrameworkView::PlayerData().CurrentLevel();
  // An empty list matches no level, so the request goes on; with {3, 5} it stops for a player on
  // level 5.
  if (std::ranges::find(exceptLevels, level) != exceptLevels.end()) return;
  RequestInterstitial(placement, conditionLevel);
}

}  // namespace tovan
