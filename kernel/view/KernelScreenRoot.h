// KernelScreenRoot: the screen root as the kernel and the services call it: its set-up at start, the rule the
// current dialog sets for the interstitial on return to the app, and its popup of special offers. The screens' root
// derives from it.
#pragma once

#include "kernel/view/BaseFrameworkView.h"

namespace tovan {

class OfferShelf;

class KernelScreenRoot : public BaseFrameworkView {
 public:
  TOVAN_TYPE(KernelScreenRoot, BaseFrameworkView)

  /// Sets up the screens, the popups and the dialogs.
  virtual void Setup() = 0;
  /// False while the current dialog turns interstitials on return to the app off.
  virtual bool FocusInterstitialValid() const = 0;
  /// The popup of special offers; none when the scene has none.
  virtual const OfferShelf* Offers() const = 0;
};

}  // namespace tovan
