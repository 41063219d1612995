// AdsInstance: set-up and the ready report.
#include "services/ads/AdsInstance.h"

namespace tovan {

void AdsInstance::SetupAction(int index, IntAction& initializedEvent, bool bannerShow) {
  _initializedEvent = &initializedEvent;
  showBanner = bannerShow;
  _index = index;
}

void AdsInstance::CheckInitialized() {
  if (_initialized && _consentReady && _initializedEvent) _initializedEvent->Invoke(_index);
}

}  // namespace tovan
