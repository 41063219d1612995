// TovanAdsManager: the game's ads manager: registered as the AdsManager, with the game's no-ads condition, the
// dialogs that forbid an interstitial on return to the app, and a readiness property for rewarded-video buttons.
#pragma once

#include "kernel/view/PartRef.h"
#include "platform/engine/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/ads/AdsManager.h"
#include "services/ads/NativePopupState.h"

namespace tovan {

class PopupManager;

class TovanAdsManager : public AdsManager {
 public:
  TOVAN_TYPE(TovanAdsManager, AdsManager)

  /// A rewarded video is loaded.
  rx::BoolReactiveProperty videoAdsReady{false};
  /// The popup host, for the native-banner watch of the kernel-loaded hook.
  PartRef<PopupManager, NativePopupState> popupManager;

  const engine::Type& GetThisType() const override { return engine::Type::Of<AdsManager>(); }
  void Register() override;
  void OnKernelLoaded() override;
  /// The game controller's own no-ads condition, else the stored one.
  bool IsNoAds() const override;
  /// False while the current dialog turns interstitials on return to the app off.
  bool FocusInterstitialValid() const override;

 private:
  engine::Routine IeCheckNativePopup();
};

}  // namespace tovan
