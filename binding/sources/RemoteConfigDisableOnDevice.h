// RemoteConfigDisableOnDevice: a view that a remote-configuration switch can turn off on the device: once the
// kernel is loaded it looks at the switch every 5 s, at most 10 times, and hides its object when it is on.
#pragma once

#include <string>

#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Routine.h"

namespace tovan {

class RemoteConfigDisableOnDevice : public BaseFrameworkView {
 public:
  TOVAN_TYPE(RemoteConfigDisableOnDevice, BaseFrameworkView)

  static constexpr float kCheckSeconds = 5.0f;
  static constexpr int kChecks = 10;

  /// A boolean remote-configuration key; nothing is looked at while it is empty.
  std::string key;

  bool IsChecking() const { return _checking.IsRunning(); }

 protected:
  /// Logs "Caution to turn off this <name>" as an error, so the switch shows in the log, and starts the checks.
  void OnKernelLoaded() override;
  /// The checks end.
  void OnDisable() override;

 private:
  engine::Routine Check();

  engine::Coroutine _checking;
};

}  // namespace tovan
