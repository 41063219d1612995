// AdsInstance: set-up, the ready report and the banner switch.
#include "services/ads/AdsInstance.h"

#include "kernel/remote/RemoteConfigHelper.h"

namespace tovan {

// Holds what one ad network shares with its manager: SetupAction stores the callbacks and index,
// CheckInitialized reports through them, and SwitchNativeBanner swaps the two banner kinds.
bool AdsInstance::LoadNative() const { return RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::load_native_ads); }

void AdsInstance::SetupAction(int index, IntAction& initialized, BooleanAction& videoLoaded,
                              BaseAction<>& videoRewarded, BooleanAction& bannerShown, bool bannerShow) {
  _initializedEvent = &initialized;
  _videoLoaded = &videoLoaded;
  _videoRewarded = &videoRewarded;
  _onBannerShow = &bannerShown;
  showBanner = bannerShow;
  _index = index;
}

void AdsInstance::CheckInitialized() {
  // The event is null until SetupAction has run; a check made earlier reports nothing and is not
  // remembered.
  if (Initialized() && ConsentReady() && _initializedEvent) _initializedEvent->Invoke(_index);
}

bool AdsInstance::SwitchNativeBanner(bool toNative) {
  if (toNative == isNative) return false;
  if (toNative) {
    // Checked before hiding, so the standard banner stays up when no native one is ready.
    if (!IsNativeReady()) return false;
    HideBanner();
    ShowNativeBanner();
    isNative = true;
    return true;
  }
  isNative = false;
  HideNativeBanner();
  ShowBanner();
  return true;
}

std::string AdsInstance::GetLast(const std::string& text, std::size_t tailLength) {
  // The unsigned subtraction below would wrap around for a shorter text.
  if (text.size() < tailLength) return "";
  return text.substr(text.size() - tailLength);
}

}  // namespace tovan
