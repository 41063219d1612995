// DeactiveIfNoAds: hides its object (an ad banner frame, a no-ads offer) once the player owns the no-ads item: at
// load, every second for the first 20 s, at every enable and after every shop purchase. It never shows it again.
#pragma once

#include "kernel/view/BaseFrameworkView.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class DeactiveIfNoAds : public BaseFrameworkView {
 public:
  TOVAN_TYPE(DeactiveIfNoAds, BaseFrameworkView)

  /// Ask every second of game time for 20 s after load.
  bool continueChecking = true;

  /// Hides the object when the ads manager reports no ads.
  void Check();

 protected:
  void OnKernelLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  rx::Disposable _purchases;
};

}  // namespace tovan
