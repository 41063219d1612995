// InterstitialRequest: the request.
#include "binding/buttons/InterstitialRequest.h"

#include "kernel/core/Kernel.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/VorelLogCreator.h"
#include "services/analytics/VorelLogs.h"

namespace tovan {

void RequestInterstitial(const std::string& placement, bool conditionLevel) {
  if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) {
    ads->ShowInterstitial(VorelLogCreator::CreateDefaultLogInterstitial(placement), false, conditionLevel, {}, 0);
  }
}

}  // namespace tovan
