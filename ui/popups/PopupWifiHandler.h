// PopupWifiHandler: the connection watcher. Once the tutorial is over and enough levels were played, it shows the
// no-connection dialog while the device is offline (never over another dialog), checks every second for the
// connection to come back, and then closes the dialog.
#pragma once

#include "kernel/view/BaseFrameworkViewCheck.h"
#include "platform/rx/Disposable.h"

namespace tovan {

class PopupWifiHandler : public BaseFrameworkViewCheck {
 public:
  TOVAN_TYPE(PopupWifiHandler, BaseFrameworkViewCheck)

  /// With the remote switch on: 1 when offline, else 0.
  void Check() override;
  /// Acts on a change of state: 1 shows the dialog, 0 or less closes it.
  void LogCustomInt(int value) override;
  /// The state last acted on: 1 offline, 0 online.
  int Last() const { return _last; }

 protected:
  /// The base step, then follows the dialog: however it goes away, the next offline check shows it again.
  void OnKernelLoaded() override;

 private:
  void Offline();
  void Online(int value);

  rx::SerialDisposable _checkForTurnOff;
  int _last = 0;
};

}  // namespace tovan
