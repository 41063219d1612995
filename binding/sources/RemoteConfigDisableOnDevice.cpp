// RemoteConfigDisableOnDevice: the checks, on scaled time.
#include "binding/sources/RemoteConfigDisableOnDevice.h"

#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace tovan {

// Polls a boolean switch in a coroutine started at kernel load and stopped on disable.
void RemoteConfigDisableOnDevice::OnKernelLoaded() {
  BaseFrameworkView::OnKernelLoaded();
  if (key.empty()) return;
  engine::Debug::LogError("Caution to turn off this " + gameObject()->name(), this);
  // An object inactive at this moment gets no checks, and enabling it later doesn't start them
  // here.
  if (gameObject()->activeInHierarchy()) _checking = StartCoroutine(Check());
}

void RemoteConfigDisableOnDevice::OnDisable() {
  _checking.Stop();
  BaseFrameworkView::OnDisable();
}

engine::Routine RemoteConfigDisableOnDevice::Check() {
  for (int i = 0; i < kChecks; ++i) {
    // The wait comes first, so the looks fall about 5 s to 50 s after the start.
    co_await engine::WaitForSeconds{kCheckSeconds};
    if (RemoteConfigHelper::HasKey(key) && RemoteConfigHelper::GetValueBoolean(key)) {
      gameObject()->SetActive(false);
      co_return;
    }
  }
}

}  // namespace tovan
