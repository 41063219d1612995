// TovanAdsManager: the game's conditions.
#include "services/ads/TovanAdsManager.h"

#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/view/KernelGameController.h"
#include "kernel/view/KernelScreenRoot.h"

namespace tovan {

void TovanAdsManager::Register() {
  AdsManager::Register();
  // Seeds the property with the present state, because the subscription below only brings the
  // changes reported from here on.
  videoAdsReady.SetValue(IsVideoAdsReady());
  onVideoLoaded.Add([this](bool loaded) { videoAdsReady.SetValue(loaded); });
}

void TovanAdsManager::OnKernelLoaded() {
  AdsManager::OnKernelLoaded();
  if (popupManager) StartCoroutine(IeCheckNativePopup());
}

engine::Routine TovanAdsManager::IeCheckNativePopup() {
  co_await engine::WaitForSeconds{10.0f};
  // Both the manager and the popup host are looked up again on each pass, so either may be absent
  // for a while. This watch only switches the banner off, never back on.
  while (true) {
    AdsManager* ads = Kernel::ResolveDirty<AdsManager>();
    NativePopupState* popups = popupManager.AsBase();
    if (ads && popups && popups->IsNativePopupOnShow()) ads->SwitchBanner(false);
    co_await engine::WaitForSeconds{1.0f};
  }
}

bool TovanAdsManager::IsNoAds() const {
  RootView* root = RootView::rootView();
  KernelGameController* game = root ? root->gameController.AsBase() : nullptr;
  return (game && game->CustomNoAds()) || NoAds();
}

bool TovanAdsManager::FocusInterstitialValid() const {
  RootView* root = RootView::rootView();
  KernelScreenRoot* screens = root ? root->screenRoot.AsBase() : nullptr;
  // Without a root view or a screen root there is no dialog to object, so the answer is true.
  return !screens || screens->FocusInterstitialValid();
}

}  // namespace tovan
