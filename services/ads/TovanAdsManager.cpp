// TovanAdsManager: the game's conditions.
#include "services/ads/TovanAdsManager.h"

#include "game/framework/BaseGameController.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "ui/dialogs/DialogController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {

void TovanAdsManager::Register() {
  AdsManager::Register();
  videoAdsReady.SetValue(IsVideoAdsReady());
  onVideoLoaded.Add([this](bool loaded) { videoAdsReady.SetValue(loaded); });
}

void TovanAdsManager::OnKernelLoaded() {
  AdsManager::OnKernelLoaded();
  if (popupManager) StartCoroutine(IeCheckNativePopup());
}

engine::Routine TovanAdsManager::IeCheckNativePopup() {
  co_await engine::WaitForSeconds{10.0f};
  while (true) {
    AdsManager* ads = Kernel::ResolveDirty<AdsManager>();
    if (ads && popupManager && popupManager->IsNativePopupOnShow()) ads->SwitchBanner(false);
    co_await engine::WaitForSeconds{1.0f};
  }
}

bool TovanAdsManager::IsNoAds() const {
  RootView* root = RootView::rootView();
  BaseGameController* game = root ? root->gameController.Get() : nullptr;
  return (game && game->CustomNoAds()) || NoAds();
}

bool TovanAdsManager::FocusInterstitialValid() const {
  RootView* root = RootView::rootView();
  ScreenRoot* screens = root ? root->screenRoot.Get() : nullptr;
  DialogController* dialogs = screens ? screens->dialogController.Get() : nullptr;
  BaseDialog* current = dialogs ? dialogs->CurrentDialog() : nullptr;
  return !(current && current->turnOffInFocusAds);
}

}  // namespace tovan
