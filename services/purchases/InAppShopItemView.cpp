// InAppShopItemView: switches ads off through the ads manager and posts remove_ads_success.
#include "services/purchases/InAppShopItemView.h"

#include "kernel/core/Kernel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/ads/AdsManager.h"

namespace tovan {

void InAppShopItemView::Claim() {
  if (key == 0) {
    if (AdsManager* ads = Kernel::ResolveDirty<AdsManager>()) {
      ads->EnableNoAds();
    } else {
      engine::Debug::LogError("tovan : no ads manager to switch ads off", this);
    }
    Kernel::LogFirebase(EventNameEnum::remove_ads_success);
  }
  engine::Debug::Log("buy success" + engine::ToString(key), this);
}

}  // namespace tovan
